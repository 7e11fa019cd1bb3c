/*
 * Covers a field that stores its value as a type plus text, with an enumeration name where one is
 * needed. Value constructors write the text in invariant form, and the getters parse it again on
 * demand, so bad content goes unnoticed until it is read or shown. Enumeration fields take an
 * extra step: their type name must resolve to an enumeration registered for tables before a member
 * can be found.
 */
#include "vantel/core/tables/SingleField.h"

#include "tests/vantel/core/TableFixture.h"
#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/EnumInfo.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace QX::Vantel::testing {
namespace {

using Config::FieldType;
using Config::SingleField;

class SingleFieldTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterTableTypes(); }

    // Builds a field from raw text, which lets the getters meet content that the value
    // constructors would not write, such as " 42 " or "abc".
    static SingleField Field(FieldType type, std::string content, std::string enumType = {})
    {
        return SingleField(type, std::move(content), std::move(enumType));
    }
};

TEST_F(SingleFieldTest, Constructors_EachValue_StoreItsTypeAndInvariantText)
{
    struct Case
    {
        const char* name;
        SingleField field;
        FieldType type;
        const char* content;
    };
    // Has to come before the cases, because the text is written while each field is constructed.
    // Opened later, the scope would test nothing.
    base::CultureScope commaDecimal(base::Culture::DeDE());
    const Case cases[] = {
        {"none", SingleField(), FieldType::String, ""},
        {"text", SingleField("a|b"), FieldType::String, "a|b"},
        {"int", SingleField(int32_t{-3}), FieldType::Int, "-3"},
        {"float", SingleField(3.5f), FieldType::Float, "3.5"},
        {"bool", SingleField(false), FieldType::Bool, "False"},
        {"vector2", SingleField(engine::Vector2(1, 2.5f)), FieldType::Vector2, "1,2.5"},
        {"vector3", SingleField(engine::Vector3(1, 2, 3)), FieldType::Vector3, "1,2,3"},
        {"colour", SingleField(engine::Color(1, 0, 0)), FieldType::Color, "1,0,0,1"},
        {"texts", SingleField(std::vector<std::string>{"a", "b"}), FieldType::StringArray, "a|b"},
        {"enum", SingleField(Fruit::Pear), FieldType::Enum, "Pear"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.field.m_type, c.type);
        EXPECT_EQ(c.field.m_content, c.content);
    }
    EXPECT_EQ(SingleField(Fruit::Plum).m_enumType, "Fruit") << "the type's name without namespace";
    // The text written under the comma-decimal culture must also be read back under it.
    EXPECT_FLOAT_EQ(SingleField(3.5f).GetFloat(), 3.5f);
}

TEST_F(SingleFieldTest, ConstructorWithoutContent_FillsTheTypesDefault)
{
    struct Case
    {
        FieldType type;
        const char* enumType;
        const char* content;
    };
    // Passing no content is what asks for the default; an empty string would be content. An
    // enumeration gets a member name, unlike the empty text ParseTool gives for the bare Enum
    // type.
    const Case cases[] = {
        {FieldType::Bool, "", "False"},  {FieldType::Int, "", "0"},         {FieldType::Float, "", "0"},
        {FieldType::Vector2, "", "0,0"}, {FieldType::Vector3, "", "0,0,0"}, {FieldType::Color, "", "1,1,1,1"},
        {FieldType::String, "", ""},     {FieldType::IntArray, "", ""},     {FieldType::Enum, "Fruit", "Apple"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(SingleField(c.type, std::nullopt, c.enumType).m_content, c.content);
    }
}

TEST_F(SingleFieldTest, EnumWithoutTypeName_FailsAndOnlyTableEnumerationsResolve)
{
    // Uses try and catch instead of EXPECT_THROW because the exact message matters too.
    try {
        SingleField(FieldType::Enum, std::nullopt, "");
        ADD_FAILURE() << "no error";
    } catch (const base::Exception& error) {
        EXPECT_STREQ(error.what(), "EnumType is Null! ");
    }
    // Known to the registry, but not registered for tables.
    ASSERT_NE(engine::TypeRegistry::Main().FindEnum("Tests.Tables.Hidden"), nullptr);
    // Without content the constructor needs the enumeration to find a default, so an unresolvable
    // name fails at once. With content, as in the "Pear" field below, construction succeeds and
    // GetEnumType returns null.
    EXPECT_THROW(SingleField(FieldType::Enum, std::nullopt, "Hidden"), base::InvalidOperationException);
    EXPECT_THROW(SingleField{Hidden::Secret}, base::InvalidOperationException);
    EXPECT_EQ(Field(FieldType::Enum, "Pear", "Hidden").GetEnumType(), nullptr);
    // The name with its namespace resolves as well, although the value constructor stores only the
    // short one.
    EXPECT_EQ(Field(FieldType::Enum, "Pear", "Tests.Tables.Fruit").GetEnumType(),
              engine::TypeRegistry::Main().FindEnum(typeid(Fruit)));
}

TEST_F(SingleFieldTest, GetEnum_NameOrNumber_GivesTheValue)
{
    EXPECT_EQ(Field(FieldType::Enum, "Pear", "Fruit").GetEnum().value, 5);
    // Numeric text is accepted and turned back into the member it belongs to: 6 is Plum.
    EXPECT_EQ(Field(FieldType::Enum, "6", "Fruit").GetEnum().Name(), "Plum");
}

TEST_F(SingleFieldTest, GetEnum_Failures_CarryTheirTexts)
{
    struct Case
    {
        const char* content;
        const char* enumType;
        std::string message;
    };
    // An unknown name and one not registered for tables give the same text, so the message does
    // not tell them apart. Member names are case-sensitive: "pear" does not find Pear. The
    // messages contain the wide space U+3000, which an edit can easily lose.
    const Case cases[] = {
        {"", "Fruit", "GetEnum Fail Content is null !"},
        {"Pear", "Nope", "GetEnum Fail GetEnumType() is null !\u3000->Nope<-"},
        {"Secret", "Hidden", "GetEnum Fail GetEnumType() is null !\u3000->Hidden<-"},
        {"pear", "Fruit",
         "Enum Parse Fail! EnumType is ->Fruit<-  GetEnumType() is ->Tests.Tables.Fruit<- Content is ->pear<-\n"
         "Requested value 'pear' was not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        try {
            (void)Field(FieldType::Enum, c.content, c.enumType).GetEnum();
            ADD_FAILURE() << "no error";
        } catch (const base::Exception& error) {
            // Compares the whole message, including the appended cause, not just its beginning.
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST_F(SingleFieldTest, Getters_ReadTheContentInvariantAndPassParseErrorsOn)
{
    base::CultureScope commaDecimal(base::Culture::DeDE());
    EXPECT_EQ(Field(FieldType::Int, " 42 ").GetInt(), 42);
    EXPECT_FLOAT_EQ(Field(FieldType::Float, "2.5").GetFloat(), 2.5f);
    EXPECT_TRUE(Field(FieldType::Bool, " TRUE ").GetBool());
    EXPECT_EQ(Field(FieldType::StringArray, "a||b").GetStringArray(), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Field(FieldType::Color, "0,1,0").GetColor(), engine::Color(0, 1, 0, 1));
    // Parse errors arrive unchanged, without the getter and column prefix that RowData adds.
    EXPECT_THROW((void)Field(FieldType::Int, "abc").GetInt(), base::FormatException);
    // Only the words for true and false are read; numeric text is not a bool.
    EXPECT_THROW((void)Field(FieldType::Bool, "1").GetBool(), base::FormatException);
    EXPECT_THROW((void)Field(FieldType::Vector3, "1,2").GetVector3(), base::FormatException);
}

TEST_F(SingleFieldTest, GetShowString_EachType_ShowsTheParsedValue)
{
    struct Case
    {
        FieldType type;
        const char* content;
        const char* enumType;
        const char* shown;
    };
    // The shown text comes from the parsed value, so "007" as an int loses its zeros but stays as
    // it is in a string. Vectors appear with two decimals and colours with three, in a display
    // form that is not the comma-separated save form.
    const Case cases[] = {
        {FieldType::Int, "007", "", "7"},
        {FieldType::Float, "2.50", "", "2.5"},
        {FieldType::Bool, "true", "", "True"},
        {FieldType::Vector2, "1,2", "", "(1.00, 2.00)"},
        {FieldType::Color, "1,0,0", "", "RGBA(1.000, 0.000, 0.000, 1.000)"},
        {FieldType::Enum, "6", "Fruit", "Plum"},
        {FieldType::StringArray, "a|b", "", "a|b"},
        {FieldType::String, "007", "", "007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(Field(c.type, c.content, c.enumType).GetShowString(), c.shown);
    }
    // Showing a field parses it, so a caller that lists fields must expect an error from
    // unreadable content.
    EXPECT_THROW((void)Field(FieldType::Int, "x").GetShowString(), base::FormatException);
}

} // namespace
} // namespace QX::Vantel::testing
