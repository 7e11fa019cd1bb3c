/*
 * Exercises a cache of config tables that is filled by asynchronous loads and read by key. The
 * fixture writes the assets, then each load starts a task, drives it and takes its result. GetData
 * looks only in the cache, so a load must have finished before it can find a table. A table is
 * cached only when its asset was read successfully.
 */
#include "vantel/core/tables/ConfigManager.h"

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

using Config::ConfigManager;
using Config::ConfigTable;

constexpr const char* kKey = "Config/Game.json";
constexpr const char* kGame = R"({"$id": 0, "$type": "QX.Vantel.Config.ConfigTable", "mName": "Game", "mDatas": {
  "speed": {"$id": 1, "$type": "QX.Vantel.Config.SingleField", "m_type": "Float", "m_content": "1.5"},
  "fruit": {"m_type": 8, "m_content": "Pear", "m_enumType": "Fruit"},
  "title": {"m_content": "Bingo"}}})";

class ConfigManagerTest : public ResourceTest
{
protected:
    void SetUp() override
    {
        ResourceTest::SetUp();
        RegisterTableTypes();
        // The second asset gives a type name that the reader rejects, so the asset exists but
        // cannot become a table.
        PutContent({{kKey, kGame}, {"Config/Broken.json", R"({"mDatas": {"a": {"m_type": "Integer"}}})"}});
    }

    std::shared_ptr<ConfigTable> LoadAsync(const std::string& key)
    {
        tasks::Task<std::shared_ptr<ConfigTable>> task = manager.GetDataAsync(key);
        Drive(task);
        // The result is taken only after Drive returns; a load that failed throws here.
        return task.Result();
    }

    ConfigManager manager;
};

TEST_F(ConfigManagerTest, GetDataAsync_Twice_GivesTheCachedTableWithoutLoading)
{
    EXPECT_EQ(manager.Priority(), 99);
    EXPECT_FALSE(manager.IsCachedConfig(kKey));
    EXPECT_EQ(manager.GetData(kKey), nullptr);

    const std::shared_ptr<ConfigTable> first = LoadAsync(kKey);
    ASSERT_TRUE(first);
    EXPECT_TRUE(manager.IsCachedConfig(kKey));
    EXPECT_EQ(manager.GetData(kKey), first);
    EXPECT_EQ(Content().LoadedAssetCount(), 0u) << "the asset is given back once read";

    // A second load of this asset would run into the fault, so getting the same pointer shows that
    // the cache answered.
    Content().SetFault(kKey, content::ContentFault{"no loading now", 0});
    EXPECT_EQ(LoadAsync(kKey), first);

    manager.CleanCache();
    EXPECT_FALSE(manager.IsCachedConfig(kKey));
}

TEST_F(ConfigManagerTest, GetDataByName_CachedValue_OrKeyNotFound)
{
    // Looking up a value by name throws both when the table is not cached and when the cached
    // table lacks the name. The form that takes only a key returns null instead.
    EXPECT_THROW(manager.GetData(kKey, "speed"), base::KeyNotFoundException) << "not cached yet";
    (void)LoadAsync(kKey);
    EXPECT_EQ(manager.GetData(kKey, "title").GetString(), "Bingo");
    EXPECT_THROW(manager.GetData(kKey, "colour"), base::KeyNotFoundException);
}

TEST_F(ConfigManagerTest, GetDataAsync_UnreadableOrMissingAsset_FailsCachingNothing)
{
    // Both tasks start before either is driven, and each keeps its own failure until its result is
    // asked for. The exception type tells content that was found but unreadable from an asset that
    // does not exist.
    tasks::Task<std::shared_ptr<ConfigTable>> broken = manager.GetDataAsync("Config/Broken.json");
    tasks::Task<std::shared_ptr<ConfigTable>> missing = manager.GetDataAsync("Config/Nowhere.json");
    Drive(broken);
    Drive(missing);
    EXPECT_THROW(broken.Result(), base::FormatException);
    EXPECT_THROW(missing.Result(), content::ContentException);
    EXPECT_FALSE(manager.IsCachedConfig("Config/Broken.json"));
    EXPECT_EQ(Content().LoadedAssetCount(), 0u);
}

TEST_F(ConfigManagerTest, Module_GetWithoutHost_ServesTablesFromItsOwnCache)
{
    // Get hands out an instance separate from the fixture's manager, so the same key can be cached
    // in one and not in the other. Its cache is emptied before and after, so that no table passes
    // between tests through it.
    const std::shared_ptr<ConfigManager>& module = ConfigManager::Get();
    module->CleanCache();
    tasks::Task<std::shared_ptr<ConfigTable>> task = module->GetDataAsync(kKey);
    Drive(task);
    ASSERT_TRUE(task.Result());
    EXPECT_TRUE(module->IsCachedConfig(kKey));
    EXPECT_FALSE(manager.IsCachedConfig(kKey));
    module->CleanCache();
}

} // namespace
} // namespace QX::Vantel::testing
