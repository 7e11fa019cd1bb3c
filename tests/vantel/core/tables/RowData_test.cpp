/*
 * Exercises the getters of one table row parsed from JSON. A typed getter finds the cell by column
 * name and reads it as the type it is named after; a missing column gives a default, while an
 * unreadable cell raises an error naming getter, column and row. GetArray instead takes the
 * element type and the separators from the owning table, so the same cell text can nest
 * differently once the table changes.
 */
#include "vantel/core/tables/RowData.h"

#include "tests/vantel/core/TableFixture.h"
#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QX::Vantel::testing {
namespace {

using Data::DataTable;
using Data::RowData;
using engine::Vector2;

// One row "r1" whose cells are good or bad texts for each getter.
constexpr const char* kGrid = R"({"$id": 0, "mColumnIDs": ["Int", "Float", "Bad", "Pairs", "Untyped"],
  "mColumnTypes": {"Int": "Int", "Float": "Float", "Bad": "Int", "Pairs": "Int", "Texts": "StringArray"},
  "mDatas": {"r1": {"mTable": {"$ref": 0}, "mDataKey": "r1", "mDatas": {
    "Int": " 12 ", "Float": "2.5", "Bad": "abc", "Pairs": "1,2|3,4", "Untyped": "1|2", "Texts": "a|b",
    "Vectors": "1,2|3", "Flags": "True|no", "Colour": "1,0,0"}}}})";

// SetUp runs before each test and parses the grid anew, so a test may change the table's
// separators without affecting the others.
class RowDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterTableTypes();
        table = DataTable::Analysis(Bytes(kGrid));
        row = table->Datas().At("r1");
    }

    // Supplies the column types and split separators that GetArray uses; one test alters it to
    // change the nesting.
    std::shared_ptr<DataTable> table;
    std::shared_ptr<RowData> row;
};

TEST_F(RowDataTest, Getters_MissingColumn_GiveTheDefaultWithoutAnError)
{
    const std::string missing = "Nope";
    EXPECT_EQ(row->GetInt(missing), 0);
    EXPECT_EQ(row->GetFloat(missing), 0.0f);
    EXPECT_FALSE(row->GetBool(missing));
    EXPECT_EQ(row->GetVector2(missing), Vector2());
    EXPECT_EQ(row->GetVector3(missing), engine::Vector3());
    // Unlike ParseTool's default colour text, which is white, a missing colour column has alpha 0.
    const engine::Color colour = row->GetColor(missing);
    EXPECT_EQ(colour.a, 0.0f) << "the zero colour, not white";
    // A missing list or string is reported as no value, so callers can tell it from an empty one.
    // Numbers, bools, vectors and colours give no such hint.
    EXPECT_FALSE(row->GetIntArray(missing));
    EXPECT_FALSE(row->GetFloatArray(missing));
    EXPECT_FALSE(row->GetBoolArray(missing));
    EXPECT_FALSE(row->GetVector2Array(missing));
    EXPECT_FALSE(row->GetVector3Array(missing));
    EXPECT_FALSE(row->GetStringArray(missing));
    EXPECT_FALSE(row->GetString(missing));
    EXPECT_FALSE(row->GetArray(missing));
    EXPECT_FALSE(row->GetArray<int32_t>(missing));
}

TEST_F(RowDataTest, Getters_ReadableCells_ReadInvariantOnAnyDevice)
{
    base::CultureScope commaDecimal(base::Culture::DeDE());
    EXPECT_EQ(row->GetInt("Int"), 12);
    EXPECT_FLOAT_EQ(row->GetFloat("Float"), 2.5f);
    EXPECT_EQ(row->GetStringArray("Texts"), (std::vector<std::string>{"a", "b"}));
    // This column has no declared type, which does not matter here because the getter itself picks
    // the reader. GetArray fails on the same cell.
    EXPECT_EQ(row->GetIntArray("Untyped"), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(row->GetColor("Colour"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(row->GetString("Int"), " 12 ") << "the text as stored";
}

TEST_F(RowDataTest, Getters_UnreadableCell_FailNamingGetterColumnRowAndCause)
{
    struct Case
    {
        const char* column;
        std::function<void(const RowData&)> read;
        std::string start; // everything before the underlying error's text
    };
    // The prefixes are matched character by character, including their uneven spacing, and some
    // leave out the cell content. GetVector2Array reports itself as GetVector2, and GetArray as
    // GetStringArray2. In "1,2|3" the first item reads and the second has too few parts, so the
    // vector reader's message names 3 and not the whole cell.
    const Case cases[] = {
        {"Bad", [](const RowData& r) { (void)r.GetInt("Bad"); },
         "SingleData GetInt Error <- key : ->Bad<-  singleDataName : ->r1<- content: ->abc<- \n"},
        {"Bad", [](const RowData& r) { (void)r.GetIntArray("Bad"); },
         "SingleData GetIntArray Error <- key : ->Bad<-  singleDataName : ->r1<- content: ->abc<- \n"},
        {"Bad", [](const RowData& r) { (void)r.GetFloat("Bad"); },
         "SingleData GetFloat Error :-><- key :->Bad<-  singleDataName : ->r1<- \n"},
        {"Flags", [](const RowData& r) { (void)r.GetBool("Flags"); },
         "SingleData GetBool Error TableName is :-><- key->Flags<-  singleDataName : ->r1<- content: ->True|no<- \n"},
        {"Flags", [](const RowData& r) { (void)r.GetBoolArray("Flags"); },
         "SingleData GetBoolArray Error :-><- key :->Flags<-  singleDataName : ->r1<- \n"},
        {"Vectors", [](const RowData& r) { (void)r.GetVector2Array("Vectors"); },
         "SingleData GetVector2 Error :-><- key->Vectors<-  singleDataName : ->r1<- \n"
         "ParseVector2: Don't convert value to Vector2 value:3\n"},
        {"Vectors", [](const RowData& r) { (void)r.GetVector3("Vectors"); },
         "SingleData GetVector3 Error :-><- key->Vectors<-  singleDataName : ->r1<- \n"},
        {"Bad", [](const RowData& r) { (void)r.GetArray("Bad"); },
         "SingleData GetStringArray2 Error :-><- key->Bad<-  singleDataName : ->r1<- \n"},
        {"Untyped", [](const RowData& r) { (void)r.GetArray("Untyped"); },
         "SingleData GetStringArray2 Error :-><- key->Untyped<-  singleDataName : ->r1<- \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        try {
            c.read(*row);
            ADD_FAILURE() << "no error";
        } catch (const base::Exception& error) {
            // Catches the base exception type, so the cases pin the message and not the exact
            // class that is thrown.
            const std::string message = error.what();
            EXPECT_EQ(message.substr(0, c.start.size()), c.start);
            EXPECT_GT(message.size(), c.start.size()) << "the underlying error follows";
        }
    }
}

TEST_F(RowDataTest, GetArray_ColumnSeparators_DecideTheNesting)
{
    // A column without declared separators gives an empty list, not an error, and its text is then
    // split at the bar only.
    EXPECT_EQ(table->GetArraySplitFormat("Pairs"), std::vector<char16_t>());
    EXPECT_THROW((void)row->GetArray("Pairs"), base::Exception) << "one level: 1,2 is not an int";

    // Set after the row was loaded and already read once: the next GetArray must see the new
    // separator. With it, "1,2|3,4" becomes two pairs.
    table->mArraySplitFormat.Set("Pairs", std::vector<char16_t>{u','});
    EXPECT_EQ(row->GetArray<std::vector<int32_t>>("Pairs"), (std::vector<std::vector<int32_t>>{{1, 2}, {3, 4}}));
    // An array column's own reader splits each item again.
    EXPECT_EQ(row->GetArray<std::vector<std::string>>("Texts"), (std::vector<std::vector<std::string>>{{"a"}, {"b"}}));
}

TEST_F(RowDataTest, GetArrayOfT_AnotherItemType_Fails)
{
    // A cell without a bar is an array of one item.
    EXPECT_EQ(row->GetArray<int32_t>("Int"), (std::vector<int32_t>{12}));
    // The requested type must match the column's declared type; an int column is not converted to
    // float.
    EXPECT_THROW((void)row->GetArray<float>("Int"), base::InvalidCastException);
}

TEST_F(RowDataTest, ToString_CellsInWrittenOrder)
{
    // Built by hand with B added before A, so sorted output would fail the comparison. The value
    // "x y" is printed without quotes.
    auto small = std::make_shared<RowData>("k", table);
    small->Datas().Add("B", "2");
    small->Datas().Add("A", "x y");
    EXPECT_EQ(small->ToString(), "{[B : 2][A : x y]}");
    EXPECT_EQ(RowData(table).ToString(), "{}");
}

} // namespace
} // namespace QX::Vantel::testing
