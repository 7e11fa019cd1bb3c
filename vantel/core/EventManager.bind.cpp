#include "vantel/core/EventManager.h"

#include "platform/base/Exceptions.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"

#include <string>

namespace QX::Vantel {

namespace {

// Scripts may pass nil or another value where the name belongs; the table refuses them as the native
// side would refuse a missing text.
std::string NameOf(const script::ScriptValue& eventName)
{
    if (eventName.IsNil())
        throw base::ArgumentNullException("key");
    if (eventName.kind() != script::ValueKind::String)
        throw base::InvalidCastException();
    return eventName.AsString();
}

void RegisterPlain(const script::ScriptValue& eventName, base::Action<> handler)
{
    EventManager::Register<>(NameOf(eventName), std::move(handler));
}

void SendPlain(const script::ScriptValue& eventName)
{
    EventManager::Send<>(NameOf(eventName));
}

void UnRegisterPlain(const script::ScriptValue& eventName, base::Action<> handler)
{
    EventManager::UnRegister<>(NameOf(eventName), handler);
}

} // namespace

void EventManager::Bind(script::ScriptDomain& domain)
{
    domain.RegisterMethodDelegate<>();
    domain.Bind<EventManager>("QX.Vantel.EventManager")
        .StaticMethod("Register", &RegisterPlain)
        .StaticMethod("Send", &SendPlain)
        .StaticMethod("UnRegister", &UnRegisterPlain);
}

} // namespace QX::Vantel
