#pragma once
// Placement of a GameObject and its place in the tree. Children are kept in order (their sibling index);
// a root's sibling index is its place among its scene's roots. World values are computed from the parent
// chain on demand, so nothing goes stale when an ancestor moves.

#include "platform/engine/Component.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <string_view>
#include <vector>

namespace engine {

class TypeRegistry;

class Transform : public Component
{
public:
    Vector3 localPosition() const noexcept { return m_localPosition; }
    void SetLocalPosition(Vector3 value) noexcept { m_localPosition = value; }
    Quaternion localRotation() const noexcept { return m_localRotation; }
    void SetLocalRotation(Quaternion value) noexcept { m_localRotation = value; }
    Vector3 localScale() const noexcept { return m_localScale; }
    void SetLocalScale(Vector3 value) noexcept { m_localScale = value; }
    // Degrees.
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { m_localRotation = Quaternion::Euler(degrees); }

    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the local scales up the chain (exact without rotated, non-uniform parents).
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    // A point from this transform's local space to world space, and back.
    Vector3 TransformPoint(Vector3 point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(Vector3 point) const { return worldToLocalMatrix().MultiplyPoint3x4(point); }

    Transform* parent() const noexcept { return m_parent; }
    // Moves this transform under parent (null: to the roots of its scene), as the last child. With
    // worldPositionStays the world placement is kept, otherwise the local one. A parent inside this
    // transform's own subtree, or any change while either side is being destroyed, logs an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // The topmost ancestor (this one for a root).
    Transform* root() const noexcept;

    int childCount() const noexcept { return static_cast<int>(m_children.size()); }
    // Throws ArgumentOutOfRangeException for an index outside [0, childCount).
    Transform* GetChild(int index) const;
    // The descendant at a path of child names separated by "/" ("a/b/c"); null when there is none.
    Transform* Find(std::string_view path) const;
    // Whether this transform is parent or lies below it.
    bool IsChildOf(const Transform* parent) const noexcept;

    int GetSiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    Transform() = default;

private:
    friend class GameObject;
    friend class ObjectCloner;

    // The list that holds this transform: the parent's children or the scene's roots (null if detached).
    std::vector<Transform*>* Siblings() const;

    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition;
    Quaternion m_localRotation = Quaternion::identity();
    Vector3 m_localScale = Vector3::one();
};

} // namespace engine
