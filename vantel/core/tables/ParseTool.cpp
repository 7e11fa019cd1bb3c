/*
 * Maps field types to value types and names, and converts cell values to and from text. Reading a
 * single value picks a Format reader by FieldType; reading an array builds a list of separators
 * and recurses through ReadLevel, one separator per level, until the last level reads single
 * values. Writing mirrors this through WriteLevel, with ValueText giving the text of each scalar.
 * GetTypeFromFieldValue is the central mapping: the name lookups and the reverse lookup
 * FieldTypeOf are all derived from it, so a new field type has to be added there first. No state
 * is kept between calls.
 */
#include "vantel/core/tables/ParseTool.h"

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/NumberParse.h"
#include "platform/base/Text.h"
#include "platform/base/Utf16.h"
#include "vantel/core/tables/Format.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

using QX::Vantel::Format;
using QX::Vantel::Config::CellArray;
using QX::Vantel::Config::CellType;
using QX::Vantel::Config::CellValue;
using QX::Vantel::Config::EnumValue;
using QX::Vantel::Config::FieldType;

namespace {

// Bounds the loops over field types and sizes the name table, so it has to stay the highest number
// in the enumeration. A type added after Vector3Array would otherwise never be found by name.
constexpr int32_t kLastFieldType = static_cast<int32_t>(FieldType::Vector3Array);

// The position of a name is its FieldType number, so "IntArray" stands at index 10. Too few names
// would still compile and leave null pointers at the end, which the comparison in String2FieldType
// cannot take.
constexpr std::array<const char*, kLastFieldType + 1> kFieldTypeNames = {
    "None", "String",      "Bool",     "Int",        "Float",     "Vector2",      "Vector3",     "Color",
    "Enum", "StringArray", "IntArray", "FloatArray", "BoolArray", "Vector2Array", "Vector3Array"};

// Every FieldType but None, in number order.
std::vector<FieldType> ValueFieldTypes()
{
    std::vector<FieldType> types;
    for (int32_t number = 1; number <= kLastFieldType; ++number) {
        types.push_back(static_cast<FieldType>(number));
    }
    return types;
}

// The FieldType of a value type; None when it has none.
FieldType FieldTypeOf(CellType type)
{
    // Inverts GetTypeFromFieldValue by trying each field type in turn: int[] gives IntArray. Types
    // that no field type maps to, such as int[][] or an array of colours, end in None.
    for (FieldType field : ValueFieldTypes()) {
        if (ParseTool::GetTypeFromFieldValue(field) == type) {
            return field;
        }
    }
    return FieldType::None;
}

// The separators of each level: '|' and then the extra ones.
std::vector<char16_t> Levels(std::span<const char16_t> arraySplitFormat)
{
    // The list always has at least one entry, so level 0 is valid even without extra separators.
    // An extra ',' gives the levels '|' and ','.
    std::vector<char16_t> levels{static_cast<char16_t>(Format::ArraySplitFormat)};
    levels.insert(levels.end(), arraySplitFormat.begin(), arraySplitFormat.end());
    return levels;
}

std::string SeparatorText(char16_t separator)
{
    // Separators are UTF-16 units while the texts are UTF-8, so one separator outside ASCII
    // becomes several bytes. Appending it as a plain char would corrupt the text.
    std::string text;
    base::Text::AppendUtf8(text, separator);
    return text;
}

const CellArray& ArrayOfType(const CellValue& obj, FieldType fieldType)
{
    const CellArray& array = obj.Get<CellArray>();
    // The match is exact: an int[] offered as FloatArray throws and is not converted. The
    // dereference relies on callers passing array field types only, since None has no value type.
    if (!(array.Type() == *ParseTool::GetTypeFromFieldValue(fieldType))) {
        throw base::InvalidCastException("Unable to write an array of " + array.ItemType().Name() + " as " +
                                         *ParseTool::GetSimpleTypeNameFieldValue(fieldType) + ".");
    }
    return array;
}

std::string JoinItems(const CellArray& array)
{
    std::string text;
    for (std::size_t index = 0; index < array.Length(); ++index) {
        // The separator goes before every item but the first, so an item that is nothing keeps its
        // place: 1, nothing, 3 becomes "1||3".
        if (index > 0) {
            text += Format::ArraySplitFormat;
        }
        text += ParseTool::ValueText(array[index]);
    }
    return text;
}

// Splits the text at this level's separator and either recurses into each piece or, at the last
// level, reads it as elementType. With the levels '|' and ',' and the element type int, "1,2|3,4"
// splits into "1,2" and "3,4" here, and the calls for level 1 read the numbers.
CellArray ReadLevel(std::string_view text, std::size_t level, CellType elementType, const std::vector<char16_t>& levels)
{
    // An empty piece on an inner level becomes an empty array, not an array of one empty item: in
    // "1,2||3" the middle int[] has length 0.
    const std::vector<std::string> items =
        text.empty() ? std::vector<std::string>() : base::Text::Split(text, levels[level]);
    // Each level still to come adds one rank to the item type. For int with two levels this is 1
    // at level 0, so the outer array holds int[] items, and 0 at level 1, where the items are
    // plain int.
    const int32_t depthBelow = static_cast<int32_t>(levels.size() - level - 1);
    CellArray array(CellType{elementType.element, elementType.rank + depthBelow}, items.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        // Last-level items go through the single-value readers, so an empty number counts as 0
        // here: "1||3" gives 1, 0, 3, whereas Format::ToIntArray rejects that text.
        CellValue item = level + 1 < levels.size() ? CellValue(ReadLevel(items[index], level + 1, elementType, levels))
                                                   : ParseTool::String2SingleObject(elementType, items[index]);
        // An item of another type is skipped and keeps its default.
        (void)array.TrySet(index, std::move(item));
    }
    return array;
}

std::string WriteLevel(const CellArray& array, std::size_t level, const std::vector<char16_t>& levels)
{
    const std::string separator = SeparatorText(levels[level]);
    std::string text;
    for (std::size_t index = 0; index < array.Length(); ++index) {
        if (index > 0) {
            text += separator;
        }
        const CellValue& item = array[index];
        // The stored item decides whether to go deeper, not the number of separators. An array
        // shallower than its separators is therefore accepted and leaves the later ones unused.
        if (const CellArray* inner = item.TryGet<CellArray>()) {
            // Checked before recursing because the next call indexes levels with level + 1. An
            // int[][] with '|' alone throws at its first inner array.
            if (level + 1 >= levels.size()) {
                throw base::ArgumentException("The array is nested deeper than its separators.", "arraySplitFormat");
            }
            text += WriteLevel(*inner, level + 1, levels);
        } else {
            text += ParseTool::ValueText(item);
        }
    }
    return text;
}

} // namespace

FieldType ParseTool::String2FieldType(std::string_view value)
{
    // The text "None" matches at number 0 and returns the same result as an unknown text, so
    // callers cannot tell the two apart.
    for (int32_t number = 0; number <= kLastFieldType; ++number) {
        if (value == kFieldTypeNames[static_cast<std::size_t>(number)]) {
            return static_cast<FieldType>(number);
        }
    }
    return FieldType::None;
}

// Scalars keep their own type with rank 0; array types become their element type with rank 1, so
// IntArray is Int with rank 1. The default branch also takes numbers outside the enumeration,
// which GetTypeFromFieldString may cast and pass in.
std::optional<CellType> ParseTool::GetTypeFromFieldValue(FieldType fieldValueType)
{
    switch (fieldValueType) {
    case FieldType::String:
    case FieldType::Bool:
    case FieldType::Int:
    case FieldType::Float:
    case FieldType::Vector2:
    case FieldType::Vector3:
    case FieldType::Color:
    case FieldType::Enum:
        return CellType{fieldValueType, 0};
    case FieldType::StringArray:
        return CellType{FieldType::String, 1};
    case FieldType::IntArray:
        return CellType{FieldType::Int, 1};
    case FieldType::FloatArray:
        return CellType{FieldType::Float, 1};
    case FieldType::BoolArray:
        return CellType{FieldType::Bool, 1};
    case FieldType::Vector2Array:
        return CellType{FieldType::Vector2, 1};
    case FieldType::Vector3Array:
        return CellType{FieldType::Vector3, 1};
    default:
        return std::nullopt;
    }
}

std::optional<CellType> ParseTool::GetTypeFromFieldString(std::string_view fieldValueType)
{
    // The name is tried before the number, so "IntArray" and "10" both give int[]. A number needs
    // no range check here: "0" and "99" both reach the mapping's default branch and give nothing.
    const FieldType named = String2FieldType(fieldValueType);
    if (named != FieldType::None) {
        return GetTypeFromFieldValue(named);
    }
    int32_t number = 0;
    if (base::TryParseInt32(fieldValueType, number, base::Culture::Invariant())) {
        return GetTypeFromFieldValue(static_cast<FieldType>(number));
    }
    return std::nullopt;
}

std::optional<std::string> ParseTool::GetSimpleTypeNameFieldValue(FieldType fieldValueType)
{
    const std::optional<CellType> type = GetTypeFromFieldValue(fieldValueType);
    return type ? std::optional<std::string>(type->Name()) : std::nullopt;
}

FieldType ParseTool::GetFieldStringBySimpleTypeName(std::string_view name)
{
    // Compares against the names derived from the value types, so "int[]" finds IntArray. Since
    // the fallback is String, an unknown name such as "double" looks the same to the caller as
    // "string".
    for (FieldType field : ValueFieldTypes()) {
        if (GetSimpleTypeNameFieldValue(field) == name) {
            return field;
        }
    }
    return FieldType::String;
}

std::string ParseTool::GetDefaultStringByFieldType(FieldType type)
{
    // These texts have to be readable by String2SingleObject. Bool, vectors and colours need one
    // spelled out because their readers reject an empty text; strings and arrays take the empty
    // text as an empty value.
    switch (type) {
    case FieldType::Bool:
        return "False";
    case FieldType::Int:
    case FieldType::Float:
        return "0";
    case FieldType::Vector2:
        return "0,0";
    case FieldType::Vector3:
        return "0,0,0";
    case FieldType::Color:
        return "1,1,1,1";
    default:
        return "";
    }
}

CellValue ParseTool::String2SingleObject(FieldType type, std::string_view value)
{
    switch (type) {
    case FieldType::Int:
        return Format::ToInt(value);
    case FieldType::Float:
        return Format::ToFloat(value);
    case FieldType::Bool:
        return Format::ToBool(value);
    case FieldType::Color:
        return Format::ToColor(value);
    case FieldType::String:
        return std::string(value);
    case FieldType::Vector2:
        return Format::ToVector2(value);
    case FieldType::Vector3:
        return Format::ToVector3(value);
    case FieldType::IntArray:
        return CellArray::From(Format::ToIntArray(value));
    case FieldType::Vector3Array:
        return CellArray::From(Format::ToVector3Array(value));
    case FieldType::Vector2Array:
        return CellArray::From(Format::ToVector2Array(value));
    case FieldType::StringArray:
        return CellArray::From(Format::ToStringArray(value));
    case FieldType::FloatArray:
        return CellArray::From(Format::ToFloatArray(value));
    case FieldType::BoolArray:
        return CellArray::From(Format::ToBoolArray(value));
    default:
        return {};
    }
}

CellValue ParseTool::String2SingleObject(CellType type, std::string_view value)
{
    // A value type without a field type becomes None, so int[] is read as IntArray but int[][]
    // gives an empty value and no error.
    return String2SingleObject(FieldTypeOf(type), value);
}

std::string ParseTool::Object2SaveString(FieldType fieldType, const CellValue& obj)
{
    // Has to come before the switch, because the typed Get calls below throw when the value is of
    // another type.
    if (!obj.HasValue()) {
        return "";
    }
    switch (fieldType) {
    case FieldType::Vector2:
        return Format::ToSaveString(obj.Get<engine::Vector2>());
    case FieldType::Vector3:
        return Format::ToSaveString(obj.Get<engine::Vector3>());
    case FieldType::Color:
        return Format::ToSaveString(obj.Get<engine::Color>());
    case FieldType::StringArray:
    case FieldType::IntArray:
    case FieldType::FloatArray:
    case FieldType::BoolArray:
    case FieldType::Vector2Array:
    case FieldType::Vector3Array:
        return JoinItems(ArrayOfType(obj, fieldType));
    case FieldType::String:
    case FieldType::Bool:
    case FieldType::Int:
    case FieldType::Float:
    case FieldType::Enum:
        // Scalars are written by what the value holds, not by fieldType: a float passed as Int
        // gets its float text. An array passed here throws in ValueText.
        return ValueText(obj);
    default:
        return "";
    }
}

CellArray ParseTool::String2Array(FieldType fieldValueType, std::string_view value,
                                  std::span<const char16_t> arraySplitFormat)
{
    const std::optional<CellType> type = GetTypeFromFieldValue(fieldValueType);
    if (!type) {
        throw base::ArgumentNullException("elementType");
    }
    // An array field type keeps its own rank under the separators: IntArray with no extra
    // separator reads "1|2" as {{1}, {2}}, an int[][].
    return String2Array(*type, value, arraySplitFormat);
}

CellArray ParseTool::String2Array(CellType type, std::string_view value, std::span<const char16_t> arraySplitFormat)
{
    if (type.element == FieldType::None) {
        throw base::ArgumentNullException("elementType");
    }
    const std::vector<char16_t> levels = Levels(arraySplitFormat);
    if (value.empty() || base::Text::EqualsIgnoreCase(value, "null")) {
        // The empty array gets the same item type as a filled one would: int with two levels has
        // rank 0 + 2 - 1 = 1, so the result is an int[][] of length 0. A null array saved as
        // "null" thus reads back as empty, not as null.
        return CellArray(CellType{type.element, type.rank + static_cast<int32_t>(levels.size()) - 1}, 0);
    }
    return ReadLevel(value, 0, type, levels);
}

std::string ParseTool::ArrayObject2String(const CellArray* value, std::span<const char16_t> arraySplitFormat)
{
    if (value == nullptr) {
        return "null";
    }
    return WriteLevel(*value, 0, Levels(arraySplitFormat));
}

std::string ParseTool::ValueText(const CellValue& value)
{
    return std::visit(
        [](const auto& item) -> std::string {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return item;
            } else if constexpr (std::is_same_v<T, bool>) {
                return base::ToString(item);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                return base::ToString(item, base::Culture::Invariant());
            } else if constexpr (std::is_same_v<T, float>) {
                return Format::FloatText(item);
            } else if constexpr (std::is_same_v<T, EnumValue>) {
                return item.Name();
            } else if constexpr (std::is_same_v<T, CellArray>) {
                throw base::InvalidCastException("An array has no single text.");
            } else {
                // Takes the alternatives not named above, the vectors and the colour, by overload.
                // A new alternative in the variant lands here too unless it gets its own branch.
                return Format::ToSaveString(item);
            }
        },
        value.storage());
}
