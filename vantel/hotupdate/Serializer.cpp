/*
 * Converts between script instances and protobuf wire bytes through messages built at run time
 * from schema descriptors, so no generated message classes are involved. Writing resolves the
 * instance's script type to a descriptor, walks that descriptor's fields, fetches each by name
 * from the instance and recurses into message fields. Reading parses the bytes first, then creates
 * the script class registered for each message type and fills it. The schema decides which fields
 * are visited, so a script field it does not name is not written. The type registrations in PType
 * and the schema in ProtoSchema must be in place before either direction runs.
 */
#include "vantel/hotupdate/Serializer.h"

#include "platform/base/Exceptions.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptList.h"
#include "vantel/core/Logger.h"
#include "vantel/hotupdate/PType.h"
#include "vantel/hotupdate/ProtoSchema.h"

#include <cstdint>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <memory>
#include <optional>

namespace ProtoBuf {

namespace {

namespace pb = google::protobuf;
using script::ScriptValue;
using script::ValueKind;
using CppType = pb::FieldDescriptor::CppType;

// Resolves in two steps, script type name to message type name and that to a descriptor. A script
// type without a registration and a registration naming a message absent from the schema end in
// the same exception, so callers can use the result without a null check.
const pb::Descriptor* MessageOfScriptType(const std::string& scriptTypeName)
{
    const std::optional<std::string> message = PType::FindMessageType(scriptTypeName);
    const pb::Descriptor* descriptor = message ? ProtoSchema::FindMessage(*message) : nullptr;
    if (descriptor == nullptr) {
        throw base::InvalidOperationException("Type is not expected, and no contract can be inferred: " +
                                              scriptTypeName);
    }
    return descriptor;
}

[[noreturn]] void WrongKind(const pb::FieldDescriptor& field)
{
    throw base::InvalidCastException("The field '" + field.full_name() + "' holds a value of another kind.");
}

bool IsNumber(const ScriptValue& value)
{
    return value.kind() == ValueKind::Integer || value.kind() == ValueKind::Number;
}

void WriteMessage(const script::ScriptObject& instance, pb::Message& message);

// One value of the field into message (appended for a repeated field).
void WriteValue(pb::Message& message, const pb::FieldDescriptor& field, const ScriptValue& value)
{
    const pb::Reflection& r = *message.GetReflection();
    // The flag picks between the Add and Set calls of the reflection interface in each case below:
    // Add appends one element, Set replaces the single value. Reflection requires the call to
    // match the field's label and C++ type.
    const bool repeated = field.is_repeated();
    switch (field.cpp_type()) {
    case CppType::CPPTYPE_BOOL:
        if (value.kind() != ValueKind::Boolean) {
            WrongKind(field);
        }
        repeated ? r.AddBool(&message, &field, value.AsBoolean()) : r.SetBool(&message, &field, value.AsBoolean());
        return;
    case CppType::CPPTYPE_INT32:
    case CppType::CPPTYPE_INT64:
    case CppType::CPPTYPE_UINT32:
    case CppType::CPPTYPE_UINT64:
    case CppType::CPPTYPE_ENUM: {
        // A floating value is refused here even when it is whole, so 3.0 does not fit an integer
        // field, while the float and double fields below accept integers too.
        if (value.kind() != ValueKind::Integer) {
            WrongKind(field);
        }
        const int64_t n = value.AsInteger();
        switch (field.cpp_type()) {
        case CppType::CPPTYPE_INT32:
            repeated ? r.AddInt32(&message, &field, static_cast<int32_t>(n))
                     : r.SetInt32(&message, &field, static_cast<int32_t>(n));
            break;
        case CppType::CPPTYPE_INT64:
            repeated ? r.AddInt64(&message, &field, n) : r.SetInt64(&message, &field, n);
            break;
        case CppType::CPPTYPE_UINT32:
            repeated ? r.AddUInt32(&message, &field, static_cast<uint32_t>(n))
                     : r.SetUInt32(&message, &field, static_cast<uint32_t>(n));
            break;
        // The cast keeps the 64 bits as they are: a script value of -1 is stored as
        // 18446744073709551615, and ReadValue's opposite cast gives -1 back.
        case CppType::CPPTYPE_UINT64:
            repeated ? r.AddUInt64(&message, &field, static_cast<uint64_t>(n))
                     : r.SetUInt64(&message, &field, static_cast<uint64_t>(n));
            break;
        // Within the outer case the remaining type is the enumeration, which is written by number
        // and needs no lookup of the value's name.
        default:
            repeated ? r.AddEnumValue(&message, &field, static_cast<int>(n))
                     : r.SetEnumValue(&message, &field, static_cast<int>(n));
            break;
        }
        return;
    }
    case CppType::CPPTYPE_FLOAT:
    case CppType::CPPTYPE_DOUBLE: {
        if (!IsNumber(value)) {
            WrongKind(field);
        }
        const double d = value.AsNumber();
        if (field.cpp_type() == CppType::CPPTYPE_FLOAT) {
            repeated ? r.AddFloat(&message, &field, static_cast<float>(d))
                     : r.SetFloat(&message, &field, static_cast<float>(d));
        } else {
            repeated ? r.AddDouble(&message, &field, d) : r.SetDouble(&message, &field, d);
        }
        return;
    }
    // Protobuf gives bytes fields the same C++ type as string fields, so both are written here.
    case CppType::CPPTYPE_STRING:
        if (value.kind() != ValueKind::String) {
            WrongKind(field);
        }
        repeated ? r.AddString(&message, &field, value.AsString()) : r.SetString(&message, &field, value.AsString());
        return;
    case CppType::CPPTYPE_MESSAGE: {
        if (value.kind() != ValueKind::Script) {
            WrongKind(field);
        }
        // Both calls return a child owned by message. MutableMessage also marks the field as
        // present, so an instance whose fields are all nil is still written, as an empty child
        // message.
        pb::Message* child = repeated ? r.AddMessage(&message, &field) : r.MutableMessage(&message, &field);
        WriteMessage(value.AsScript(), *child);
        return;
    }
    }
}

// Fills message from the instance, led by the message's descriptor. A nested instance is not
// checked against the script class registered for the field's type: its fields are simply fetched
// by the names the descriptor gives.
void WriteMessage(const script::ScriptObject& instance, pb::Message& message)
{
    script::ScriptDomain* domain = instance.domain();
    // A closed domain and a value without a script type are refused before any field is read.
    if (domain == nullptr || domain->TypeOf(instance) == nullptr) {
        throw base::InvalidOperationException("Only a script instance can be written as a protobuf message.");
    }
    const pb::Descriptor& descriptor = *message.GetDescriptor();
    for (int i = 0; i < descriptor.field_count(); ++i) {
        const pb::FieldDescriptor& field = *descriptor.field(i);
        const ScriptValue value = domain->GetField(instance, field.name());
        // Skipping nil leaves the field unset in the fresh message, which keeps it distinct from a
        // stored 0 or empty text where the schema tracks presence.
        if (value.IsNil()) {
            continue;
        }
        if (!field.is_repeated()) {
            WriteValue(message, field, value);
            continue;
        }
        // A repeated field must hold a script table. Unlike a nil field, a nil element yielded by
        // the list is not skipped: it reaches WriteValue and fails the kind check there.
        if (value.kind() != ValueKind::Script || !value.AsScript().IsTable()) {
            WrongKind(field);
        }
        for (const ScriptValue& element : script::ScriptList<ScriptValue>(value.AsScript())) {
            WriteValue(message, field, element);
        }
    }
}

script::ScriptObject ReadMessage(const pb::Message& message);

// Reads one value; index matters for repeated fields and is ignored for singular ones, for which
// ReadMessage passes 0.
ScriptValue ReadValue(const pb::Message& message, const pb::FieldDescriptor& field, int index)
{
    const pb::Reflection& r = *message.GetReflection();
    const bool repeated = field.is_repeated();
    switch (field.cpp_type()) {
    case CppType::CPPTYPE_BOOL:
        return repeated ? r.GetRepeatedBool(message, &field, index) : r.GetBool(message, &field);
    case CppType::CPPTYPE_INT32:
        return repeated ? r.GetRepeatedInt32(message, &field, index) : r.GetInt32(message, &field);
    case CppType::CPPTYPE_INT64:
        return repeated ? r.GetRepeatedInt64(message, &field, index) : r.GetInt64(message, &field);
    // Widening from the unsigned type keeps large values positive: 4294967295 arrives as that
    // number and not as -1.
    case CppType::CPPTYPE_UINT32:
        return static_cast<int64_t>(repeated ? r.GetRepeatedUInt32(message, &field, index)
                                             : r.GetUInt32(message, &field));
    case CppType::CPPTYPE_UINT64:
        // Scripts have signed 64-bit integers: the top half of the range reads as negative.
        return static_cast<int64_t>(repeated ? r.GetRepeatedUInt64(message, &field, index)
                                             : r.GetUInt64(message, &field));
    case CppType::CPPTYPE_FLOAT:
        return repeated ? r.GetRepeatedFloat(message, &field, index) : r.GetFloat(message, &field);
    case CppType::CPPTYPE_DOUBLE:
        return repeated ? r.GetRepeatedDouble(message, &field, index) : r.GetDouble(message, &field);
    case CppType::CPPTYPE_ENUM:
        return repeated ? r.GetRepeatedEnumValue(message, &field, index) : r.GetEnumValue(message, &field);
    case CppType::CPPTYPE_STRING:
        return repeated ? r.GetRepeatedString(message, &field, index) : r.GetString(message, &field);
    // Recursion builds the nested instance from the child's own descriptor, so a nested message
    // type without a registered script class makes the whole read throw.
    case CppType::CPPTYPE_MESSAGE:
        return ReadMessage(repeated ? r.GetRepeatedMessage(message, &field, index) : r.GetMessage(message, &field));
    }
    return {};
}

script::ScriptObject ReadMessage(const pb::Message& message)
{
    const pb::Descriptor& descriptor = *message.GetDescriptor();
    const std::optional<std::string> scriptType = PType::FindScriptType(descriptor.full_name());
    if (!scriptType) {
        throw base::InvalidOperationException("No script type is registered for the message type " +
                                              descriptor.full_name() + ".");
    }
    // The instance is created before any field is read, so parsed values are laid over what its
    // constructor set.
    script::ScriptObject instance = PType::CreateInstance(*scriptType);
    script::ScriptDomain* domain = instance.domain();
    if (domain == nullptr || domain->TypeOf(instance) == nullptr) {
        throw base::InvalidOperationException("The script type " + *scriptType + " could not be created.");
    }
    const pb::Reflection& r = *message.GetReflection();
    for (int i = 0; i < descriptor.field_count(); ++i) {
        const pb::FieldDescriptor& field = *descriptor.field(i);
        if (!field.is_repeated()) {
            // For a proto3 field without presence tracking, HasField is false when the value is
            // zero or empty, so such a value leaves the constructor's value standing.
            if (r.HasField(message, &field)) {
                domain->SetField(instance, field.name(), ReadValue(message, field, 0));
            }
            continue;
        }
        const int count = r.FieldSize(message, &field);
        // An empty repeated field is passed over before the list is looked up, so elements the
        // constructor put there remain and a missing list is not logged.
        if (count == 0) {
            continue;
        }
        const ScriptValue list = domain->GetField(instance, field.name());
        if (list.kind() != ValueKind::Script || !list.AsScript().IsTable()) {
            QX::Vantel::Logger::Error("The script message " + *scriptType + " has no list in its field '" +
                                      field.name() + "'; the field is not read.");
            continue;
        }
        script::ScriptList<ScriptValue> elements(list.AsScript());
        // Elements from the constructor are dropped first, so the parsed ones replace them instead
        // of being mixed with them. The list then starts empty and each insertion position k is
        // its current end: three elements go in at 0, 1 and 2, in wire order.
        elements.Clear();
        for (int k = 0; k < count; ++k) {
            elements.Insert(k, ReadValue(message, field, k));
        }
    }
    return instance;
}

} // namespace

std::string Serializer::Serialize(const script::ScriptObject& instance)
{
    const pb::Descriptor* descriptor = MessageOfScriptType(PType::GetRealType(ScriptValue(instance)));
    // The factory owns the prototype and the type data that its messages rely on, so it must
    // outlive them. Locals are destroyed in reverse order, hence the factory is declared before
    // the message.
    pb::DynamicMessageFactory factory(&ProtoSchema::Pool());
    std::unique_ptr<pb::Message> message(factory.GetPrototype(descriptor)->New());
    WriteMessage(instance, *message);
    return message->SerializeAsString();
}

script::ScriptObject Serializer::Deserialize(std::string_view type, std::string_view bytes)
{
    // A message type name is tried before a script type name, so a name that is both is taken as
    // the message. The argument only selects the descriptor; the class of the result comes from
    // the registration ReadMessage looks up for that message type.
    const pb::Descriptor* descriptor = ProtoSchema::FindMessage(type);
    if (descriptor == nullptr) {
        descriptor = MessageOfScriptType(std::string(type));
    }
    pb::DynamicMessageFactory factory(&ProtoSchema::Pool());
    std::unique_ptr<pb::Message> message(factory.GetPrototype(descriptor)->New());
    // Parsing fails on malformed bytes and also when a proto2 required field is absent. Empty
    // input is a valid message without fields when none is required, and then gives an instance
    // with its constructor's values.
    if (!message->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        throw base::InvalidOperationException("The bytes are no valid " + descriptor->full_name() + " message.");
    }
    return ReadMessage(*message);
}

} // namespace ProtoBuf
