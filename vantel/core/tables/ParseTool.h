#pragma once
// Cell texts read and written by FieldType, arrays nested to any depth included. A nested array uses one
// separator per level: '|' at the outermost level, then the extra separators a column gives, in order, so
// with the extra ',' the text "1,2|3,4" is the int[][] {{1, 2}, {3, 4}}.

#include "vantel/core/tables/CellArray.h"
#include "vantel/core/tables/CellType.h"
#include "vantel/core/tables/CellValue.h"
#include "vantel/core/tables/FieldType.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

class ParseTool
{
public:
    using FieldType = QX::Vantel::Config::FieldType;
    using CellType = QX::Vantel::Config::CellType;
    using CellValue = QX::Vantel::Config::CellValue;
    using CellArray = QX::Vantel::Config::CellArray;

    // The FieldType whose name is value exactly ("Int", not "int"); None for any other text.
    static FieldType String2FieldType(std::string_view value);
    // The value type of a FieldType (IntArray is int[]); nothing for None.
    static std::optional<CellType> GetTypeFromFieldValue(FieldType fieldValueType);
    // The same for a FieldType given by its name or its number; nothing when the text is neither.
    static std::optional<CellType> GetTypeFromFieldString(std::string_view fieldValueType);
    // "string", "bool", "int", "float", "Vector2", "Vector3", "Color", "Enum", "string[]" ... "Vector3[]";
    // nothing for None.
    static std::optional<std::string> GetSimpleTypeNameFieldValue(FieldType fieldValueType);
    // The FieldType of a simple type name; String for an empty text and for any other name.
    static FieldType GetFieldStringBySimpleTypeName(std::string_view name);
    // The text a new value of the type holds: "False", "0", "0,0", "0,0,0", "1,1,1,1" or empty.
    static std::string GetDefaultStringByFieldType(FieldType type);

    // One value read from text by the readers of Format; nothing for Enum, None and value types without a
    // FieldType. Parse errors pass on.
    static CellValue String2SingleObject(FieldType type, std::string_view value);
    static CellValue String2SingleObject(CellType type, std::string_view value);
    // The text form of one value of fieldType; empty for nothing and for None. Throws InvalidCastException
    // when a vector, colour or array type is given a value of another type.
    static std::string Object2SaveString(FieldType fieldType, const CellValue& obj);

    // The array of items of the element type read from text with '|' and then the extra separators, one
    // level per separator; an empty, missing or "null" (any case) text gives an empty array. An element type
    // that is itself an array adds one level. Items the array cannot hold are skipped and keep their default.
    // Throws ArgumentException for the element type None; parse errors pass on.
    static CellArray String2Array(FieldType fieldValueType, std::string_view value,
                                  std::span<const char16_t> arraySplitFormat);
    static CellArray String2Array(CellType type, std::string_view value, std::span<const char16_t> arraySplitFormat);
    // The text of an array with '|' and then the extra separators; "null" for nothing (a null value). An item
    // that is nothing writes an empty item, so its place is kept. Throws ArgumentException for an array nested
    // deeper than its separators.
    static std::string ArrayObject2String(const CellArray* value, std::span<const char16_t> arraySplitFormat);
    static std::string ArrayObject2String(const CellArray& value, std::span<const char16_t> arraySplitFormat)
    {
        return ArrayObject2String(&value, arraySplitFormat);
    }

    // The text of one scalar as arrays write it: vectors and colours by Format::ToSaveString, booleans
    // "True"/"False", floats in the general format, enumeration values by name, nothing as empty. Throws
    // InvalidCastException for an array.
    static std::string ValueText(const CellValue& value);
};
