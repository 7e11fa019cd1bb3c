#pragma once
// The registry from protobuf message type names to the script classes that stand for them, and the two
// hooks through which the serializer makes and recognises script messages: instance creation by script type
// name, and the real type of a value (the message name a script instance's class is registered under).
// Process-wide; the hot-update bridge sets the hooks on every load of the script. Main thread only.

#include "platform/script/ScriptObject.h"
#include "platform/script/ScriptValue.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace script {
class ScriptDomain;
}

namespace ProtoBuf {

class PType
{
public:
    PType() = delete;

    using CreateInstanceFunction = std::function<script::ScriptObject(const std::string& scriptTypeName)>;
    // Gives the full name of the value's type: a script instance's script type, or "" for a value no hook
    // knows.
    using GetRealTypeFunction = std::function<std::string(const script::ScriptValue& value)>;

    // Messages of messageTypeName (the full name in the .proto schema, "bingo.Card") are script instances of
    // scriptTypeName. A later registration of either name replaces the earlier one.
    static void RegisterType(const std::string& messageTypeName, const std::string& scriptTypeName);
    // The script type registered for the message type; nothing when none is.
    static std::optional<std::string> FindScriptType(std::string_view messageTypeName);
    // The message type the script type is registered for; nothing when none is.
    static std::optional<std::string> FindMessageType(std::string_view scriptTypeName);

    static void RegisterFunctionCreateInstance(CreateInstanceFunction function);
    static void RegisterFunctionGetRealType(GetRealTypeFunction function);

    // A new instance of the script type through the creation hook; empty without a hook.
    static script::ScriptObject CreateInstance(const std::string& scriptTypeName);
    // The full name of value's type through the real-type hook, or, without one, of the script class of a
    // script instance; "" otherwise.
    static std::string GetRealType(const script::ScriptValue& value);

    // Forgets every registration and both hooks (a new load of the script starts from nothing).
    static void Clear();

    // Binds RegisterType for the game-script layer (ProtoBuf.PType).
    static void Bind(script::ScriptDomain& domain);
};

} // namespace ProtoBuf
