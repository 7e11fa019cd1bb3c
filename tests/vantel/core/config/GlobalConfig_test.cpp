/*
 * Checks how configuration singletons are found, cached and looked up again. Built-in types are
 * served from assets placed with PutBuiltIn, remote ones from content placed with PutContent or
 * from a loader the test installs. The counting loader records the requested keys in `requests`
 * and answers from `remote`, which shows when a lookup really happens and under what name. The
 * last test loads the asset files of the repository itself.
 */
#include "vantel/core/config/GlobalConfig.h"

#include "tests/vantel/core/CoreFixture.h"
#include "vantel/core/config/APIServiceConfig.h"
#include "vantel/core/config/AudioConfig.h"
#include "vantel/core/config/CryptoConfig.h"
#include "vantel/core/config/DataConfig.h"
#include "vantel/core/config/EngineConfig.h"
#include "vantel/core/config/EnvironmentSettings.h"
#include "vantel/core/config/PathConfig.h"

#include <typeindex>

namespace QX::Vantel::testing {

namespace First {
// Remote; shares its short name with Second::SharedConfig.
class SharedConfig : public Config::GlobalConfig<SharedConfig>
{
public:
    int32_t mValue = 0;
};
} // namespace First

namespace Second {
class SharedConfig : public Config::GlobalConfig<SharedConfig>
{
public:
    int32_t mValue = 0;
};
} // namespace Second

// Built-in through its base's attribute.
class InheritsBuiltIn : public Config::EngineConfig
{
};

namespace {

class GlobalConfigTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        engine::TypeRegistry& registry = engine::TypeRegistry::Main();
        // Both SharedConfig types are registered together, so finding the first one is enough to
        // know that the second is there too.
        if (registry.Find<First::SharedConfig>() == nullptr) {
            registry.Type<First::SharedConfig>("Tests.First.SharedConfig", engine::TypeGroup::Game)
                .Base<engine::Object>()
                .Factory()
                .Field("mValue", &First::SharedConfig::mValue);
            registry.Type<Second::SharedConfig>("Tests.Second.SharedConfig", engine::TypeGroup::Game)
                .Base<engine::Object>()
                .Factory()
                .Field("mValue", &Second::SharedConfig::mValue);
        }
    }

    // Counts the remote loader's calls and serves keys from `remote`.
    void UseCountingLoader()
    {
        // The loader captures the fixture by pointer, so it may be called only while this test's
        // fixture exists.
        Config::GlobalConfigLoader::SetRemoteLoader([this](const std::string& key, std::type_index type) {
            // The key is noted before the lookup, so misses are counted like hits.
            requests.push_back(key);
            auto found = remote.find(key);
            if (found == remote.end()) {
                return static_cast<engine::Object*>(nullptr);
            }
            // typeid on a reference to a polymorphic object gives its dynamic type. The comparison
            // is therefore exact: an asset of another class under the same key is answered with
            // null, even if that class were derived from the requested one.
            const engine::Object& asset = *found->second;
            if (type != std::type_index(typeid(asset))) {
                return static_cast<engine::Object*>(nullptr);
            }
            return found->second;
        });
    }

    std::vector<std::string> requests;
    // The pointers are borrowed; a test that fills the map has to keep the assets alive itself.
    std::map<std::string, engine::Object*> remote;
};

TEST_F(GlobalConfigTest, Instance_BuiltInPresent_LoadsOnceAndAgainOnlyAfterTheAssetIsDestroyed)
{
    PutBuiltIn("EnvironmentSettings", R"({"m_TargetFrame": 30})");
    using Env = Config::EnvironmentSettings;
    EXPECT_FALSE(Env::HasInstanceLoaded());
    Env* first = Env::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->TargetFrame(), 30);
    EXPECT_TRUE(Env::HasInstanceLoaded());

    // The file now says 45, but the living instance still holds 30 and keeps being returned. Only
    // its destruction makes the next access read the file again, which is how 45 appears below.
    PutBuiltIn("EnvironmentSettings", R"({"m_TargetFrame": 45})");
    EXPECT_EQ(Env::Instance(), first) << "later accesses do not look again";
    engine::Object::DestroyImmediate(first);
    EXPECT_FALSE(Env::HasInstanceLoaded());
    ASSERT_NE(Env::Instance(), nullptr);
    EXPECT_EQ(Env::Instance()->TargetFrame(), 45);
}

TEST_F(GlobalConfigTest, Instance_Absent_GivesNothingSilentlyAndLooksAgainEveryTime)
{
    using Crypto = Config::CryptoConfig;
    EXPECT_EQ(Crypto::Instance(), nullptr);
    // Loading on request is as quiet as Instance() when the asset is absent: no instance, no
    // exception and, as checked further down, no log entry.
    Crypto::LoadInstanceIfAssetExists();
    EXPECT_FALSE(Crypto::HasInstanceLoaded());
    // 6 consists of the bits 4 and 2, and HasFlag has to find HotupdateScript among them.
    PutBuiltIn("CryptoConfig", R"({"mEncryptAssets": 6})");
    ASSERT_NE(Crypto::Instance(), nullptr) << "no negative cache";
    EXPECT_TRUE(Config::HasFlag(Crypto::Instance()->CryptoAssets(), Config::EncryptAsset::HotupdateScript));
    EXPECT_TRUE(logs.empty());

    UseCountingLoader();
    EXPECT_EQ(Config::DataConfig::Instance(), nullptr);
    EXPECT_EQ(Config::DataConfig::Instance(), nullptr);
    // Two failed accesses give two requests, so a miss is not remembered. The loader is given the
    // short type name plus ".config", without the "Config/" folder that the content system's paths
    // have.
    EXPECT_EQ(requests, (std::vector<std::string>{"DataConfig.config", "DataConfig.config"}));
}

TEST_F(GlobalConfigTest, Instance_EachKindIsLookedForOnlyInItsOwnPlace)
{
    // A built-in type's asset placed with the remote content is not found, and the other way round.
    PutContent({{"Config/EngineConfig.config", "{}"}, {"EngineConfig.config", "{}"}});
    // Both assets exist, but each in the other kind's place, so a lookup that fell back to the
    // wrong source would return an object and fail the test.
    PutBuiltIn("DataConfig", "{}");
    EXPECT_EQ(Config::EngineConfig::Instance(), nullptr);
    EXPECT_EQ(Config::DataConfig::Instance(), nullptr);
    EXPECT_TRUE(Config::GlobalConfig<InheritsBuiltIn>::IsBuiltIn()) << "the attribute is inherited";
    EXPECT_FALSE(Config::GlobalConfig<Config::DataConfig>::IsBuiltIn());
}

TEST_F(GlobalConfigTest, Instance_RemoteWithoutTheResourceManager_ComesFromTheContentSystem)
{
    // Just one of the two load types is given; the other must keep the value of a newly made
    // asset, Lazy.
    PutContent({{"Config/DataConfig.config", R"({"mConfigLoadType": "Preload"})"}});
    Config::DataConfig* data = Config::DataConfig::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->ConfigLoadType(), Config::LoadType::Preload);
    EXPECT_EQ(data->DatatableLoadType(), Config::LoadType::Lazy);
    EXPECT_EQ(Config::DataConfig::Instance(), data);
}

TEST_F(GlobalConfigTest, Instance_TwoTypesOfOneShortName_ShareTheNameAndOnlyTheMatchingTypeGetsIt)
{
    UseCountingLoader();
    auto asset = std::make_unique<First::SharedConfig>();
    asset->mValue = 7;
    // The unique_ptr above stays the owner; the map and the configuration class merely see the raw
    // pointer.
    remote["SharedConfig.config"] = asset.get();
    ASSERT_EQ(First::SharedConfig::Instance(), asset.get());
    // The second type asks with the identical key and finds the asset, but its dynamic type is
    // First::SharedConfig, so the loader answers null and no foreign object is cast.
    EXPECT_EQ(Second::SharedConfig::Instance(), nullptr);
    EXPECT_EQ(requests, (std::vector<std::string>{"SharedConfig.config", "SharedConfig.config"}));
}

// The assets the program ships load as their types, with the defaults of a new asset.
TEST_F(GlobalConfigTest, ShippedAssets_LoadWithTheirDefaults)
{
    // The source file lies four folders deep, in tests/vantel/core/config, so four steps up from
    // its folder reach the repository root. This relies on the path the compiler puts into
    // __FILE__ being usable when the test runs.
    const std::filesystem::path repository = std::filesystem::path(__FILE__).parent_path() / "../../../..";
    content::Resources::SetRoot(repository / "Resources");
    Config::EngineConfig* engineConfig = Config::EngineConfig::Instance();
    ASSERT_NE(engineConfig, nullptr);
    EXPECT_TRUE(engineConfig->IsRuntimeAutoInitializationEnabled());
    EXPECT_EQ(engineConfig->Version(), (Config::Version{2, 3, 4}));
    Config::EnvironmentSettings* environment = Config::EnvironmentSettings::Instance();
    ASSERT_NE(environment, nullptr);
    EXPECT_EQ(environment->TargetFrame(), 60);
    EXPECT_TRUE(environment->RunInBackground());
    EXPECT_EQ(environment->AppMode(), AppMode::Developing);
    ASSERT_NE(Config::CryptoConfig::Instance(), nullptr);
    EXPECT_EQ(Config::CryptoConfig::Instance()->CryptoAssets(), Config::EncryptAsset::None);
    EXPECT_NE(Config::APIServiceConfig::Instance(), nullptr);

    const std::filesystem::path config = repository / "HotUpdateResources" / "Config";
    std::vector<std::pair<std::string, std::string>> files;
    for (const char* name : {"PathConfig", "DataConfig", "AudioConfig"}) {
        std::ifstream in(config / (std::string(name) + ".config"));
        // The text is read from the working tree and offered under "Config/", the path at which
        // remote types are looked for without a resource manager.
        files.emplace_back(std::string("Config/") + name + ".config",
                           std::string(std::istreambuf_iterator<char>(in), {}));
    }
    PutContent(files);
    ASSERT_NE(Config::PathConfig::Instance(), nullptr);
    EXPECT_EQ(Config::PathConfig::Instance()->HotUpdateAssetPath, "Assets/HotUpdateResources");
    ASSERT_NE(Config::DataConfig::Instance(), nullptr);
    EXPECT_NE(Config::AudioConfig::Instance(), nullptr);
    // An asset that loads but logs an error on the way would still fail here; this covers the
    // built-in ones above as well.
    EXPECT_TRUE(Messages(engine::LogType::Error).empty());
}

} // namespace
} // namespace QX::Vantel::testing
