#pragma once
// A scene object: a Transform, an ordered list of components, an active flag, a layer and a tag. Its
// activeInHierarchy is its own flag and its parent's activeInHierarchy (for a root: that its scene is
// loaded). A change marks the whole subtree below at once and only then reaches the components of each
// object that changed, parents before children, so a callback sees the tree in its new state.

#include "platform/engine/Component.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TypeRegistry;
class TypeInfo;

class Scene;

class GameObject final : public Object
{
public:
    // A new active object with a Transform, the last root of the active scene (or of the scene being
    // built). When no scene is loaded, an empty one named "Untitled" is made active first.
    static GameObject* Create(std::string name = "New Game Object");
    // The same, with a Transform of type T (a Transform subclass) from the start.
    template <class T>
    requires std::is_base_of_v<Transform, T>
    static GameObject* Create(std::string name = "New Game Object")
    {
        T* created = new T();
        created->template PrepareCreated<T>();
        return CreatePlaced(std::move(name), created);
    }
    // The same, with a Transform of a registered type (as scene and prefab documents name it). Logs an
    // error and gives null when transformType is not a Transform type that can be created.
    static GameObject* Create(std::string name, const TypeInfo& transformType);

    Transform* transform() const noexcept { return m_transform; }
    GameObject* gameObject() noexcept { return this; }
    Scene scene() const;

    bool activeSelf() const noexcept { return m_activeSelf; }
    bool activeInHierarchy() const noexcept { return m_activeInHierarchy; }
    // Ignored while the object is being destroyed.
    void SetActive(bool value);

    int32_t layer() const noexcept { return m_layer; }
    // 0 to 31; other values log an error and change nothing.
    void SetLayer(int32_t layer);
    const std::string& tag() const noexcept { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const noexcept { return m_tag == tag; }

    // Adds a T; on an active object its Awake and OnEnable run before this returns.
    // For a Transform subclass T the object's Transform is replaced instead: a plain Transform gives way
    // to a new T that takes its parent, children, sibling index and local placement, and handles to the
    // old one read empty from then on. When the Transform is a T already, it is returned; any other
    // Transform subclass, or an object being destroyed, logs an error and gives null.
    template <class T> T* AddComponent()
    {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        if constexpr (std::is_base_of_v<Transform, T>) {
            if (T* existing = dynamic_cast<T*>(m_transform)) {
                return existing;
            }
            T* created = new T();
            created->template PrepareCreated<T>();
            return static_cast<T*>(ReplaceTransform(created));
        } else {
            T* created = new T();
            created->template PrepareCreated<T>();
            AttachComponent(std::unique_ptr<Component>(created));
            return created;
        }
    }
    // Adds a component by full or short type name through TypeRegistry::Main(), a Transform type as
    // above; logs an error and gives null when no component type of that name can be created.
    Component* AddComponent(std::string_view typeName);

    template <class T> T* GetComponent() const
    {
        for (Component* component : m_components) {
            if (T* typed = dynamic_cast<T*>(component)) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (Component* component : m_components) {
            if (T* typed = dynamic_cast<T*>(component)) {
                found.push_back(typed);
            }
        }
        return found;
    }
    // The first component, by registered type name (full or short, derived types included); null if none.
    Component* GetComponent(std::string_view typeName) const;

    // This object and its descendants, depth first; inactive ones only with includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        T* found = nullptr;
        VisitChildren(includeInactive, [&found](const GameObject& go) {
            found = go.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        VisitChildren(includeInactive, [&found](const GameObject& go) {
            for (T* typed : go.GetComponents<T>()) {
                found.push_back(typed);
            }
            return false;
        });
        return found;
    }
    // This object and then each ancestor; inactive ones only with includeInactive.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const
    {
        T* found = nullptr;
        VisitParents(includeInactive, [&found](const GameObject& go) {
            found = go.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const
    {
        std::vector<T*> found;
        VisitParents(includeInactive, [&found](const GameObject& go) {
            for (T* typed : go.GetComponents<T>()) {
                found.push_back(typed);
            }
            return false;
        });
        return found;
    }
    // Every component, the Transform first, in the order they were added.
    const std::vector<Component*>& components() const noexcept { return m_components; }

    // Calls the handler named methodName on every component of this object (enabled or not). Inactive
    // objects receive nothing. With RequireReceiver, finding no handler at all logs an error. A handler
    // that throws is logged and the others still run.
    void SendMessage(std::string_view methodName, const std::any& value = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessage(std::string_view methodName, SendMessageOptions options) const;
    // The same on this object and then every ancestor.
    void SendMessageUpwards(std::string_view methodName, const std::any& value = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessageUpwards(std::string_view methodName, SendMessageOptions options) const;
    // The same on this object and every active descendant.
    void BroadcastMessage(std::string_view methodName, const std::any& value = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void BroadcastMessage(std::string_view methodName, SendMessageOptions options) const;

    // Engine use: true from the start of this object's destruction.
    bool isDestroying() const noexcept { return m_destroying; }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    void DestroyNow() override;
    void MarkDestroyPending() override;

private:
    friend class Transform;
    friend class SceneManager;
    friend class ObjectCloner;
    friend class Object;
    friend class Loop;
    friend class Component;

    explicit GameObject(std::string name);
    // A new object outside every scene: inactive in the hierarchy until placed, so components added to it
    // wait for their Awake. Used for clones and scene building.
    // With transform (owned from now on) in place of a plain Transform when given.
    static GameObject* CreateDetached(std::string name, Transform* transform = nullptr);
    // CreateDetached, then the last root of the scene for new objects, activated.
    static GameObject* CreatePlaced(std::string name, Transform* transform);
    // Swaps a plain Transform for created (owned from now on); see AddComponent. Null when refused.
    Transform* ReplaceTransform(Transform* created);

    void AttachComponent(std::unique_ptr<Component> component);
    void DetachComponent(Component* component);
    // Recomputes activeInHierarchy; when it changed, marks the subtree below and then tells the components of
    // every object that changed, parents before children.
    void RefreshActive();
    bool ComputeActiveInHierarchy() const;
    // Sets value here and on every descendant whose state it changes, adding each to changed in depth-first
    // order.
    void MarkActiveInHierarchy(bool value, std::vector<Ref<GameObject>>& changed);
    bool ParentActiveInHierarchy() const;
    // Handle of the scene of this object's root; 0 when detached.
    int SceneHandle() const;

    void VisitChildren(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    void VisitParents(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    // Calls methodName on this object's components; returns how many received it.
    int DeliverMessage(std::string_view methodName, const std::any& value) const;
    static void ReportNoReceiver(std::string_view methodName, SendMessageOptions options, int received);

    Transform* m_transform = nullptr;
    std::vector<Component*> m_components;
    std::string m_tag = "Untagged";
    int32_t m_layer = 0;
    int m_sceneHandle = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroying = false;
};

template <class T> T* Component::GetComponent() const
{
    return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr;
}
template <class T> std::vector<T*> Component::GetComponents() const
{
    return m_gameObject ? m_gameObject->GetComponents<T>() : std::vector<T*>{};
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return m_gameObject ? m_gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return m_gameObject ? m_gameObject->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const
{
    return m_gameObject ? m_gameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T> std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const
{
    return m_gameObject ? m_gameObject->GetComponentsInParent<T>(includeInactive) : std::vector<T*>{};
}

} // namespace engine
