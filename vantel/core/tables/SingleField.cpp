/*
 * Turns typed values into cell text and back. The constructors write the text and the type tag at
 * once, while the getters parse the text anew on each call and keep no parsed copy. Enumerations
 * are held as two texts, a type name and a value name, and resolved through TableEnumTypes when
 * read, so an enumeration must be added there before Reset or GetEnum needs it. Vector, colour and
 * list texts are left to Format, and default texts to ParseTool.
 */
#include "vantel/core/tables/SingleField.h"

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/NumberParse.h"
#include "platform/engine/EnumInfo.h"
#include "vantel/core/tables/Format.h"
#include "vantel/core/tables/ParseTool.h"

#include <exception>
#include <utility>

namespace QX::Vantel::Config {

namespace {

const base::Culture& Invariant()
{
    return base::Culture::Invariant();
}

// A value name of type (case-sensitive), or a number; throws ArgumentException for anything else.
int64_t ParseEnum(const engine::EnumInfo& type, const std::string& content)
{
    // Names are tried before numbers. A number is not checked against the enumeration's entries,
    // so "7" is accepted even when no entry has the value 7.
    int64_t value = 0;
    if (type.TryGetValue(content, value) || base::TryParseInt64(content, value, Invariant())) {
        return value;
    }
    throw base::ArgumentException("Requested value '" + content + "' was not found.");
}

} // namespace

// Only absent content triggers the default: an empty string passed in stays empty. m_type and
// m_enumType are set in the initializer list because Reset reads both.
SingleField::SingleField(FieldType type, std::optional<std::string> content, std::string enumType)
    : m_type(type), m_enumType(std::move(enumType))
{
    if (content) {
        m_content = std::move(*content);
    } else {
        Reset();
    }
}

SingleField::SingleField(std::string value) : m_type(FieldType::String), m_content(std::move(value)) {}

SingleField::SingleField(int32_t value) : m_type(FieldType::Int), m_content(base::ToString(value, Invariant())) {}

SingleField::SingleField(float value) : m_type(FieldType::Float), m_content(Format::FloatText(value)) {}

SingleField::SingleField(bool value) : m_type(FieldType::Bool), m_content(base::ToString(value)) {}

SingleField::SingleField(engine::Vector2 value) : m_type(FieldType::Vector2), m_content(Format::ToSaveString(value)) {}

SingleField::SingleField(engine::Vector3 value) : m_type(FieldType::Vector3), m_content(Format::ToSaveString(value)) {}

SingleField::SingleField(engine::Color value) : m_type(FieldType::Color), m_content(Format::ToSaveString(value)) {}

SingleField::SingleField(const std::vector<std::string>& value)
    : m_type(FieldType::StringArray), m_content(Format::ToSaveString(value))
{
}

// Stores names instead of the pointer, so the field stays plain text. The type is kept by its
// short name, "FieldType" for "QX.Vantel.Config.FieldType", and GetEnumType later looks it up by
// that name in TableEnumTypes.
SingleField::SingleField(EnumValue value) : m_type(FieldType::Enum)
{
    if (value.type == nullptr) {
        throw base::ArgumentNullException("value");
    }
    m_content = value.Name();
    m_enumType = std::string(TableEnumTypes::ShortName(*value.type));
}

// Runs before the templated constructor delegates, so an enumeration that was not added fails here
// with its type name and not as a null type in the EnumValue constructor.
const engine::EnumInfo* SingleField::EnumTypeOf(std::type_index type)
{
    const engine::EnumInfo* info = TableEnumTypes::Find(type);
    if (info == nullptr) {
        throw base::InvalidOperationException(std::string("The enumeration '") + type.name() +
                                              "' is not registered for tables.");
    }
    return info;
}

void SingleField::Reset()
{
    if (m_type != FieldType::Enum) {
        m_content = ParseTool::GetDefaultStringByFieldType(m_type);
        return;
    }
    // Checked apart from the lookup because Find also gives null for an empty name; this way a
    // missing type name and an unknown one give different errors.
    if (m_enumType.empty()) {
        throw base::Exception("EnumType is Null! ");
    }
    const engine::EnumInfo* type = GetEnumType();
    if (type == nullptr) {
        throw base::InvalidOperationException("The enumeration '" + m_enumType + "' is not registered for tables.");
    }
    // The default is the first entry in registered order, whatever its number. An enumeration
    // without entries gives an empty text, which GetEnum rejects.
    m_content = type->entries().empty() ? std::string() : type->entries().front().first;
}

// Like the other getters, this parses m_content without looking at m_type: a String field holding
// "12" gives 12, and one holding "abc" throws.
int32_t SingleField::GetInt() const
{
    return base::ParseInt32(m_content, Invariant());
}

float SingleField::GetFloat() const
{
    return base::ParseSingle(m_content, Invariant());
}

bool SingleField::GetBool() const
{
    return base::ParseBool(m_content, Invariant());
}

std::vector<std::string> SingleField::GetStringArray() const
{
    return Format::ToStringArray(m_content);
}

engine::Vector2 SingleField::GetVector2() const
{
    return Format::ToVector2(m_content);
}

engine::Vector3 SingleField::GetVector3() const
{
    return Format::ToVector3(m_content);
}

engine::Color SingleField::GetColor() const
{
    return Format::ToColor(m_content);
}

const engine::EnumInfo* SingleField::GetEnumType() const
{
    return TableEnumTypes::Find(m_enumType);
}

// Checks in order that there is content, that the type resolves and that the value parses, so each
// failure has its own message. Callers can rely on a non-null type in the result.
EnumValue SingleField::GetEnum() const
{
    if (m_content.empty()) {
        throw base::Exception("GetEnum Fail Content is null !");
    }
    const engine::EnumInfo* type = GetEnumType();
    if (type == nullptr) {
        throw base::Exception("GetEnum Fail GetEnumType() is null !\u3000->" + m_enumType + "<-");
    }
    // The parse error alone names only the content, so it is wrapped with the stored type name and
    // the resolved full name, and its own text goes on the last line.
    try {
        return EnumValue{type, ParseEnum(*type, m_content)};
    } catch (const std::exception& error) {
        throw base::Exception("Enum Parse Fail! EnumType is ->" + m_enumType + "<-  GetEnumType() is ->" +
                              type->fullName() + "<- Content is ->" + m_content + "<-\n" + error.what());
    }
}

// Typed values are parsed and written again, so the text comes out in one form, and content that
// does not fit m_type throws here instead of being shown.
std::string SingleField::GetShowString() const
{
    switch (m_type) {
    case FieldType::Bool:
        return base::ToString(GetBool());
    case FieldType::Int:
        return base::ToString(GetInt(), Invariant());
    case FieldType::Float:
        return Format::FloatText(GetFloat());
    case FieldType::Vector2:
        return GetVector2().ToString();
    case FieldType::Vector3:
        return GetVector3().ToString();
    case FieldType::Color:
        return GetColor().ToString();
    case FieldType::Enum:
        return GetEnum().Name();
    // String, None and the array types land here and are never parsed, so they cannot fail.
    default:
        return m_content;
    }
}

} // namespace QX::Vantel::Config
