#pragma once
// Writes and reads protobuf messages whose values are script instances. A script message class is
// registered for a message type of the schema (PType::RegisterType); its fields carry the message's field
// names. Singular fields map to booleans, integers (enumerations as their numbers), floats, texts (bytes as
// binary texts) and, for message fields, instances of the script class registered for the field's type. A
// repeated field is a script list: written from the list the instance holds, read into the list the new
// instance's constructor made (a field without one is left as it is and logged). A nil field is not
// written; an absent field is not read, so the instance keeps its constructor's value.

#include "platform/script/ScriptObject.h"

#include <string>
#include <string_view>

namespace script {
class ScriptDomain;
}

namespace ProtoBuf {

class Serializer
{
public:
    Serializer() = delete;

    // The wire form of the script message instance. Throws base::InvalidOperationException when the
    // instance's class is registered for no message type of the schema, and base::InvalidCastException
    // when a field holds a value of the wrong kind.
    static std::string Serialize(const script::ScriptObject& instance);
    // A new script instance read from bytes. type is a message type name or a registered script type name.
    // Throws base::InvalidOperationException for a type that is neither, a script type that cannot be
    // created, or bytes that are no valid message of the type.
    static script::ScriptObject Deserialize(std::string_view type, std::string_view bytes);

    // Binds Serialize and Deserialize for the game-script layer (ProtoBuf.Serializer).
    static void Bind(script::ScriptDomain& domain);
};

} // namespace ProtoBuf
