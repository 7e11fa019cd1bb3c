#pragma once
// Instantiate's machinery. A clone is built detached from every scene, so none of its components wakes
// while the copy is incomplete: first the tree of objects and components, then every serialized field
// copied with references into the original tree replaced by their copies (references outside it kept),
// then the root is placed and activated, which runs Awake and OnEnable over the finished clone. Each
// transform of the clone is of its original's type and gets its registered fields too.

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <unordered_map>

namespace engine {

class Object;
class GameObject;
class Component;
class Transform;
struct FieldValue;

class ObjectCloner
{
public:
    ObjectCloner() = delete;

    // The clone of original (a GameObject, or a component whose GameObject is cloned); see Instantiate.
    static Object* Clone(Object& original, Transform* parent, bool worldPositionStays, const Vector3* position,
                         const Quaternion* rotation);

private:
    using Map = std::unordered_map<const Object*, Object*>;

    static GameObject* CloneTree(const GameObject& original, Map& map);
    // A new, unattached component of original's type; null when there is no way to make one.
    template <class T> static T* CreateSameType(const T& original);
    static void CopyFields(const Component& from, Component& to, const Map& map);
    static FieldValue Relink(const FieldValue& value, const Map& map);
};

} // namespace engine
