/*
 * Passes name, tag and message calls on to the owning object, and turns into a null, empty or
 * ignored result when there is none. A message comes back to a component through ReceiveMessage,
 * which finds the handler in the type registry. DestroyNow runs the two destruction hooks,
 * detaches the component and then lets Object finish.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"

#include <typeinfo>

namespace engine {

namespace {
// name() and tag() return references, so the case without an object needs a string that outlives
// the call.
const std::string kEmpty;
}

Transform* Component::transform() const
{
    return m_gameObject ? m_gameObject->transform() : nullptr;
}

const std::string& Component::name() const
{
    return m_gameObject ? m_gameObject->name() : kEmpty;
}

void Component::SetName(std::string name)
{
    if (m_gameObject) {
        m_gameObject->SetName(std::move(name));
    }
}

const std::string& Component::tag() const
{
    return m_gameObject ? m_gameObject->tag() : kEmpty;
}

void Component::SetTag(std::string tag)
{
    if (m_gameObject) {
        m_gameObject->SetTag(std::move(tag));
    }
}

bool Component::CompareTag(std::string_view tag) const
{
    return m_gameObject && m_gameObject->CompareTag(tag);
}

void Component::SendMessage(std::string_view methodName, const std::any& value, SendMessageOptions options) const
{
    if (m_gameObject) {
        m_gameObject->SendMessage(methodName, value, options);
    }
}

void Component::SendMessage(std::string_view methodName, SendMessageOptions options) const
{
    SendMessage(methodName, std::any{}, options);
}

void Component::SendMessageUpwards(std::string_view methodName, const std::any& value, SendMessageOptions options) const
{
    if (m_gameObject) {
        m_gameObject->SendMessageUpwards(methodName, value, options);
    }
}

void Component::SendMessageUpwards(std::string_view methodName, SendMessageOptions options) const
{
    SendMessageUpwards(methodName, std::any{}, options);
}

void Component::BroadcastMessage(std::string_view methodName, const std::any& value, SendMessageOptions options) const
{
    if (m_gameObject) {
        m_gameObject->BroadcastMessage(methodName, value, options);
    }
}

void Component::BroadcastMessage(std::string_view methodName, SendMessageOptions options) const
{
    BroadcastMessage(methodName, std::any{}, options);
}

bool Component::ReceiveMessage(std::string_view methodName, const std::any& value)
{
    // typeid of the dereferenced pointer gives the most derived type, so a subclass's own
    // registration is found. A type that was never registered receives nothing.
    const TypeInfo* type = TypeRegistry::Main().Find(typeid(*this));
    return type != nullptr && type->InvokeMessage(*this, methodName, value);
}

void Component::DestroyNow()
{
    // A hook below may destroy this component again; the flag makes that nested call return.
    if (!IsAlive() || m_destroying) {
        return;
    }
    m_destroying = true;
    // Each flag is set before its hook runs, and a hook whose flag is already set is skipped, so
    // neither runs twice.
    if (!m_disableNotified) {
        m_disableNotified = true;
        OnDisableForDestroy();
    }
    if (!m_destroyNotified) {
        m_destroyNotified = true;
        OnDestroyNotify();
    }
    // Detached only after both hooks, which can therefore still reach the object.
    if (m_gameObject != nullptr) {
        m_gameObject->DetachComponent(this);
    }
    Object::DestroyNow();
}

} // namespace engine
