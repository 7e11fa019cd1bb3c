#pragma once
// The protobuf message descriptions the game-script layer works with: .proto texts parsed at run time (no
// generated code) into one pool of descriptors, which the serializer reads and writes messages by. A file
// may import only files added before it. Process-wide; Clear starts over. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class Descriptor;
class DescriptorPool;
} // namespace google::protobuf

namespace script {
class ScriptDomain;
}

namespace ProtoBuf {

class ProtoSchema
{
public:
    ProtoSchema() = delete;

    // Parses the .proto text and adds its messages and enumerations to the pool under fileName. False, with
    // the parser's or the pool's messages logged as one error, when the text does not parse or does not
    // build (an unknown type, a name defined twice, a file name added before).
    static bool Parse(const std::string& fileName, std::string_view text);
    // The message of that full name ("bingo.Card"); null when none was added.
    static const google::protobuf::Descriptor* FindMessage(std::string_view fullName);
    // The names of the message's fields in declaration order; empty for an unknown message.
    static std::vector<std::string> FieldNames(std::string_view messageFullName);
    static void Clear();

    // The pool itself, for reading messages.
    static const google::protobuf::DescriptorPool& Pool();

    // Binds Parse and FieldNames for the game-script layer (ProtoBuf.ProtoSchema).
    static void Bind(script::ScriptDomain& domain);
};

} // namespace ProtoBuf
