/*
 * Covers data tables from JSON text or file to finished records. Analysis builds a table whose
 * rows refer back to it, and refuses text that does not fit with an error naming the fault. Later
 * tests change a parsed table by adding, removing and appending rows, where the list of row ids
 * and the map of rows must stay in step and in order. The rest fill default values from a line of
 * texts and turn rows into records. Row order matters throughout, so the sample lists b before a.
 */
#include "vantel/core/tables/DataTable.h"

#include "tests/vantel/core/TableFixture.h"
#include "platform/base/Exceptions.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace QX::Vantel::testing {
namespace {

using Config::FieldType;
using Data::DataTable;
using Data::RowData;

// Two rows written in the order b, a; row a leaves its type out and holds a null cell.
constexpr const char* kItems = R"({"$id": 0, "$type": "QX.Vantel.Data.DataTable", "mTableName": "Items",
  "mRowIDs": ["b", "a"], "mColumnIDs": ["Name", "Price", "Tags"],
  "mColumnTypes": {"Name": "String", "Price": 3, "Tags": "StringArray"},
  "mNotes": {"Price": "in gold"},
  "mDatas": {
    "b": {"$id": 1, "$type": "QX.Vantel.Data.RowData", "mTable": {"$ref": 0},
          "mDatas": {"Name": "Pear", "Price": "12"}, "mDataKey": "b"},
    "a": {"$id": 2, "mTable": {"$ref": 0}, "mDatas": {"Price": "3", "Name": "Apple", "Tags": null}, "mDataKey": "a"}}})";

// Collects the keys in the map's own iteration order without sorting, so that comparisons check
// order as well as content.
std::vector<std::string> Keys(const DataTable::RowMap& rows)
{
    std::vector<std::string> keys;
    for (const auto& [key, row] : rows) {
        keys.push_back(key);
    }
    return keys;
}

std::vector<std::string> Columns(const RowData& row)
{
    std::vector<std::string> columns;
    for (const auto& [column, text] : row.Datas()) {
        columns.push_back(column);
    }
    return columns;
}

// A sample record that copies the cells it wants out of a row. The starting price of -1 differs
// from both sample prices, so a record that was never filled would be noticed.
struct Item : Data::IDataSource
{
    std::string name;
    int32_t price = -1;
    void InitData(const RowData& data) override
    {
        // GetString gives an optional, so a row without the column would yield "?" here.
        name = data.GetString("Name").value_or("?");
        price = data.GetInt("Price");
    }
};

class DataTableTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterTableTypes(); }

    // Each call parses the text afresh, so a test may change its table without affecting another.
    static std::shared_ptr<DataTable> Items() { return DataTable::Analysis(Bytes(kItems)); }
    static std::shared_ptr<RowData> Row(const std::string& key, const std::shared_ptr<DataTable>& table,
                                        const std::string& name)
    {
        // The row is told its key and table here, but the tests still pass it to AddData to enter
        // it in a table.
        auto row = std::make_shared<RowData>(key, table);
        row->Datas().Add("Name", name);
        return row;
    }
};

TEST_F(DataTableTest, Analysis_SerializerForm_ReadsStoredMembersInWrittenOrder)
{
    const std::shared_ptr<DataTable> table = Items();
    EXPECT_EQ(table->TableName(), "Items");
    EXPECT_EQ(table->RowIDs(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(table->ColumnIDs(), (std::vector<std::string>{"Name", "Price", "Tags"}));
    // Column types may be written as names or numbers: Price is stored as 3 and reads as Int. A
    // column with no stored type, such as Colour, gives None and does not throw.
    EXPECT_EQ(table->GetFieldType("Price"), FieldType::Int);
    EXPECT_EQ(table->GetFieldType("Tags"), FieldType::StringArray);
    EXPECT_EQ(table->GetFieldType("Colour"), FieldType::None);
    EXPECT_EQ(table->Notes().At("Price"), "in gold");
    EXPECT_EQ(Keys(table->Datas()), (std::vector<std::string>{"b", "a"}));

    const RowData& apple = *table->Datas().At("a");
    EXPECT_EQ(apple.Table(), table) << "each row refers to the table that holds it";
    EXPECT_EQ(apple.DataKey(), "a");
    // A row keeps the order its own cells were written in, here Price before Name, even though the
    // table's column list puts Name first.
    EXPECT_EQ(Columns(apple), (std::vector<std::string>{"Price", "Name", "Tags"}));
    EXPECT_EQ(apple.GetString("Tags"), "") << "a null cell reads as empty";

    // What only lives in memory is empty on a table read from its asset.
    EXPECT_TRUE(table->mDefaultValue.Empty());
    EXPECT_TRUE(table->GetArraySplitFormat("Tags").empty());
    EXPECT_FALSE(table->GetEnumType("Name"));
    EXPECT_TRUE(table->TableKeys.empty());
}

TEST_F(DataTableTest, Analysis_EmptyObject_GivesAnEmptyTable)
{
    const std::shared_ptr<DataTable> table = DataTable::Analysis(Bytes("{}"));
    EXPECT_EQ(table->TableName(), "");
    EXPECT_TRUE(table->Datas().Empty());
    EXPECT_TRUE(table->RowIDs().empty());
}

TEST_F(DataTableTest, Analysis_AssetsThatDoNotFit_FailNamingTheFault)
{
    // Pairs a faulty text with a fragment its error message must contain, so that a case cannot
    // pass by failing for some other reason.
    struct Case
    {
        const char* name;
        std::string json;
        const char* said;
    };
    // The row refers to id 0, which is right only inside a table that carries that id. Two cases
    // below wrap it in a table with id 3 and in one with no id, and both must fail.
    const std::string row = R"("mDatas": {"r": {"mTable": {"$ref": 0}, "mDatas": {"A": "1"}, "mDataKey": "r"}})";
    const Case cases[] = {
        {"not JSON", "{\"mTableName\": ", "does not parse"},
        {"not an object", "[]", "not a JSON object"},
        {"a repeated member", R"({"mDatas": {"r": {"mDatas": {"A": "1", "A": "2"}}}})", "'A' is repeated"},
        {"an unknown type", R"({"$type": "Tests.Nowhere"})", "'Tests.Nowhere'"},
        {"a type that is not a table", R"({"$type": "QX.Vantel.Data.DataManager"})", "not a registered table type"},
        {"the type of another table", R"({"$type": "QX.Vantel.Config.ConfigTable"})", "not a registered table type"},
        {"a row of another type",
         R"({"$id": 0, "mDatas": {"r": {"$type": "QX.Vantel.Data.DataTable", "mDataKey": "r"}}})",
         "not a registered table type"},
        {"a member kept in memory only", R"({"mDefaultValue": {}})", "unknown member 'mDefaultValue'"},
        {"a row referring elsewhere", R"({"$id": 3, )" + row + "}", "does not refer to the table"},
        {"a row without the table's id", "{" + row + "}", "does not refer to the table"},
        {"another row id", R"({"mDatas": {"r": {"mDataKey": "s"}}})", "names another row id"},
        {"an unknown field type", R"({"mColumnTypes": {"A": "Integer"}})", "not a field type"},
        {"a field type out of range", R"({"mColumnTypes": {"A": 15}})", "not a field type"},
        {"ids not a list", R"({"mRowIDs": "a"})", "not a list"},
        {"a cell not a text", R"({"mDatas": {"r": {"mDatas": {"A": 1}}}})", "not a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)DataTable::Analysis(Bytes(c.json));
            // Reached only if the text was accepted. An exception of another type is not caught
            // here and ends the test as a failure.
            ADD_FAILURE() << "no error";
        } catch (const base::FormatException& error) {
            EXPECT_NE(std::string(error.what()).find(c.said), std::string::npos) << error.what();
        }
    }
}

TEST_F(DataTableTest, AnalysisOfFile_ReadsTheFileAndFailsForAMissingOne)
{
    // The process id in the name keeps test runs going on at the same time from sharing one file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("bingo-table-" + std::to_string(::getpid()) + ".json");
    {
        // The inner block closes the stream, which writes out buffered text before the file is
        // read below.
        std::ofstream out(file, std::ios::binary);
        out << kItems;
    }
    const std::shared_ptr<DataTable> table = DataTable::Analysis(file);
    // The table no longer needs its file once read, and removing it also sets up the missing-file
    // check on the same path.
    std::filesystem::remove(file);
    EXPECT_EQ(table->Datas().At("b")->GetInt("Price"), 12);
    EXPECT_THROW(DataTable::Analysis(file), base::FileNotFoundException);
}

TEST_F(DataTableTest, AddData_ExistingId_KeepsTheOldRowAndIdsOnce)
{
    const std::shared_ptr<DataTable> table = Items();
    const std::shared_ptr<RowData> old = table->Datas().At("b");
    // The new row for b is dropped, not swapped in: the map still holds the old pointer and the id
    // is not listed a second time.
    table->AddData(Row("b", table, "Other"));
    EXPECT_EQ(table->Datas().At("b"), old);
    EXPECT_EQ(table->RowIDs(), (std::vector<std::string>{"b", "a"}));

    table->AddData(Row("c", table, "Plum"));
    EXPECT_EQ(table->RowIDs(), (std::vector<std::string>{"b", "a", "c"}));
    table->RemoveData("b");
    // Removing an id that the table does not have changes nothing and raises no error.
    table->RemoveData("zzz");
    EXPECT_EQ(table->RowIDs(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Keys(table->Datas()), (std::vector<std::string>{"a", "c"}));
}

TEST_F(DataTableTest, AppendTable_RowsInTheOtherTablesOrder_SkipsIdsPresentAndKeepsTheirTable)
{
    const std::shared_ptr<DataTable> table = Items();
    auto other = std::make_shared<DataTable>();
    // The ids come in the order z, a, y. As the target already has a, it keeps its own Apple row,
    // and only z and y follow behind b and a.
    other->AddData(Row("z", other, "Plum"));
    other->AddData(Row("a", other, "Other apple"));
    other->AddData(Row("y", other, "Fig"));
    table->AppendTable(*other);
    EXPECT_EQ(table->RowIDs(), (std::vector<std::string>{"b", "a", "z", "y"}));
    EXPECT_EQ(table->Datas().At("a")->GetString("Name"), "Apple");
    // An appended row still refers to the table it came from, so Table() on a row need not give
    // the table whose map it was found in.
    EXPECT_EQ(table->Datas().At("z")->Table(), other);
}

TEST_F(DataTableTest, AnalysisDefaultValue_LineAlignedWithTableKeys_ReplacesTheDefaults)
{
    DataTable table;
    table.SetDefault("Old", "x");
    table.TableKeys = {"A", "B", "C"};
    // Texts are matched to keys by position: "1" goes to A, the empty text leaves B without a
    // default, "3" goes to C, and "extra" has no key to go with. The earlier default for Old
    // disappears because the line replaces the whole set.
    const std::vector<std::string> line{"1", "", "3", "extra"};
    DataTable::AnalysisDefaultValue(table, line);
    EXPECT_EQ(table.GetDefault("A"), "1");
    EXPECT_FALSE(table.GetDefault("B")) << "empty texts are left out";
    EXPECT_EQ(table.GetDefault("C"), "3");
    EXPECT_FALSE(table.GetDefault("Old"));
    // Setting one default directly overwrites the value already there, unlike a key that is
    // repeated within a line.
    table.SetDefault("A", "9");
    EXPECT_EQ(table.GetDefault("A"), "9");

    // Both texts are meant for K, and the second is refused with an exception instead of replacing
    // the first.
    table.TableKeys = {"K", "K"};
    const std::vector<std::string> twice{"1", "2"};
    EXPECT_THROW(DataTable::AnalysisDefaultValue(table, twice), base::ArgumentException);
    EXPECT_EQ(table.GetDefault("A"), "9") << "a failed line leaves the defaults as they were";
}

TEST_F(DataTableTest, ToDataSource_RecordPerRow_InRowOrder)
{
    const std::shared_ptr<DataTable> table = Items();
    // Records follow row order, so index 0 is row b with Pear and index 1 is row a with price 3.
    const std::vector<Item> items = table->ToDataSource<Item>();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].name, "Pear");
    EXPECT_EQ(items[1].price, 3);
    // The same records, but found by row id instead of by position.
    const auto byId = table->ToDataSourceAsDic<Item>();
    EXPECT_EQ(byId.At("a").name, "Apple");
    EXPECT_EQ(byId.At("b").price, 12);
}

} // namespace
} // namespace QX::Vantel::testing
