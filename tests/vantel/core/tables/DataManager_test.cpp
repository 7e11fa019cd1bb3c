/*
 * Exercises the static cache of data tables through its two ways in, a blocking GetData and a
 * task-based GetDataAsync. Both look in the same cache first and read the asset only if the key is
 * absent, then store the table and give the asset back. The cache outlives a single test, so the
 * fixture empties it on both sides of each one.
 */
#include "vantel/core/tables/DataManager.h"

#include "tests/vantel/core/ResourceFixture.h"
#include "tests/vantel/core/TableFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/content/ContentException.h"
#include "platform/content/ContentFault.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace QX::Vantel::testing {
namespace {

using Data::DataManager;
using Data::DataTable;

constexpr const char* kKey = "Data/Items.json";
constexpr const char* kItems = R"({"$id": 0, "$type": "QX.Vantel.Data.DataTable", "mTableName": "Items",
  "mRowIDs": ["1"], "mDatas": {"1": {"mTable": {"$ref": 0}, "mDatas": {"Price": "3"}, "mDataKey": "1"}}})";

class DataManagerTest : public ResourceTest
{
protected:
    void SetUp() override
    {
        ResourceTest::SetUp();
        RegisterTableTypes();
        DataManager::CleanCache();
        PutContent({{kKey, kItems}, {"Data/Broken.json", R"({"mRowIDs": 3})"}});
    }

    void TearDown() override
    {
        DataManager::CleanCache();
        ResourceTest::TearDown();
    }

    // Nothing of a load stays held: the asset is given back to the content system and the resource cache.
    static void ExpectNothingHeld()
    {
        EXPECT_EQ(Content().LoadedAssetCount(), 0u);
        EXPECT_EQ(ResourceManager::catchedAssets().Count(), 0u);
    }

    static std::shared_ptr<DataTable> LoadAsync(const std::string& key)
    {
        tasks::Task<std::shared_ptr<DataTable>> task = DataManager::GetDataAsync(key);
        Drive(task);
        return task.Result();
    }
};

TEST_F(DataManagerTest, GetDataAsync_Twice_GivesTheCachedTableWithoutLoading)
{
    const std::shared_ptr<DataTable> first = LoadAsync(kKey);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Datas().At("1")->GetInt("Price"), 3);
    // The row's "$ref": 0 points at the table's "$id": 0, so the row leads back to this very
    // object and not to a copy.
    EXPECT_EQ(first->Datas().At("1")->Table(), first);
    ExpectNothingHeld();

    // From here a load of the asset would meet the fault, so both calls must be answered from the
    // cache.
    Content().SetFault(kKey, content::ContentFault{"no loading now", 0});
    EXPECT_EQ(LoadAsync(kKey), first);
    EXPECT_EQ(DataManager::GetData(kKey), first);
}

TEST_F(DataManagerTest, GetData_Blocking_ReadsCachesAndGivesTheAssetBack)
{
    const std::shared_ptr<DataTable> table = DataManager::GetData(kKey);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->TableName(), "Items");
    EXPECT_EQ(DataManager::CachedTables().At(kKey), table);
    ExpectNothingHeld();

    DataManager::CleanCache();
    EXPECT_TRUE(DataManager::CachedTables().Empty());
    // The old table is still held by this test, so its address cannot be reused and a different
    // pointer proves a new read.
    EXPECT_NE(DataManager::GetData(kKey), table) << "read again after the cache was emptied";
}

TEST_F(DataManagerTest, Loads_UnreadableAsset_FailWithTheReadersErrorCachingNothing)
{
    EXPECT_THROW(DataManager::GetData("Data/Broken.json"), base::FormatException);
    // The asset must be given back on the failing path too, not only after a successful read.
    ExpectNothingHeld();

    tasks::Task<std::shared_ptr<DataTable>> task = DataManager::GetDataAsync("Data/Broken.json");
    Drive(task);
    EXPECT_THROW(task.Result(), base::FormatException);
    ExpectNothingHeld();
    EXPECT_TRUE(DataManager::CachedTables().Empty());
}

TEST_F(DataManagerTest, Loads_KeyWithoutAsset_Fail)
{
    // The two ways in report a missing asset with different exceptions, so a caller that changes
    // from one to the other must change what it catches.
    EXPECT_THROW(DataManager::GetData("Data/Nowhere.json"), base::NullReferenceException);
    tasks::Task<std::shared_ptr<DataTable>> task = DataManager::GetDataAsync("Data/Nowhere.json");
    Drive(task);
    EXPECT_THROW(task.Result(), content::ContentException);
    EXPECT_TRUE(DataManager::CachedTables().Empty());
}

TEST_F(DataManagerTest, GetDataAsync_TableCachedMeanwhile_KeepsThatEntryAndGivesItsOwnRead)
{
    // The asynchronous load is started first but driven to its end only after GetData has cached
    // its own table. It then finds the key taken, leaves that entry alone and returns the table it
    // read itself. Its caller therefore holds a different object from the one later callers get.
    Content().SetFault(kKey, content::ContentFault{"", 5});
    tasks::Task<std::shared_ptr<DataTable>> slow = DataManager::GetDataAsync(kKey);
    const std::shared_ptr<DataTable> meanwhile = DataManager::GetData(kKey);
    Drive(slow);
    ASSERT_TRUE(slow.Result());
    EXPECT_NE(slow.Result(), meanwhile);
    EXPECT_EQ(DataManager::CachedTables().At(kKey), meanwhile);
    ExpectNothingHeld();
}

} // namespace
} // namespace QX::Vantel::testing
