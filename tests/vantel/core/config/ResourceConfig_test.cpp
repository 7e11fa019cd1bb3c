/*
 * Loads ResourceConfig as a built-in asset and checks the resource provider it creates. One test
 * copies the repository's own file into the fixture's built-in folder and expects the defaults;
 * the other writes redirect settings and follows them into the provider.
 */
#include "vantel/core/config/ResourceConfig.h"

#include "tests/vantel/core/CoreFixture.h"
#include "vantel/core/resources/AddressablesResourceProvider.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>

namespace QX::Vantel::testing {
namespace {

using Config::ResourceConfig;

class ResourceConfigTest : public CoreTest
{
};

TEST_F(ResourceConfigTest, Instance_ShippedAsset_HoldsTheDefaults)
{
    const std::filesystem::path shipped =
        std::filesystem::path(__FILE__).parent_path() / "../../../../Resources/ResourceConfig.json";
    // The copy has to be in place before the first Instance() call, which is what reads it.
    std::filesystem::copy_file(shipped, builtIn() / "ResourceConfig.json");
    ResourceConfig* config = ResourceConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->DisableHotUpdate());
    EXPECT_EQ(config->CacheSize, std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(config->UseCache);
    // The configuration hands out the provider through a general type, so the cast both proves the
    // concrete class and gives access to its redirect settings.
    auto* provider = dynamic_cast<AddressablesResourceProvider*>(config->ResourceProvider().get());
    ASSERT_NE(provider, nullptr);
    EXPECT_FALSE(provider->UseTransformFunc());
}

TEST_F(ResourceConfigTest, ResourceProvider_RedirectSettings_ReachTheProviderMadeOnce)
{
    PutBuiltIn("ResourceConfig",
               R"({"m_UseTransformFunc": true, "m_RedirectAssetServerUrl": "https://assets.test/redirect"})");
    ResourceConfig* config = ResourceConfig::Instance();
    ASSERT_NE(config, nullptr);
    auto* provider = dynamic_cast<AddressablesResourceProvider*>(config->ResourceProvider().get());
    ASSERT_NE(provider, nullptr);
    EXPECT_TRUE(provider->UseTransformFunc());
    EXPECT_EQ(provider->RedirectAssetServerUrl(), "https://assets.test/redirect");
    // A repeated call must return the same object, not build another from the settings.
    EXPECT_EQ(config->ResourceProvider().get(), provider);
}

} // namespace
} // namespace QX::Vantel::testing
