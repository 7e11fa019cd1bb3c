#pragma once
// Placement of a GameObject and its place in the tree. Children are kept in order (their sibling index);
// a root's sibling index is its place among its scene's roots. World values are computed from the parent
// chain on demand, so nothing goes stale when an ancestor moves.
//
// An object has exactly one Transform, which may be of a subclass (a layout rectangle, say). A subclass
// hears about its own changes through the protected hooks; a plain Transform can be swapped for a
// subclass in place (GameObject::AddComponent<T>), and objects can be created with one from the start.

#include "platform/engine/Component.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class TypeRegistry;

class Transform : public Component
{
public:
    Vector3 localPosition() const noexcept { return m_localPosition; }
    void SetLocalPosition(Vector3 value);
    Quaternion localRotation() const noexcept { return m_localRotation; }
    void SetLocalRotation(Quaternion value) noexcept;
    Vector3 localScale() const noexcept { return m_localScale; }
    void SetLocalScale(Vector3 value) noexcept;
    // Degrees.
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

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
    // Afterwards OnParentChanged runs on this transform, then enabled behaviours of active objects hear
    // OnTransformParentChanged (this object and its descendants, top-down) and OnTransformChildrenChanged
    // (the old parent's object, then the new one's).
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

    // Increases whenever any transform's local placement, parent or sibling order changes, or any object's
    // activeInHierarchy or list of components changes: caches derived from the tree compare it to know
    // they are stale.
    static uint64_t changeVersion() noexcept;
    // Bumps changeVersion; for state outside Transform that such caches also read.
    static void MarkChanged() noexcept;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    Transform() = default;

    // The local position was set from outside (directly or through a world placement).
    virtual void OnLocalPositionChanged() {}
    // The parent changed (previous is the old one, null for a root); runs before the behaviours hear it.
    // Also runs on the root of a fresh clone once it is placed.
    virtual void OnParentChanged(Transform* previous) { (void)previous; }
    // Stores the local position without OnLocalPositionChanged: for subclasses that derive it themselves.
    void StoreLocalPosition(Vector3 value) noexcept;

private:
    friend class GameObject;
    friend class ObjectCloner;

    // The list that holds this transform: the parent's children or the scene's roots (null if detached).
    std::vector<Transform*>* Siblings() const;
    // Takes over other's place in the tree and its local placement (other is left detached and bare).
    void TakePlaceOf(Transform& other);
    // OnTransformParentChanged below this transform and OnTransformChildrenChanged on both parents.
    static void NotifyBehaviours(Transform& moved, Transform* oldParent, Transform* newParent);

    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition;
    Quaternion m_localRotation = Quaternion::identity();
    Vector3 m_localScale = Vector3::one();
};

} // namespace engine
