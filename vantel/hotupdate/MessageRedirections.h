#pragma once
// The redirected messages: SendMessage, SendMessageUpwards and BroadcastMessage of engine.GameObject and
// engine.Component, called as x:SendMessage(name [, value [, options]]). Each logs a warning that the call
// was redirected, calls the named method of the script instances hosted on the target's object, sends the
// engine's own message, and then makes the same script calls on each ancestor in turn (upwards) or on
// every descendant (broadcast). Script calls are made only on objects active in the hierarchy.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"

#include <optional>
#include <string_view>

namespace QX::Vantel::ILRSolution {

enum class MessageKind
{
    SendMessage,
    SendMessageUpwards,
    BroadcastMessage
};

class MessageRedirections
{
public:
    MessageRedirections() = delete;

    static void Register(script::ScriptDomain& domain);

    // The redirected message itself, for a target resolved to go (null: no script calls, and no engine
    // message either). value, when given, is passed to one-parameter script methods and, as a
    // script::ScriptValue in the std::any, to the engine's receivers.
    static void Send(MessageKind kind, engine::GameObject* go, std::string_view methodName,
                     const std::optional<script::ScriptValue>& value, engine::SendMessageOptions options);

    // The script calls on one object: each hosted instance's method of that name taking one parameter
    // when value is given, none otherwise. Nothing for an object not active in the hierarchy.
    static void CallScripts(const engine::GameObject& go, std::string_view methodName,
                            const std::optional<script::ScriptValue>& value);
};

} // namespace QX::Vantel::ILRSolution
