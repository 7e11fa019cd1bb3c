/*
 * Finds script instances through the adaptor components on game objects, maps instances back to
 * their game objects, and converts script values to a declared member kind. The lookups collect
 * adaptors, take the script instance from each and keep those whose type passes CanAssignTo; a
 * type given by name is first resolved in the script domain of an adaptor that has one. Conversion
 * turns the kind name into a Simple value, returns values that already fit, and otherwise parses
 * text, converts numbers or formats text. A conversion that fails is logged and replaced by a
 * default or nil instead of being thrown to the caller.
 */
#include "vantel/hotupdate/Tools.h"

#include "platform/base/Exceptions.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/NumberParse.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"
#include "vantel/core/Logger.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace QX::Vantel::ILRSolution {

namespace {

using script::ScriptObject;
using script::ScriptValue;
using script::ValueKind;

const ScriptObject& InstanceOf(const Tools::Adaptor& adaptor)
{
    return adaptor.ILInstance();
}

void AppendMatches(const engine::GameObject& go, const script::ScriptType& type, std::vector<ScriptObject>& out)
{
    for (Tools::Adaptor* adaptor : go.GetComponents<Tools::Adaptor>()) {
        const ScriptObject& instance = InstanceOf(*adaptor);
        // An adaptor without an instance is skipped before its type is asked for.
        if (instance && Tools::CanAssignTo(instance, type)) {
            out.push_back(instance);
        }
    }
}

// The script type of that name in the domain of the first adaptor below go that has an instance.
const script::ScriptType* FindTypeBelow(const engine::GameObject& go, std::string_view typeName, bool children)
{
    const std::vector<Tools::Adaptor*> adaptors =
        children ? go.GetComponentsInChildren<Tools::Adaptor>(true) : go.GetComponents<Tools::Adaptor>();
    for (Tools::Adaptor* adaptor : adaptors) {
        // The first adaptor with a live domain decides: if that domain does not know the name, the
        // result is null and later adaptors are not asked. Null also results when no adaptor has a
        // domain.
        if (script::ScriptDomain* domain = InstanceOf(*adaptor).domain()) {
            return domain->GetType(typeName);
        }
    }
    return nullptr;
}

// The primitive kinds a script member may declare, and what the converters of the original runtime did
// with them.
enum class Simple
{
    // Stands for a kind name outside the table in SimpleOf, such as that of a component or script
    // class.
    None,
    Bool,
    // IsInteger compares enumerators by position, so Int8 to UInt64 must stay together, with no
    // other kind placed between them.
    Int8,
    Int16,
    Int32,
    Int64,
    UInt8,
    UInt16,
    UInt32,
    UInt64,
    Float,
    Double,
    String,
    Vector2,
    Vector3,
    Quaternion
};

// Matches the name exactly, including case. An unknown name is no error: it gives None, and
// IsAlreadyOf then treats the name as that of an engine or script type.
Simple SimpleOf(std::string_view kind)
{
    struct Entry
    {
        std::string_view name;
        Simple simple;
    };
    static constexpr Entry kEntries[] = {
        {"bool", Simple::Bool},
        {"int8", Simple::Int8},
        {"int16", Simple::Int16},
        {"int32", Simple::Int32},
        {"int64", Simple::Int64},
        {"uint8", Simple::UInt8},
        {"uint16", Simple::UInt16},
        {"uint32", Simple::UInt32},
        {"uint64", Simple::UInt64},
        {"float", Simple::Float},
        {"double", Simple::Double},
        {"string", Simple::String},
        {"engine.Vector2", Simple::Vector2},
        {"engine.Vector3", Simple::Vector3},
        {"engine.Quaternion", Simple::Quaternion},
    };
    for (const Entry& entry : kEntries) {
        if (entry.name == kind) {
            return entry.simple;
        }
    }
    return Simple::None;
}

bool IsInteger(Simple simple)
{
    return simple >= Simple::Int8 && simple <= Simple::UInt64;
}

bool IsNumeric(Simple simple)
{
    return IsInteger(simple) || simple == Simple::Float || simple == Simple::Double;
}

// Tells which kinds have a default other than nil. ConvertSimpleType uses it to choose the result
// after a failed conversion.
bool IsValueType(Simple simple)
{
    return simple != Simple::None && simple != Simple::String;
}

// Gives nil for texts and for kinds that are not primitive, a zero value for the others. The
// default branch serves the eight integer kinds, which share the script's 64-bit integer.
ScriptValue DefaultOf(Simple simple)
{
    switch (simple) {
    case Simple::None:
    case Simple::String:
        return {};
    case Simple::Bool:
        return ScriptValue(false);
    case Simple::Float:
    case Simple::Double:
        return ScriptValue(0.0);
    case Simple::Vector2:
        return ScriptValue(engine::Vector2{});
    case Simple::Vector3:
        return ScriptValue(engine::Vector3{});
    case Simple::Quaternion:
        return ScriptValue(engine::Quaternion{});
    default:
        return ScriptValue(int64_t{0});
    }
}

std::string VectorText(std::initializer_list<float> parts)
{
    std::string text = "(";
    for (float part : parts) {
        // A length above 1 means something already follows the opening bracket, so the separator
        // is left out before the first part: 1 and 2.5 give "(1.0, 2.5)".
        if (text.size() > 1) {
            text += ", ";
        }
        text += base::ToString(part, "F1");
    }
    return text + ")";
}

// The value's text, as its own ToString gave it.
std::string TextOf(const ScriptValue& value)
{
    switch (value.kind()) {
    case ValueKind::Nil:
        return {};
    case ValueKind::Boolean:
        return base::ToString(value.AsBoolean());
    case ValueKind::Integer:
        return base::ToString(value.AsInteger());
    case ValueKind::Number:
        return base::ToString(value.AsNumber());
    case ValueKind::String:
        return value.AsString();
    case ValueKind::Object: {
        const engine::Object* object = value.AsObject();
        // An object value holding a null pointer reads "null", whereas nil gives an empty text
        // above.
        return object != nullptr ? object->name() : "null";
    }
    case ValueKind::Vector2: {
        const engine::Vector2 v = value.AsVector2();
        return VectorText({v.x, v.y});
    }
    case ValueKind::Vector3: {
        const engine::Vector3 v = value.AsVector3();
        return VectorText({v.x, v.y, v.z});
    }
    case ValueKind::Quaternion: {
        const engine::Quaternion q = value.AsQuaternion();
        return VectorText({q.x, q.y, q.z, q.w});
    }
    // An instance is described by its type's full name, without running script code; a plain table
    // or an instance of a closed domain reads "table".
    case ValueKind::Script: {
        const ScriptObject& script = value.AsScript();
        const script::ScriptDomain* domain = script.domain();
        const script::ScriptType* type = domain != nullptr ? domain->TypeOf(script) : nullptr;
        return type != nullptr ? type->fullName() : "table";
    }
    }
    return {};
}

// Decides whether a value can be returned unchanged. The kind name itself is needed for objects
// and script instances, whose types Simple cannot express.
bool IsAlreadyOf(const ScriptValue& value, Simple simple, std::string_view kind)
{
    switch (value.kind()) {
    case ValueKind::Boolean:
        return simple == Simple::Bool;
    case ValueKind::Integer:
        // Scripts hold integers as int64 and numbers as double, so only those two kinds match
        // directly. An integer meant for int32 goes on to the range check, and a number meant for
        // float goes on to be rounded to float precision.
        return simple == Simple::Int64;
    case ValueKind::Number:
        return simple == Simple::Double;
    case ValueKind::String:
        return simple == Simple::String;
    case ValueKind::Vector2:
        return simple == Simple::Vector2;
    case ValueKind::Vector3:
        return simple == Simple::Vector3;
    case ValueKind::Quaternion:
        return simple == Simple::Quaternion;
    case ValueKind::Object: {
        engine::Object* object = value.AsObject();
        // Engine objects are tested against the type registered under the kind name; an
        // unregistered name or a null object counts as no match.
        const engine::TypeInfo* wanted = engine::TypeRegistry::Main().Find(kind);
        return wanted != nullptr && object != nullptr && wanted->FromObject(*object) != nullptr;
    }
    case ValueKind::Script:
        return Tools::CanAssignTo(value.AsScript(), kind);
    case ValueKind::Nil:
        return true;
    }
    return false;
}

// An integral result of kind simple, range-checked as a checked conversion would.
ScriptValue IntegerOf(long double number, Simple simple)
{
    // The lower bound starts at 0, so the unsigned cases set just the upper one.
    long double low = 0;
    long double high = 0;
    switch (simple) {
    case Simple::Int8:
        low = std::numeric_limits<int8_t>::min(), high = std::numeric_limits<int8_t>::max();
        break;
    case Simple::Int16:
        low = std::numeric_limits<int16_t>::min(), high = std::numeric_limits<int16_t>::max();
        break;
    case Simple::Int32:
        low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
        break;
    case Simple::UInt8:
        high = std::numeric_limits<uint8_t>::max();
        break;
    case Simple::UInt16:
        high = std::numeric_limits<uint16_t>::max();
        break;
    case Simple::UInt32:
        high = std::numeric_limits<uint32_t>::max();
        break;
    default:
        // int64, and uint64 as far as a script integer holds it.
        low = simple == Simple::UInt64 ? 0 : static_cast<long double>(std::numeric_limits<int64_t>::min());
        high = static_cast<long double>(std::numeric_limits<int64_t>::max());
        break;
    }
    // NaN compares false with both bounds and would pass the range test, so it is checked
    // separately. A value of 300 for uint8 exceeds 255 and throws; ConvertSimpleType catches that
    // and returns 0.
    if (std::isnan(number) || number < low || number > high) {
        throw base::OverflowException("Value was either too large or too small for " +
                                      std::string(simple == Simple::UInt64 ? "an unsigned 64-bit" : "the") +
                                      " integer type.");
    }
    return ScriptValue(static_cast<int64_t>(number));
}

// The type's own converter: the primitive kinds parse texts (current culture).
ScriptValue ConvertFromText(const std::string& text, Simple simple)
{
    switch (simple) {
    case Simple::Bool:
        return ScriptValue(base::ParseBool(text));
    case Simple::Float:
        // Parsing as a single-precision value first rounds to what a float member can hold, before
        // widening to the script's double.
        return ScriptValue(static_cast<double>(base::ParseSingle(text)));
    case Simple::Double:
        return ScriptValue(base::ParseDouble(text));
    // Parsed separately because int64 parsing does not cover the unsigned range; IntegerOf still
    // limits the result to what a script integer can hold.
    case Simple::UInt64: {
        const uint64_t parsed = base::ParseUInt64(text);
        return IntegerOf(static_cast<long double>(parsed), simple);
    }
    // CanConvertFrom lets through booleans and numeric kinds only, so the integer kinds remain
    // here. They are parsed as int64 and narrowed by the range check: "300" parses, then fails for
    // uint8.
    default:
        return IntegerOf(static_cast<long double>(base::ParseInt64(text)), simple);
    }
}

// A number's converter: to any primitive kind, rounding halves to even for integers, and to text.
ScriptValue ConvertNumber(const ScriptValue& value, Simple simple)
{
    const bool integral = value.kind() == ValueKind::Integer;
    const long double number = integral ? static_cast<long double>(value.AsInteger()) : value.AsNumber();
    switch (simple) {
    case Simple::Bool:
        // Any value other than zero is true, 0.5 included, because nothing is rounded first.
        return ScriptValue(number != 0);
    case Simple::Float:
        // The round trip through float drops precision a float member could not keep: 0.1 becomes
        // about 0.10000000149.
        return ScriptValue(static_cast<double>(static_cast<float>(number)));
    case Simple::Double:
        return ScriptValue(static_cast<double>(number));
    case Simple::String:
        return ScriptValue(TextOf(value));
    default:
        // Rounding comes before the range check. In the default rounding mode 2.5 gives 2 and 3.5
        // gives 4; for uint8, 255.4 becomes 255 and fits, while 255.5 becomes 256 and throws.
        return IntegerOf(integral ? number : std::nearbyint(number), simple);
    }
}

// Text is parsed for booleans and numbers, not for vectors or rotations: such a text is reported
// as not convertible and the zero vector or default rotation is returned.
bool CanConvertFrom(Simple simple, const ScriptValue& value)
{
    return value.kind() == ValueKind::String && (simple == Simple::Bool || IsNumeric(simple));
}

// Every value has a text form, so the string kind accepts all. Otherwise the source must be a
// number, so a boolean meant for int32 has no route and ends as the default 0.
bool CanConvertTo(const ScriptValue& value, Simple simple)
{
    if (simple == Simple::String) {
        return true;
    }
    const bool number = value.kind() == ValueKind::Integer || value.kind() == ValueKind::Number;
    return number && (simple == Simple::Bool || IsNumeric(simple));
}

} // namespace

engine::GameObject* Tools::GetSceneObject(const ScriptValue& obj)
{
    if (obj.kind() == ValueKind::Script) {
        return FindGOForHotClass(obj.AsScript());
    }
    engine::Object* object = obj.AsObject();
    // dynamic_cast of a null pointer gives null, so an empty object value passes both tests and
    // returns null, as does an object that is neither a game object nor a component.
    if (auto* go = dynamic_cast<engine::GameObject*>(object)) {
        return go;
    }
    if (auto* component = dynamic_cast<engine::Component*>(object)) {
        return component->gameObject();
    }
    return nullptr;
}

engine::GameObject* Tools::FindGOForHotClass(const ScriptObject& instance)
{
    script::ScriptDomain* domain = instance.domain();
    const script::ScriptType* type = domain != nullptr ? domain->TypeOf(instance) : nullptr;
    // A script class without a native base cannot stand for a component, so it has no game object
    // to return.
    if (type == nullptr || type->nativeBase().empty()) {
        return nullptr;
    }
    const engine::TypeRegistry& registry = engine::TypeRegistry::Main();
    const engine::TypeInfo* native = registry.Find(type->nativeBase());
    const engine::TypeInfo* component = registry.Find(typeid(engine::Component));
    // The native base must be registered and derive from Component before the host is asked for.
    // Scripts extending other native classes therefore give null here.
    if (native == nullptr || component == nullptr || !native->IsA(*component)) {
        return nullptr;
    }
    auto* host = dynamic_cast<engine::Component*>(domain->HostOf(instance));
    return host != nullptr ? host->gameObject() : nullptr;
}

std::vector<ScriptObject> Tools::GetHotComponent(const engine::GameObject* go, std::string_view typeName)
{
    if (go == nullptr) {
        return {};
    }
    // With false, just the adaptors on go itself are used to resolve the name. Without one that
    // has a live domain the type is unknown and the result is empty.
    const script::ScriptType* type = FindTypeBelow(*go, typeName, false);
    return type != nullptr ? GetHotComponent(go, *type) : std::vector<ScriptObject>{};
}

std::vector<ScriptObject> Tools::GetHotComponent(const engine::GameObject* go, const script::ScriptType& type)
{
    std::vector<ScriptObject> found;
    if (go != nullptr) {
        AppendMatches(*go, type, found);
    }
    return found;
}

std::vector<ScriptObject> Tools::GetHotComponent(std::span<Adaptor* const> adaptors, const script::ScriptType& type)
{
    std::vector<ScriptObject> found;
    for (Adaptor* adaptor : adaptors) {
        // The list comes from the caller and may hold null entries or adaptors destroyed since it
        // was collected. The null test must come first, and both must precede reading the
        // instance.
        if (adaptor == nullptr || !adaptor->IsAlive()) {
            continue;
        }
        const ScriptObject& instance = InstanceOf(*adaptor);
        if (instance && CanAssignTo(instance, type)) {
            found.push_back(instance);
        }
    }
    return found;
}

std::vector<ScriptObject> Tools::GetHotComponentInChildren(const engine::GameObject* go, std::string_view typeName)
{
    if (go == nullptr) {
        return {};
    }
    // The name is resolved over the children too, so an object without an adaptor of its own can
    // still find the type through a child.
    const script::ScriptType* type = FindTypeBelow(*go, typeName, true);
    if (type == nullptr) {
        return {};
    }
    const std::vector<Adaptor*> adaptors = go->GetComponentsInChildren<Adaptor>(true);
    return GetHotComponent(adaptors, *type);
}

std::vector<Tools::Adaptor*> Tools::GetAllMonoAdapters()
{
    return engine::Object::FindObjectsOfType<Adaptor>(false);
}

// Destroys the adaptor component that wraps the instance, leaving the game object and its other
// adaptors in place. An instance not attached to go changes nothing.
void Tools::DestroyHotComponent(engine::GameObject* go, const ScriptObject& instance)
{
    if (go == nullptr || !instance) {
        return;
    }
    for (Adaptor* adaptor : go->GetComponents<Adaptor>()) {
        if (InstanceOf(*adaptor) == instance) {
            engine::Object::Destroy(adaptor);
        }
    }
}

// The name is looked up in the instance's own domain. An unknown name or a closed domain gives
// false instead of an error.
bool Tools::CanAssignTo(const ScriptObject& instance, std::string_view typeFullName)
{
    script::ScriptDomain* domain = instance.domain();
    const script::ScriptType* type = domain != nullptr ? domain->GetType(typeFullName) : nullptr;
    return type != nullptr && CanAssignTo(instance, *type);
}

bool Tools::CanAssignTo(const ScriptObject& instance, const script::ScriptType& type)
{
    script::ScriptDomain* domain = instance.domain();
    // A plain table or an instance of a closed domain has no script type and is assignable to
    // nothing.
    const script::ScriptType* actual = domain != nullptr ? domain->TypeOf(instance) : nullptr;
    return actual != nullptr && actual->IsSubclassOf(type);
}

// Tries the cheapest answers first: values that already fit, then empty text, then parsing, then
// number conversion or formatting.
ScriptValue Tools::ConvertSimpleType(const ScriptValue& value, std::string_view kind)
{
    const Simple simple = SimpleOf(kind);
    // Nil is returned as it is even for value kinds: nil for int32 stays nil, while an empty text
    // for int32 becomes 0 below.
    if (value.IsNil() || IsAlreadyOf(value, simple, kind)) {
        return value;
    }
    // Empty text gives the kind's default without reaching the parsers and without a log entry.
    // For the string kind it has already been returned above.
    if (value.kind() == ValueKind::String && value.AsString().empty()) {
        return DefaultOf(simple);
    }
    const std::string typeName(kind);
    try {
        if (CanConvertFrom(simple, value)) {
            return ConvertFromText(value.AsString(), simple);
        }
        if (!CanConvertTo(value, simple)) {
            Logger::Error("无法转换成类型：'" + TextOf(value) + "' ==> " + typeName);
            // Thrown inside the try block, so the handler below catches it: the caller gets the
            // fallback value, and the log holds both messages.
            throw base::NotSupportedException("A value of this kind cannot be converted to '" + typeName + "'.");
        }
        if (value.kind() == ValueKind::Integer || value.kind() == ValueKind::Number) {
            return ConvertNumber(value, simple);
        }
        // A value that is not a number passes CanConvertTo for the string kind alone, so what
        // arrives here, such as a boolean or a vector, is wanted as text.
        return ScriptValue(TextOf(value));
    } catch (const std::exception& error) {
        Logger::Error("类型转换出错：'" + TextOf(value) + "' ==> " + typeName + "\n" + error.what());
        // Value kinds fall back to their zero value, so "abc" for int32 gives 0; texts and class
        // kinds fall back to nil.
        return IsValueType(simple) ? DefaultOf(simple) : ScriptValue();
    }
}

} // namespace QX::Vantel::ILRSolution
