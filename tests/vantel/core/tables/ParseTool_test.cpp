/*
 * Covers ParseTool's lookups between type names, field types and cell types, and its conversion of
 * cell text to values and back. An array text is split at the bar for the outermost level and then
 * by the given separators, from outer to inner; ArrayObject2String joins it again with the same
 * list. Reader and writer must therefore be given equal separators, which the round-trip test
 * checks. Values that cannot be held become nothing, while text that cannot be parsed raises an
 * error.
 */
#include "vantel/core/tables/ParseTool.h"

#include "tests/vantel/core/TableFixture.h"
#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace QX::Vantel::testing {
namespace {

using Config::CellArray;
using Config::CellType;
using Config::CellValue;
using Config::EnumValue;
using Config::FieldType;
using engine::Color;
using engine::Vector2;

// The field types that stand for a value, which leaves out None because its lookups give nothing.
// A new field type has to be added here to be covered by the lookup test.
constexpr FieldType kValueTypes[] = {
    FieldType::String,     FieldType::Bool,      FieldType::Int,          FieldType::Float,       FieldType::Vector2,
    FieldType::Vector3,    FieldType::Color,     FieldType::Enum,         FieldType::StringArray, FieldType::IntArray,
    FieldType::FloatArray, FieldType::BoolArray, FieldType::Vector2Array, FieldType::Vector3Array};

TEST(ParseToolTest, TypeNames_ExactNamesOnly_MapToTheirFieldType)
{
    struct Case
    {
        const char* name;
        FieldType byName;       // String2FieldType
        FieldType bySimpleName; // GetFieldStringBySimpleTypeName
    };
    // The two lookups use different spellings and different fallbacks: "Int" is a field type name
    // and "int" a simple name. An unknown text such as "double" gives None from the first but
    // String from the second, so the second cannot be used to detect a bad name.
    const Case cases[] = {
        {"Int", FieldType::Int, FieldType::String},
        {"int", FieldType::None, FieldType::Int},
        {"int[]", FieldType::None, FieldType::IntArray},
        {"Vector3Array", FieldType::Vector3Array, FieldType::String},
        {"Vector3[]", FieldType::None, FieldType::Vector3Array},
        {"Enum", FieldType::Enum, FieldType::Enum},
        {"double", FieldType::None, FieldType::String},
        {"", FieldType::None, FieldType::String},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseTool::String2FieldType(c.name), c.byName);
        EXPECT_EQ(ParseTool::GetFieldStringBySimpleTypeName(c.name), c.bySimpleName);
    }
}

TEST(ParseToolTest, TypeLookups_EveryFieldType_AgreeWithEachOther)
{
    for (FieldType type : kValueTypes) {
        const std::optional<std::string> simple = ParseTool::GetSimpleTypeNameFieldValue(type);
        const std::optional<CellType> valueType = ParseTool::GetTypeFromFieldValue(type);
        // Stops the test here when a lookup is empty, since the lines below dereference both
        // results.
        ASSERT_TRUE(simple && valueType);
        SCOPED_TRACE(*simple);
        EXPECT_EQ(valueType->Name(), *simple);
        EXPECT_EQ(ParseTool::GetFieldStringBySimpleTypeName(*simple), type);
        // A field type may also be written as its number in text, and must then lead to the same
        // cell type as the direct lookup.
        EXPECT_EQ(ParseTool::GetTypeFromFieldString(std::to_string(static_cast<int>(type))), valueType);
    }
    // The second member of CellType counts array levels, so IntArray is Int with one level.
    EXPECT_EQ(ParseTool::GetTypeFromFieldString("IntArray"), (CellType{FieldType::Int, 1}));
    EXPECT_EQ(ParseTool::GetTypeFromFieldValue(FieldType::Vector2Array), (CellType{FieldType::Vector2, 1}));
    // Numbers outside the value types are refused just like unknown words; 0 and 15 lie directly
    // below and above the accepted range.
    for (const char* text : {"None", "0", "15", "-1", "abc", ""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseTool::GetTypeFromFieldString(text));
    }
    EXPECT_FALSE(ParseTool::GetTypeFromFieldValue(FieldType::None));
    EXPECT_FALSE(ParseTool::GetSimpleTypeNameFieldValue(FieldType::None));
}

TEST(ParseToolTest, DefaultTexts_ScalarTypes_ReadBackAsTheZeroValue)
{
    struct Case
    {
        FieldType type;
        const char* text;
        CellValue value;
    };
    // Not each default is a zero: a colour starts as opaque white. The empty enum text reads as no
    // value at all, while the empty int array text reads as an array of length 0.
    const Case cases[] = {
        {FieldType::Bool, "False", false},
        {FieldType::Int, "0", int32_t{0}},
        {FieldType::Float, "0", 0.0f},
        {FieldType::Vector2, "0,0", Vector2()},
        {FieldType::Vector3, "0,0,0", engine::Vector3()},
        {FieldType::Color, "1,1,1,1", Color::white()},
        {FieldType::String, "", ""},
        {FieldType::Enum, "", CellValue()},
        {FieldType::IntArray, "", CellArray(CellType{FieldType::Int, 0}, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(ParseTool::GetDefaultStringByFieldType(c.type), c.text);
        // Sends the default text through the reader, so a change to either one that breaks the
        // pair shows up here.
        EXPECT_EQ(ParseTool::String2SingleObject(c.type, c.text), c.value);
    }
    EXPECT_EQ(ParseTool::GetDefaultStringByFieldType(FieldType::None), "");
}

TEST(ParseToolTest, Object2SaveString_EachFieldType_WritesItsTextForm)
{
    RegisterTableTypes();
    const engine::EnumInfo* fruit = Config::TableEnumTypes::Find("Fruit");
    ASSERT_NE(fruit, nullptr);
    // Slot 1 is never set and holds nothing. The StringArray case expects it to be written as an
    // empty item between two bars.
    CellArray texts(CellType{FieldType::String, 0}, 3);
    (void)texts.TrySet(0, "a");
    (void)texts.TrySet(2, "b");
    struct Case
    {
        FieldType type;
        CellValue value;
        const char* text;
    };
    // The last two cases give empty text for different reasons: an absent value under a real type,
    // and a real value under None.
    const Case cases[] = {
        {FieldType::Color, Color(1, 0.5f, 0, 1), "1,0.5,0,1"},
        {FieldType::Vector2, Vector2(-1, 0.25f), "-1,0.25"},
        {FieldType::Int, int32_t{-7}, "-7"},
        {FieldType::Float, 0.1f, "0.1"},
        {FieldType::Bool, true, "True"},
        {FieldType::String, "x|y", "x|y"},
        {FieldType::Enum, EnumValue{fruit, 5}, "Pear"},
        {FieldType::IntArray, CellArray::From(std::vector<int32_t>{1, 2}), "1|2"},
        {FieldType::BoolArray, CellArray::From(std::vector<bool>{false, true}), "False|True"},
        {FieldType::Vector2Array, CellArray::From(std::vector<Vector2>{{1, 2}, {3, 4}}), "1,2|3,4"},
        {FieldType::StringArray, texts, "a||b"},
        {FieldType::Int, CellValue(), ""},
        {FieldType::None, int32_t{3}, ""},
    };
    // A writer that followed this culture would turn 0.1 into "0,1", and inside a vector that
    // comma could not be told from the one between parts.
    base::CultureScope commaDecimal(base::Culture::DeDE());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseTool::Object2SaveString(c.type, c.value), c.text);
    }
    // The value must already have the type the field names. An int is not widened to a vector, nor
    // a float array converted to an int array.
    EXPECT_THROW(ParseTool::Object2SaveString(FieldType::Vector2, int32_t{1}), base::InvalidCastException);
    EXPECT_THROW(ParseTool::Object2SaveString(FieldType::IntArray, CellArray::From(std::vector<float>{1})),
                 base::InvalidCastException);
}

TEST(ParseToolTest, String2SingleObject_EnumAndTypesWithoutAField_GiveNothing)
{
    // The text is a valid member name in the table enumeration used above, yet the result is
    // nothing: the field type alone does not say which enumeration to look in.
    EXPECT_FALSE(ParseTool::String2SingleObject(FieldType::Enum, "Pear").HasValue());
    EXPECT_FALSE(ParseTool::String2SingleObject(FieldType::None, "1").HasValue());
    // Two-level ints and colour arrays have no field type of their own, so they read as nothing
    // without an error. Float with one level does match FloatArray and is read.
    EXPECT_FALSE(ParseTool::String2SingleObject(CellType{FieldType::Int, 2}, "1").HasValue());
    EXPECT_FALSE(ParseTool::String2SingleObject(CellType{FieldType::Color, 1}, "1,1,1").HasValue());
    EXPECT_EQ(ParseTool::String2SingleObject(CellType{FieldType::Float, 1}, "1|2.5"),
              CellValue(CellArray::From(std::vector<float>{1, 2.5f})));
    EXPECT_THROW(ParseTool::String2SingleObject(FieldType::Int, "x"), base::FormatException);
}

TEST(ParseToolTest, String2Array_SeparatorPerLevel_ReadsNestedArrays)
{
    // One separator makes two levels, as the bar is implied for the outermost. "1,2|3,4" splits at
    // the bar into "1,2" and "3,4", then each at the comma.
    const std::vector<char16_t> comma{u','};
    const CellArray pairs = ParseTool::String2Array(FieldType::Int, "1,2|3,4", comma);
    EXPECT_EQ(pairs.Type(), (CellType{FieldType::Int, 2}));
    EXPECT_EQ(pairs.As<std::vector<int32_t>>(), (std::vector<std::vector<int32_t>>{{1, 2}, {3, 4}}));
    EXPECT_EQ(ParseTool::ArrayObject2String(pairs, comma), "1,2|3,4");

    // Separators run from outer to inner. "1;2,3|4" splits at the bar into "1;2,3" and "4", the
    // first at the comma into "1;2" and "3", and "1;2" at the semicolon into 1 and 2.
    const std::vector<char16_t> twoLevels{u',', u';'};
    const CellArray deep = ParseTool::String2Array(FieldType::Int, "1;2,3|4", twoLevels);
    EXPECT_EQ(deep.As<std::vector<std::vector<int32_t>>>(),
              (std::vector<std::vector<std::vector<int32_t>>>{{{1, 2}, {3}}, {{4}}}));

    // An element type that is an array adds the level its own reader splits.
    const CellArray ofArrays = ParseTool::String2Array(FieldType::IntArray, "1|2", {});
    // The bar yields "1" and "2", and the int array reader then makes a one-item array of each,
    // giving two levels without a separator.
    EXPECT_EQ(ofArrays.As<std::vector<int32_t>>(), (std::vector<std::vector<int32_t>>{{1}, {2}}));
}

TEST(ParseToolTest, String2Array_EmptyOrNullText_GivesAnEmptyOutermostArray)
{
    struct Case
    {
        const char* text;
        std::vector<char16_t> separators;
        CellType type;
    };
    // Even without items the array keeps its full type: one level for the bar plus one for each
    // separator, so a single comma gives Int with two levels.
    const Case cases[] = {
        {"NULL", {}, {FieldType::Int, 1}},
        {"null", {u','}, {FieldType::Int, 2}},
        {"", {u','}, {FieldType::Int, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CellArray array = ParseTool::String2Array(FieldType::Int, c.text, c.separators);
        EXPECT_EQ(array.Length(), 0u);
        EXPECT_EQ(array.Type(), c.type);
    }
}

TEST(ParseToolTest, String2Array_ItemsItCannotHoldOrParse_SkipOrFail)
{
    const CellArray enums = ParseTool::String2Array(FieldType::Enum, "Pear|Plum", {});
    ASSERT_EQ(enums.Length(), 2u) << "enumeration items read as nothing and keep their place";
    EXPECT_FALSE(enums[0].HasValue());
    EXPECT_THROW(ParseTool::String2Array(FieldType::Int, "1|x", {}), base::FormatException);
    // The element type is checked even when the text holds no items, so None fails on empty text
    // too.
    EXPECT_THROW(ParseTool::String2Array(FieldType::None, "", {}), base::ArgumentException);
}

TEST(ParseToolTest, ArrayObject2String_NothingOrItemsThatAreNothing_KeepTheirPlaces)
{
    // Null does not survive a round trip: it is written as the word "null", which String2Array
    // reads as an empty array.
    EXPECT_EQ(ParseTool::ArrayObject2String(nullptr, {}), "null");

    CellArray texts(CellType{FieldType::String, 0}, 3);
    (void)texts.TrySet(0, "a");
    (void)texts.TrySet(2, "b");
    const std::string written = ParseTool::ArrayObject2String(texts, {});
    // The unset slot and an empty string share the same text, so what was nothing comes back as
    // "".
    EXPECT_EQ(written, "a||b");
    EXPECT_EQ(ParseTool::String2Array(FieldType::String, written, {}).As<std::string>(),
              (std::vector<std::string>{"a", "", "b"}));

    const std::vector<char16_t> comma{u','};
    // Each item is itself an int array, so writing needs one separator for the inner level. The
    // middle row stays unset.
    CellArray rows(CellType{FieldType::Int, 1}, 3);
    (void)rows.TrySet(0, CellArray::From(std::vector<int32_t>{1, 2}));
    (void)rows.TrySet(2, CellArray::From(std::vector<int32_t>{3}));
    EXPECT_EQ(ParseTool::ArrayObject2String(rows, comma), "1,2||3");
    // The unset row still occupies its place between the bars, so the later row keeps its index.
    EXPECT_EQ(ParseTool::String2Array(FieldType::Int, "1,2||3", comma).Length(), 3u);

    EXPECT_THROW(ParseTool::ArrayObject2String(rows, {}), base::ArgumentException)
        << "nested deeper than its separators";
}

TEST(ParseToolTest, ArrayRoundTrip_ScalarTypes_ReadsBackTheSameArray)
{
    struct Case
    {
        FieldType type;
        const char* text;
        std::vector<char16_t> separators;
    };
    // Texts are in the form the writer produces, because the written text must equal the source;
    // "3.0" would come back as "3". Vectors use a semicolon between items since the comma already
    // separates their parts. "a,b|c,," keeps its two trailing empty items. The last separator is
    // one char16_t but three bytes in UTF-8, so splitting and joining cannot work byte by byte;
    // its literal is broken up because the hex escape would otherwise absorb the digit 2.
    const Case cases[] = {
        {FieldType::Int, "1,-2|3", {u','}},
        {FieldType::Float, "0.5|-1.25|3|1E-06", {}},
        {FieldType::Bool, "True|False", {}},
        {FieldType::String, "a,b|c,,", {u','}},
        {FieldType::Vector2, "1,2;3,4|5,6", {u';'}},
        {FieldType::Vector3, "1,2,3", {}},
        {FieldType::Color, "1,0.5,0,1|0,0,0,0", {}},
        {FieldType::Int,
         "1\xE3\x80\x81"
         "2|3",
         {u'\x3001'}},
    };
    base::CultureScope commaDecimal(base::Culture::DeDE());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CellArray read = ParseTool::String2Array(c.type, c.text, c.separators);
        const std::string written = ParseTool::ArrayObject2String(read, c.separators);
        EXPECT_EQ(written, c.text);
        // Equal text alone would not reveal a wrong type or nesting, so the arrays are compared as
        // well.
        EXPECT_EQ(ParseTool::String2Array(c.type, written, c.separators), read);
    }
}

} // namespace
} // namespace QX::Vantel::testing
