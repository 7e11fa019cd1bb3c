#pragma once
// A part of a GameObject. The engine tells a component about its object's activation and its own
// destruction through the protected hooks below; MonoBehaviour turns them into the script callbacks.

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class TypeRegistry;

enum class SendMessageOptions
{
    RequireReceiver,
    DontRequireReceiver
};

class Component : public Object
{
public:
    // The owning object; null only once the component is destroyed and detached.
    GameObject* gameObject() const noexcept { return m_gameObject; }
    Transform* transform() const;

    // The GameObject's name and tag.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const;

    // Shorthands for the same calls on gameObject(); defined in GameObject.h.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    void SendMessage(std::string_view methodName, const std::any& value = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessage(std::string_view methodName, SendMessageOptions options) const;
    void SendMessageUpwards(std::string_view methodName, const std::any& value = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessageUpwards(std::string_view methodName, SendMessageOptions options) const;
    void BroadcastMessage(std::string_view methodName, const std::any& value = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void BroadcastMessage(std::string_view methodName, SendMessageOptions options) const;

    // Handles a message sent by name; returns whether this component has a receiver for it. The default
    // looks the name up among the handlers registered for the component's type and its registered bases.
    virtual bool ReceiveMessage(std::string_view methodName, const std::any& value);

    // Engine use: called once on every component it creates, with the component's own type.
    template <class Self> void PrepareCreated()
    {
        if constexpr (std::is_default_constructible_v<Self>) {
            m_factory = &CreateFor<Self>;
        }
    }
    // A new component of the same type as this one, made the way this one was; null when unknown.
    Component* CreateSameType() const { return m_factory ? m_factory() : nullptr; }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    Component() = default;

    // The object's activeInHierarchy or the behaviour's enabled flag may have changed.
    virtual void OnActivationChanged() {}
    // Destruction has begun; the first of two passes over the destroyed tree.
    virtual void OnDisableForDestroy() {}
    // The second pass, after every component of the tree had its first.
    virtual void OnDestroyNotify() {}

    // True from the moment destruction begins.
    bool isDestroying() const noexcept { return m_destroying; }
    // True once Destroy made this component due at the end of the frame.
    bool isDestroyPending() const noexcept { return m_destroyPending; }

    void DestroyNow() override;
    void MarkDestroyPending() override { m_destroyPending = true; }

private:
    friend class GameObject;

    template <class Self> static Component* CreateFor()
    {
        Self* created = new Self();
        created->template PrepareCreated<Self>();
        return created;
    }

    GameObject* m_gameObject = nullptr;
    Component* (*m_factory)() = nullptr;
    bool m_destroying = false;
    bool m_destroyPending = false;
    bool m_disableNotified = false;
    bool m_destroyNotified = false;
};

} // namespace engine

// The template members above need the complete GameObject.
#include "platform/engine/GameObject.h"
