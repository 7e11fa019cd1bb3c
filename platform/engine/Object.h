#pragma once
// The base of everything the engine owns: scene objects, components and assets. An Object has a name, an
// instance id and a liveness that its Refs, delegates and tasks can test; it is "alive" until destroyed,
// which for Destroy means the end of the frame and for DestroyImmediate means at once.

#include "platform/base/Lifetime.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

class Transform;
template <class T> class Ref;

class Object : public base::Trackable
{
public:
    Object();
    explicit Object(std::string name);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Components share the name of their GameObject.
    virtual const std::string& name() const { return m_name; }
    virtual void SetName(std::string name) { m_name = std::move(name); }
    // Unique for the life of the process; never reused.
    int32_t GetInstanceID() const noexcept { return m_instanceId; }

    // Destroys obj at the end of the current frame, or once t seconds of scaled time have passed. An object
    // due this frame gets no further frame callbacks; OnDisable and OnDestroy still run. Null does nothing.
    static void Destroy(Object* obj, float t = 0.0f);
    template <class T> static void Destroy(const Ref<T>& obj, float t = 0.0f);
    // Destroys obj at once: children first, OnDisable then OnDestroy, then every Ref reads empty.
    static void DestroyImmediate(Object* obj);
    // Moves a root GameObject (or the object of a component on one) into the scene that survives loads.
    static void DontDestroyOnLoad(Object* target);

    // Clones a GameObject (with its children) or the GameObject of a component, returning the clone of
    // original. Serialized fields are copied; references into the cloned tree are re-linked to the copies.
    // The clone is named "<name>(Clone)". With a parent and worldPositionStays false it keeps the original's
    // local placement under the parent, otherwise its world placement. Null gives null.
    template <class T> static T* Instantiate(T* original, Transform* parent = nullptr, bool worldPositionStays = false)
    {
        return dynamic_cast<T*>(InstantiateObject(original, parent, worldPositionStays, nullptr, nullptr));
    }
    // As above, placed at a world position and rotation (under parent when given).
    template <class T>
    static T* Instantiate(T* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr)
    {
        return dynamic_cast<T*>(InstantiateObject(original, parent, true, &position, &rotation));
    }

    // The first GameObject or component of type T in the loaded scenes (scene order, then hierarchy order)
    // that is active and, for a behaviour, enabled; null when there is none.
    template <class T> static T* FindObjectOfType(bool includeInactive = false)
    {
        T* found = nullptr;
        VisitSceneObjects(includeInactive, [&found](Object* obj) {
            found = dynamic_cast<T*>(obj);
            return found != nullptr;
        });
        return found;
    }
    // Every such object; includeInactive also takes inactive objects and disabled behaviours.
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false)
    {
        std::vector<T*> found;
        VisitSceneObjects(includeInactive, [&found](Object* obj) {
            if (T* typed = dynamic_cast<T*>(obj)) {
                found.push_back(typed);
            }
            return false;
        });
        return found;
    }

    // Objects created and not yet destroyed.
    static std::size_t LiveObjectCount() noexcept;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    // Ends the object's life. GameObject and Component run their callbacks and detach first.
    virtual void DestroyNow();
    // Marks the object as due for destruction this frame; GameObject and Component stop frame callbacks.
    virtual void MarkDestroyPending() {}

private:
    friend class ObjectTable;
    friend class DestroyQueue;
    friend class GameObject;
    friend class SceneManager;

    // Expires obj and ends its identity (see ObjectTable::Retire).
    static void EndLife(Object& obj) noexcept;
    template <class> friend class Ref;

    static Object* InstantiateObject(Object* original, Transform* parent, bool worldPositionStays,
                                     const Vector3* position, const Quaternion* rotation);
    // Calls visit with each GameObject and each of its components in the loaded scenes until it returns
    // true. Without includeInactive, skips inactive objects and disabled behaviours.
    static void VisitSceneObjects(bool includeInactive, const std::function<bool(Object*)>& visit);

    std::string m_name;
    uint32_t* m_cell = nullptr;
    uint32_t m_generation = 0;
    uint32_t m_slot = 0;
    int32_t m_instanceId = 0;
};

} // namespace engine
