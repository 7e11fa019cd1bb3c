/*
 * Checks one JSON value against a field description and turns it into a DocumentValue, throwing
 * ContentException at the first thing that does not fit. FieldReader::Read starts a Reader at the
 * field, and the recursion follows the value: arrays go through the element kind, records through
 * the descriptions of their members. Messages grow along the way, so a deep failure names its
 * whole place. Apart from the result, the one thing written is the context's list of content keys,
 * which references add to and then point into by index.
 */
#include "platform/content/FieldReader.h"

#include "platform/content/ContentException.h"
#include "platform/content/ContentPath.h"
#include "platform/engine/EnumInfo.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace content {

namespace {

using Json = nlohmann::ordered_json;
using engine::FieldKind;

// Each text completes the sentence "expected ... ." that Expect builds, so a new kind needs a
// phrase that reads well there. Without its own case it falls through to "a value".
const char* KindName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Bool:
        return "a boolean";
    case FieldKind::Int:
        return "a whole number";
    case FieldKind::Float:
        return "a number";
    case FieldKind::String:
        return "a text";
    case FieldKind::Enum:
        return "an enum name";
    case FieldKind::Vector2:
        return "an array of 2 numbers";
    case FieldKind::Vector3:
        return "an array of 3 numbers";
    case FieldKind::Vector4:
        return "an array of 4 numbers";
    case FieldKind::Quaternion:
        return "an array of 4 numbers (x, y, z, w)";
    case FieldKind::Color:
        return "an array of 3 or 4 numbers (r, g, b, a)";
    case FieldKind::ObjectRef:
        return "null, {\"$ref\": id} or {\"$content\": key}";
    case FieldKind::Array:
        return "an array";
    case FieldKind::Record:
        return "an object of the record's members";
    }
    return "a value";
}

// Keeps references to the field and the context, so a Reader must not outlive either; each one
// here is used within the call that creates it.
class Reader
{
public:
    // at names the field in messages ("field 'm_Items', item 2, member 'key'").
    Reader(const engine::FieldInfo& field, const FieldReader::Context& context, std::string at)
        : m_field(field), m_context(context), m_at(std::move(at))
    {
    }

    // The kind is a parameter of its own because array elements are read while m_field still
    // describes the whole array: the outer call gets Array, the calls for its items get
    // m_field.elementKind. What a field adds to its kind, such as its enum type or record, comes
    // from m_field in both cases.
    DocumentValue Read(const Json& value, FieldKind kind) const
    {
        DocumentValue result;
        switch (kind) {
        case FieldKind::Bool:
            Expect(value.is_boolean(), kind);
            result.plain.value = value.get<bool>();
            break;
        case FieldKind::Int:
            // 3.0 is refused, since the parser stores a number with a fraction or exponent as
            // floating point.
            Expect(value.is_number_integer(), kind);
            // The parser keeps non-negative integers as unsigned 64-bit, so a number can be whole
            // and still not fit the signed result. 9223372036854775807 passes, while
            // 9223372036854775808 fails here; without the check the conversion would turn it
            // negative.
            if (value.is_number_unsigned() &&
                value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                Fail("the number " + value.dump() + " is too large.");
            }
            result.plain.value = value.get<int64_t>();
            break;
        case FieldKind::Float:
            Expect(value.is_number(), kind);
            result.plain.value = value.get<double>();
            break;
        case FieldKind::String:
            Expect(value.is_string(), kind);
            result.plain.value = value.get<std::string>();
            break;
        case FieldKind::Enum:
            result.plain.value = ReadEnum(value);
            break;
        case FieldKind::Vector2: {
            const auto n = Numbers(value, 2, 2, kind);
            result.plain.value = engine::Vector2(n[0], n[1]);
            break;
        }
        case FieldKind::Vector3: {
            const auto n = Numbers(value, 3, 3, kind);
            result.plain.value = engine::Vector3(n[0], n[1], n[2]);
            break;
        }
        case FieldKind::Vector4: {
            const auto n = Numbers(value, 4, 4, kind);
            result.plain.value = engine::Vector4(n[0], n[1], n[2], n[3]);
            break;
        }
        case FieldKind::Quaternion: {
            const auto n = Numbers(value, 4, 4, kind);
            result.plain.value = engine::Quaternion(n[0], n[1], n[2], n[3]);
            break;
        }
        case FieldKind::Color: {
            const auto n = Numbers(value, 3, 4, kind);
            // Three numbers mean an opaque colour: [1, 0, 0] gives alpha 1.
            result.plain.value = engine::Color(n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f);
            break;
        }
        case FieldKind::ObjectRef:
            return ReadReference(value);
        case FieldKind::Array:
            Expect(value.is_array(), kind);
            result.kind = DocumentValue::Kind::Array;
            result.items.reserve(value.size());
            for (const Json& item : value) {
                if (m_field.elementKind == FieldKind::Record) {
                    // The item number is the count of items read so far, so it starts at 0 and
                    // must be taken before the push. The inner Reader keeps the same field, which
                    // holds the record description, and only extends the place, as in "field
                    // 'm_Items', item 0, member 'key'".
                    const Reader inner(m_field, m_context, m_at + ", item " + std::to_string(result.items.size()));
                    result.items.push_back(inner.Read(item, FieldKind::Record));
                } else {
                    // Other elements need no description beyond this field's, so the same Reader
                    // serves and their messages name the field without an item number.
                    result.items.push_back(Read(item, m_field.elementKind));
                }
            }
            break;
        case FieldKind::Record:
            return ReadRecord(value);
        }
        return result;
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const
    {
        throw ContentException(m_context.key, m_context.where + ", " + m_at + ": " + problem);
    }

    // Returns only when the check holds, so the code after a call may convert or index the value
    // without testing it again.
    void Expect(bool fits, FieldKind kind) const
    {
        if (!fits) {
            Fail(std::string("expected ") + KindName(kind) + ".");
        }
    }

    // Both bounds are inclusive, and callers index the result up to least - 1 without a check.
    // Only the colour case passes different bounds (3 and 4) and must look at the size before
    // using the last number.
    std::vector<float> Numbers(const Json& value, std::size_t least, std::size_t most, FieldKind kind) const
    {
        Expect(value.is_array() && value.size() >= least && value.size() <= most, kind);
        std::vector<float> numbers;
        for (const Json& item : value) {
            Expect(item.is_number(), kind);
            numbers.push_back(item.get<float>());
        }
        return numbers;
    }

    // Gives the number behind the name, so the DocumentValue carries an enum as a plain int64_t,
    // just like an Int field. A numeric value in the JSON is refused, even one that belongs to an
    // entry.
    int64_t ReadEnum(const Json& value) const
    {
        const engine::EnumInfo* info =
            m_context.registry != nullptr ? m_context.registry->FindEnum(m_field.enumType) : nullptr;
        if (info == nullptr) {
            Fail("its enum type is not registered.");
        }
        Expect(value.is_string(), FieldKind::Enum);
        int64_t number = 0;
        if (!info->TryGetValue(value.get<std::string>(), number)) {
            // Collects the accepted names for the message, as in "'Blue' is not a value of Colour
            // (Red, Green)."
            std::string names;
            for (const auto& [name, entry] : info->entries()) {
                names += (names.empty() ? "" : ", ") + name;
            }
            Fail("'" + value.get<std::string>() + "' is not a value of " + info->fullName() + " (" + names + ").");
        }
        return number;
    }

    DocumentValue ReadReference(const Json& value) const
    {
        DocumentValue result;
        // A null reference stays Plain and holds an empty Ref, so the writer sets it like any
        // other plain value and does not look for a target.
        result.plain.value = engine::Ref<engine::Object>();
        if (value.is_null()) {
            return result;
        }
        // Exactly one member is allowed, so an object with both "$ref" and "$content", or with an
        // extra member, is refused instead of one being picked.
        Expect(value.is_object() && value.size() == 1, FieldKind::ObjectRef);
        if (auto id = value.find("$ref"); id != value.end()) {
            Expect(id->is_string(), FieldKind::ObjectRef);
            if (m_context.ids == nullptr) {
                Fail("references to objects are not allowed here.");
            }
            auto it = m_context.ids->find(id->get<std::string>());
            if (it == m_context.ids->end()) {
                Fail("no object or component has the id '" + id->get<std::string>() + "'.");
            }
            result.kind = DocumentValue::Kind::ObjectRef;
            // The slot is an index into the document, not a pointer, so one document can be
            // resolved against the objects of many instances.
            result.target = it->second;
            return result;
        }
        if (auto key = value.find("$content"); key != value.end()) {
            Expect(key->is_string(), FieldKind::ObjectRef);
            const std::string text = key->get<std::string>();
            if (!ContentPath::IsSafe(text)) {
                Fail("the content key '" + text + "' is not a plain relative path.");
            }
            if (m_context.contentKeys == nullptr) {
                Fail("references to content are not allowed here.");
            }
            std::vector<std::string>& keys = *m_context.contentKeys;
            // With keys {"a", "b"}, a reference to "c" finds nothing, so found - begin is 2,
            // exactly the index the push below gives it; a later "a" yields 0 and adds nothing.
            // The index has to be taken before push_back, which may move the storage and
            // invalidate found.
            auto found = std::find(keys.begin(), keys.end(), text);
            result.kind = DocumentValue::Kind::ContentRef;
            result.target = static_cast<int>(found - keys.begin());
            if (found == keys.end()) {
                keys.push_back(text);
            }
            return result;
        }
        // Reached when the single member is neither of the two known names. This throws, so the
        // return after it only satisfies the compiler.
        Expect(false, FieldKind::ObjectRef);
        return result;
    }

    // Members the object leaves out are not named, so setting the record keeps their values; an unknown
    // member is an error, as for the fields of objects.
    DocumentValue ReadRecord(const Json& value) const
    {
        Expect(value.is_object(), FieldKind::Record);
        if (m_field.record == nullptr) {
            Fail("its record type is not described.");
        }
        // The description comes from a call through the field, so the null check above has to
        // precede it.
        const engine::RecordInfo& record = m_field.record();
        DocumentValue result;
        result.kind = DocumentValue::Kind::Record;
        for (const auto& [name, item] : value.items()) {
            const engine::FieldInfo* member = record.FindField(name);
            if (member == nullptr) {
                Fail("unknown member '" + name + "'.");
            }
            const Reader inner(*member, m_context, m_at + ", member '" + name + "'");
            // From here the member's own description applies, so a record may hold arrays, enums
            // or further records. Item and name are pushed as a pair because the writer matches
            // them by index.
            result.items.push_back(inner.Read(item, member->kind));
            result.names.push_back(name);
        }
        return result;
    }

    const engine::FieldInfo& m_field;
    const FieldReader::Context& m_context;
    std::string m_at;
};

} // namespace

DocumentValue FieldReader::Read(const Json& value, const engine::FieldInfo& field, const Context& context)
{
    return Reader(field, context, "field '" + field.name + "'").Read(value, field.kind);
}

} // namespace content
