/*
 * Loads, caches and gives back small text, image, prefab and configuration assets through the
 * static resource manager, and compares two records after each step: the manager's cache by key
 * and the content system's use counts. A use count shows whether a load reached the provider or
 * was answered from the cache. The fixture puts in a fresh set of files before each test, and
 * tests that need other files replace or extend it. Blocking and awaited loads are tested side by
 * side because they treat a missing key differently: the blocking one stores an empty entry, the
 * awaited one fails and stores nothing.
 */
#include "vantel/core/resources/ResourceManager.h"

#include "tests/vantel/core/ResourceFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/content/Prefab.h"
#include "platform/content/TextAsset.h"
#include "platform/graphics/Texture2D.h"
#include "vantel/core/config/DataConfig.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QX::Vantel::testing {
namespace {

using content::TextAsset;
using Entry = engine::Ref<engine::Object>;

class ResourceManagerTest : public ResourceTest
{
protected:
    void SetUp() override
    {
        ResourceTest::SetUp();
        PutContent({{"a.txt", "A"}, {"b.txt", "B"}, {"c.txt", "C"}, {"Config/DataConfig.config", "{}"}});
    }

    // Gives the tests the manager's own cache by reference, so they can add entries to it as well
    // as read it.
    static ResourceManager::Cache& Cache() { return ResourceManager::catchedAssets(); }
};

TEST_F(ResourceManagerTest, Load_EmptyKey_GivesNothingWithoutTouchingCacheOrContent)
{
    // An empty key is answered before the cache is consulted: no empty entry is stored, unlike for
    // a missing key, and the awaited form succeeds with an empty result instead of failing.
    EXPECT_FALSE(ResourceManager::Load<TextAsset>(""));
    auto task = ResourceManager::LoadAsync<TextAsset>("");
    Drive(task);
    EXPECT_FALSE(task.Result());
    EXPECT_EQ(Cache().Count(), 0u);
    EXPECT_EQ(Content().LoadedAssetCount(), 0u);
}

TEST_F(ResourceManagerTest, Load_RepeatedWithAndWithoutCache_HitsCacheOnlyWhenStored)
{
    struct Case
    {
        bool cache;
        int providerLoads; // uses counted by the content system after two loads
        bool stored;
    };
    // With the cache on, the second load is a hit and the provider counts one use. With it off,
    // both loads reach the provider, giving two uses and no entry.
    const Case cases[] = {{true, 1, true}, {false, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cache ? "cache on" : "cache off");
        // Both sides are reset, since an entry or a use count left by the first case would change
        // the numbers of the second. The content reset is followed by putting the file in again.
        ResourceManager::Reset();
        Content().Reset();
        PutContent({{"a.txt", "A"}});
        engine::Ref<TextAsset> first = ResourceManager::Load<TextAsset>("a.txt", c.cache);
        engine::Ref<TextAsset> second = ResourceManager::Load<TextAsset>("a.txt", c.cache);
        ASSERT_TRUE(first);
        // Even without the cache both loads give the same object, because the content system
        // shares a loaded asset and only counts the uses.
        EXPECT_EQ(first, second);
        EXPECT_EQ(first->text(), "A");
        EXPECT_EQ(Content().ReferenceCount(first.get()), c.providerLoads);
        EXPECT_EQ(Cache().ContainsKey("a.txt"), c.stored);
    }
}

TEST_F(ResourceManagerTest, LoadAsync_CachedEntry_IsTheResultAndAFreshLoadIsStored)
{
    engine::Ref<TextAsset> blocking = ResourceManager::Load<TextAsset>("a.txt");
    auto hit = ResourceManager::LoadAsync<TextAsset>("a.txt");
    auto fresh = ResourceManager::LoadAsync<TextAsset>("b.txt");
    Drive(fresh);
    Drive(hit);
    EXPECT_EQ(hit.Result(), blocking);
    // The awaited load of a cached key adds no use: the count stays at the 1 from the blocking
    // load. A caller therefore must not give back once per load when the cache is on.
    EXPECT_EQ(Content().ReferenceCount(blocking.get()), 1);
    ASSERT_TRUE(fresh.Result());
    EXPECT_EQ(Cache().At("b.txt"), fresh.Result());
}

TEST_F(ResourceManagerTest, Load_KeyCachedAsAnotherType_GoesToProviderEachTimeAndKeepsTheFirstEntry)
{
    const std::string key = "Config/DataConfig.config";
    engine::Ref<TextAsset> text = ResourceManager::Load<TextAsset>(key);
    ASSERT_TRUE(text);
    // The entry under this key holds a TextAsset, so a request for DataConfig is no hit. The new
    // asset is not stored either, because the key is taken, and the second load goes to the
    // provider again.
    engine::Ref<Config::DataConfig> first = ResourceManager::Load<Config::DataConfig>(key);
    engine::Ref<Config::DataConfig> second = ResourceManager::Load<Config::DataConfig>(key);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second) << "the content system hands out one asset per key and type";
    EXPECT_EQ(Content().ReferenceCount(first.get()), 2) << "both loads went to the provider";
    EXPECT_EQ(Cache().At(key), text);
}

TEST_F(ResourceManagerTest, Load_NothingFoundThenAvailable_KeepsTheEmptyEntryUntilUnloadedByKey)
{
    // A blocking load that finds nothing still stores its key, with an empty reference as the
    // value.
    EXPECT_FALSE(ResourceManager::Load<TextAsset>("late.txt"));
    ASSERT_TRUE(Cache().ContainsKey("late.txt"));
    EXPECT_FALSE(Cache().At("late.txt"));

    PutContent({{"late.txt", "L"}});
    engine::Ref<TextAsset> found = ResourceManager::Load<TextAsset>("late.txt");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->text(), "L");
    EXPECT_FALSE(Cache().At("late.txt")) << "an existing entry is never replaced";
    (void)ResourceManager::Load<TextAsset>("late.txt");
    // The two loads since the file appeared each reached the provider, hence two uses. The empty
    // entry neither answers a load nor gives way to the found asset.
    EXPECT_EQ(Content().ReferenceCount(found.get()), 2) << "an empty entry is no hit";

    // Unloading by key removes the entry and gives back what the entry holds. Here that is
    // nothing, so the two uses remain with whoever loaded the asset.
    ResourceManager::UnloadAssetByKey("late.txt");
    EXPECT_FALSE(Cache().ContainsKey("late.txt"));
    EXPECT_EQ(Content().ReferenceCount(found.get()), 2) << "the empty entry gave nothing back";
}

TEST_F(ResourceManagerTest, LoadAsync_ProviderFails_FailsTheTaskAndStoresNothing)
{
    auto missing = ResourceManager::LoadAsync<TextAsset>("missing.txt");
    Drive(missing);
    // A missing key faults the awaited task, where the blocking load returns an empty reference.
    // With no entry left behind, a later load starts afresh.
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_FALSE(Cache().ContainsKey("missing.txt"));
}

TEST_F(ResourceManagerTest, LoadAll_MiddleKeyMissing_BlockingGivesTheOthersAwaitedFailsAsAWhole)
{
    const std::vector<std::string> keys{"a.txt", "missing.txt", "c.txt"};
    const std::vector<engine::Ref<TextAsset>> blocking = ResourceManager::LoadAll<TextAsset>(keys);
    // The blocking form drops the missing key instead of leaving a gap: three keys give two
    // results, and c.txt moves to index 1. Positions in the result therefore cannot be matched to
    // positions in the key list.
    ASSERT_EQ(blocking.size(), 2u);
    EXPECT_EQ(blocking[0]->text(), "A");
    EXPECT_EQ(blocking[1]->text(), "C");

    auto awaited = ResourceManager::LoadAllAsync<TextAsset>(keys);
    Drive(awaited);
    EXPECT_TRUE(awaited.IsFaulted());
}

TEST_F(ResourceManagerTest, LoadAllAsyncTyped_AllPresent_GivesResultsInKeyOrder)
{
    // The keys are deliberately out of alphabetical order, so a sorted result would give ABC
    // instead of CAB.
    auto task = ResourceManager::LoadAllAsync<TextAsset>({"c.txt", "a.txt", "b.txt"});
    Drive(task);
    ASSERT_TRUE(task.IsSucceeded());
    std::string texts;
    for (const engine::Ref<TextAsset>& asset : task.Result()) {
        texts += asset->text();
    }
    EXPECT_EQ(texts, "CAB");
}

TEST_F(ResourceManagerTest, LoadAllAsyncPlain_SpritesAndOthers_GivesSpritesFirstEachInKeyOrder)
{
    const std::string png = PngBytes();
    PutContent({{"a.txt", "A"}, {"b.sprite", png}, {"c.txt", "C"}, {"d.sprite", png}});
    // The keys alternate between kinds, so a, b.sprite, c, d.sprite comes back as b.sprite,
    // d.sprite, a, c. The untyped form does not keep the order of the keys as a whole.
    auto task = ResourceManager::LoadAllAsync(std::vector<std::string>{"a.txt", "b.sprite", "c.txt", "d.sprite"});
    Drive(task);
    ASSERT_TRUE(task.IsSucceeded());
    const std::vector<Entry>& results = task.Result();
    ASSERT_EQ(results.size(), 4u);
    // Both sprites are made from the same image bytes, so only comparing with the cached objects
    // can tell which of them came first.
    EXPECT_EQ(results[0], Cache().At("b.sprite"));
    EXPECT_EQ(results[1], Cache().At("d.sprite"));
    EXPECT_TRUE(results[0].As<engine::Texture2D>());
    EXPECT_TRUE(results[1].As<engine::Texture2D>());
    EXPECT_EQ(results[2].As<TextAsset>()->text(), "A");
    EXPECT_EQ(results[3].As<TextAsset>()->text(), "C");
}

TEST_F(ResourceManagerTest, UnloadAsset_CachedUnderTwoKeysOrNotAtAll_RemovesOneEntryAndAlwaysGivesBack)
{
    engine::Ref<TextAsset> shared = ResourceManager::Load<TextAsset>("a.txt");
    (void)Content().Load<TextAsset>("a.txt"); // a second use, so one give-back leaves it alive
    // A second key for the same asset, added by hand. It does not count as a further use.
    Cache().Add("alias", Entry(shared));
    // Unloading by asset removes a single matching entry and gives back one use: the count goes
    // from 2 to 1, and the alias still refers to a live asset.
    ResourceManager::UnloadAsset(shared.get());
    EXPECT_FALSE(Cache().ContainsKey("a.txt")) << "the first entry in enumeration order goes";
    EXPECT_TRUE(Cache().ContainsKey("alias"));
    EXPECT_EQ(Content().ReferenceCount(shared.get()), 1);

    // Loaded straight from the content system, so the manager has no entry for it. Giving back its
    // only use releases the asset, and the reference then tests false.
    engine::Ref<TextAsset> loose = Content().Load<TextAsset>("b.txt");
    ResourceManager::UnloadAsset(loose.get());
    EXPECT_FALSE(loose) << "given back although it was not cached";
}

TEST_F(ResourceManagerTest, ReleaseCached_LiveAndEmptyEntries_GivesEachBackAndEmptiesTheCache)
{
    engine::Ref<TextAsset> a = ResourceManager::Load<TextAsset>("a.txt");
    (void)ResourceManager::Load<TextAsset>("missing.txt");
    // The missing key left an empty entry beside the live one. Releasing has to get past it and
    // still empty the cache.
    ResourceManager::ReleaseCached();
    EXPECT_FALSE(a);
    EXPECT_EQ(Cache().Count(), 0u);
}

TEST_F(ResourceManagerTest, Dispose_LiveEntries_GivesThemBackButKeepsTheEntries)
{
    engine::Ref<TextAsset> a = ResourceManager::Load<TextAsset>("a.txt");
    (void)ResourceManager::Load<TextAsset>("missing.txt");
    auto manager = std::make_shared<ResourceManager>();
    manager->Dispose();
    EXPECT_FALSE(a);
    // Unlike ReleaseCached, Dispose leaves both keys in the static cache. The a.txt entry now
    // tests false, just like the one for the missing file.
    EXPECT_EQ(Cache().Count(), 2u);
    EXPECT_FALSE(Cache().At("a.txt")) << "the entry now holds a released asset";
}

TEST_F(ResourceManagerTest, InitAsync_RemoteConfiguration_LoadsThroughTheManagerUnderItsTypeName)
{
    auto manager = std::make_shared<ResourceManager>();
    auto init = manager->InitAsync();
    Drive(init);
    ASSERT_TRUE(init.IsSucceeded());
    Config::DataConfig* config = Config::DataConfig::Instance();
    ASSERT_NE(config, nullptr);
    // Identity with the cached object shows that initialization loaded the configuration through
    // the manager and did not create a separate copy.
    EXPECT_EQ(Cache().At("Config/DataConfig.config"), config);
}

TEST_F(ResourceManagerTest, Instantiate_PrefabKey_MakesAnInstanceThatUnloadInstanceGivesBack)
{
    PutContent({{"Box.prefab", R"({"format": 1, "kind": "prefab", "root": {"name": "Box"}})"}});
    // An empty key gives a task that succeeds with no instance, in line with loading an empty key.
    auto none = ResourceManager::InstantiateAsync("");
    Drive(none);
    EXPECT_FALSE(none.Result());

    auto awaited = ResourceManager::InstantiateAsync("Box.prefab");
    Drive(awaited);
    ASSERT_TRUE(awaited.Result());
    engine::GameObject* blocking = ResourceManager::Instantiate("Box.prefab");
    ASSERT_NE(blocking, nullptr);
    // The awaited and the blocking form are counted together under the prefab's key, and
    // UnloadInstance takes back instances from either.
    EXPECT_EQ(Content().InstanceCount("Box.prefab"), 2);
    ResourceManager::UnloadInstance(blocking);
    ResourceManager::UnloadInstance(awaited.Result().get());
    // The count is back to zero before another frame has run, so giving an instance back is
    // counted at once.
    EXPECT_EQ(Content().InstanceCount("Box.prefab"), 0);
    engine::Loop::Step(0.1);
}

TEST_F(ResourceManagerTest, ResourceProvider_NoResourceSettings_FailsEveryProviderOperation)
{
    std::filesystem::remove(builtIn() / "ResourceConfig.json");
    // Removing the file is not enough if the settings were already loaded; dropping the loaded
    // resources forces them to be read again.
    content::Resources::UnloadAll();
    EXPECT_THROW((void)ResourceManager::Load<TextAsset>("a.txt"), base::NullReferenceException);
    // Even a null asset throws here, because the provider is needed before the asset is looked at.
    EXPECT_THROW(ResourceManager::UnloadAsset(nullptr), base::NullReferenceException);
    PutBuiltIn("ResourceConfig", "{}");
    // The earlier failure is not remembered: the next load looks for the settings again and works.
    EXPECT_TRUE(ResourceManager::Load<TextAsset>("a.txt")) << "the provider is picked once settings exist";
}

TEST_F(ResourceManagerTest, Report_Value_RaisesDownloadProgress)
{
    std::vector<float> seen;
    // The handler is kept in a variable because the same one is needed to unsubscribe. The event
    // is static, so a handler left on it would outlive the local vector it writes to.
    base::Action<float> handler([&seen](float value) { seen.push_back(value); });
    ResourceManager::OnDownloadProgressChanged().Subscribe(handler);
    ResourceManager manager;
    manager.Report(0.25f);
    manager.Report(1.0f);
    ResourceManager::OnDownloadProgressChanged().Unsubscribe(handler);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f}));
}

} // namespace
} // namespace QX::Vantel::testing
