/*
 * Reads the JSON of a table asset and checks its shape piece by piece. Parse turns the bytes into
 * a document and rejects repeated names; CheckObject then vets an object's members and gives its
 * id, which IsReferenceTo compares with back references. Member fetches single values for Text,
 * TextList, TextMapOf and FieldTypeOf to convert. Left-out members travel as JSON null, which the
 * text readers take as empty, while a value of the wrong kind ends in a FormatException naming it.
 * No state is kept between calls.
 */
#include "vantel/core/tables/TableDocument.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "vantel/core/tables/ParseTool.h"

#include <algorithm>
#include <set>

namespace QX::Vantel {

namespace {

// Upper bound for field types given as numbers. It must name the highest enumerator, or
// FieldTypeOf would refuse the ones above it.
constexpr int32_t kLastFieldType = static_cast<int32_t>(Config::FieldType::Vector3Array);

// Marked noreturn because FieldTypeOf ends with a call to it and has no return after that.
[[noreturn]] void Fail(const std::string& message)
{
    throw base::FormatException("Table asset: " + message);
}

std::string Quoted(std::string_view what)
{
    return "'" + std::string(what) + "'";
}

} // namespace

// The parser calls back on each event, and a stack of name sets follows the nesting. Names need be
// unique only within one object: {"a":{"x":1},"b":{"x":2}} passes, {"a":1,"a":2} throws. Without
// this check the library would fold the repeated names into one member and the loss would go
// unnoticed.
TableDocument::Json TableDocument::Parse(std::span<const uint8_t> bytes)
{
    // Member names seen so far, one set per object being read.
    std::vector<std::set<std::string>> open;
    const auto unique = [&open](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            open.emplace_back();
        } else if (event == Json::parse_event_t::object_end && !open.empty()) {
            // Back to the enclosing object, whose names seen so far still count for the members
            // that follow.
            open.pop_back();
        } else if (event == Json::parse_event_t::key && !open.empty() &&
                   !open.back().insert(parsed.get<std::string>()).second) {
            throw base::FormatException("Table asset does not parse: the member name '" + parsed.get<std::string>() +
                                        "' is repeated.");
        }
        // True tells the parser to keep the value; false would drop it from the document.
        return true;
    };
    Json document;
    try {
        document = Json::parse(bytes.begin(), bytes.end(), unique);
    } catch (const Json::exception& error) {
        // Library errors become FormatException, so callers have one exception type to handle for
        // malformed text. The repeated-name error is already one.
        throw base::FormatException(std::string("Table asset does not parse: ") + error.what());
    }
    if (!document.is_object()) {
        throw base::FormatException("Table asset is not a JSON object.");
    }
    return document;
}

// "$type" and "$id" are dealt with before the member list is consulted, so callers leave them out
// of members. An object without "$type" is accepted as the expected type, and one without "$id"
// gives nothing.
std::optional<int64_t> TableDocument::CheckObject(const Json& object, std::type_index expected, std::string_view what,
                                                  std::initializer_list<std::string_view> members)
{
    if (!object.is_object()) {
        Fail(std::string(what) + " is not a JSON object.");
    }
    std::optional<int64_t> id;
    for (const auto& [name, value] : object.items()) {
        if (name == "$type") {
            if (!value.is_string()) {
                Fail("the type of " + std::string(what) + " is not a text.");
            }
            const std::string typeName = value.get<std::string>();
            const engine::TypeInfo* type = engine::TypeRegistry::Main().Find(typeName);
            // A registered type is not enough: it must be the very type the caller expects at this
            // place, so a row cannot stand where a table belongs.
            if (type == nullptr || type->type() != expected) {
                Fail("the type " + Quoted(typeName) + " of " + std::string(what) + " is not a registered table type.");
            }
        } else if (name == "$id") {
            if (!value.is_number_integer()) {
                Fail("the id of " + std::string(what) + " is not an integer.");
            }
            id = value.get<int64_t>();
        } else if (std::find(members.begin(), members.end(), name) == members.end()) {
            Fail("unknown member " + Quoted(name) + " in " + std::string(what) + ".");
        }
    }
    return id;
}

bool TableDocument::IsReferenceTo(const Json& value, std::optional<int64_t> id)
{
    // The object must hold "$ref" and nothing else. The contains test also guards the lookup
    // below, since operator[] on a const object requires the key to exist.
    if (!value.is_object() || value.size() != 1 || !value.contains("$ref")) {
        return false;
    }
    const Json& target = value["$ref"];
    // Without an id there is nothing to refer to, so the answer is false for any reference.
    return id && target.is_number_integer() && target.get<int64_t>() == *id;
}

// The result refers into object, or to one shared null, so it must not outlive object. A left-out
// member and one written as null look the same to the caller.
const TableDocument::Json& TableDocument::Member(const Json& object, std::string_view name)
{
    static const Json kNull;
    const auto found = object.find(name);
    return found == object.end() ? kNull : *found;
}

std::string TableDocument::Text(const Json& value, std::string_view what)
{
    if (value.is_null()) {
        return "";
    }
    if (!value.is_string()) {
        Fail(Quoted(what) + " is not a text.");
    }
    return value.get<std::string>();
}

std::vector<std::string> TableDocument::TextList(const Json& value, std::string_view what)
{
    std::vector<std::string> texts;
    if (value.is_null()) {
        return texts;
    }
    if (!value.is_array()) {
        Fail(Quoted(what) + " is not a list.");
    }
    for (const Json& item : value) {
        // A null item becomes an empty text and is not skipped, so the list keeps its length and
        // positions.
        texts.push_back(Text(item, what));
    }
    return texts;
}

TableDocument::TextMap TableDocument::TextMapOf(const Json& value, std::string_view what)
{
    TextMap texts;
    if (value.is_null()) {
        return texts;
    }
    if (!value.is_object()) {
        Fail(Quoted(what) + " is not a map.");
    }
    for (const auto& [key, item] : value.items()) {
        // The key is added to the label, so a bad item in "mNotes" under "Name" is reported as
        // 'mNotes.Name'.
        texts.Add(key, Text(item, std::string(what) + "." + key));
    }
    return texts;
}

// A number out of range and a value that is neither integer nor text both fall through to the
// failure at the end.
Config::FieldType TableDocument::FieldTypeOf(const Json& value, std::string_view what)
{
    if (value.is_number_integer()) {
        const int64_t number = value.get<int64_t>();
        if (number >= 0 && number <= kLastFieldType) {
            return static_cast<Config::FieldType>(number);
        }
    } else if (value.is_string()) {
        const std::string name = value.get<std::string>();
        const Config::FieldType type = ParseTool::String2FieldType(name);
        // None is also what an unrecognised name gives, so it counts as a real answer only when
        // the text is "None" itself.
        if (type != Config::FieldType::None || name == "None") {
            return type;
        }
    }
    Fail(Quoted(what) + " is not a field type.");
}

} // namespace QX::Vantel
