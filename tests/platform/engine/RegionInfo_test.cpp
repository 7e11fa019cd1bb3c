/*
 * Checks that the region part of a locale name, set through the environment, is turned into an
 * English country name.
 */
#include "platform/engine/RegionInfo.h"

#include "EnvironmentScope.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RegionInfoTest, CurrentRegionDisplayName_Locales_GiveTheRegionsEnglishName)
{
    struct Case
    {
        const char* locale;
        const char* name;
    };
    // Letter case, separator, script and suffix don't matter: "zh-Hant-TW" is read by its TW. With
    // no region, as in "en", the invariant name comes back.
    const Case cases[] = {
        {"en_US.UTF-8", "United States"},  {"de-de", "Germany"},
        {"pt_BR@euro", "Brazil"},          {"zh-Hant-TW", "Taiwan"},
        {"fr_CI", "C\xC3\xB4te d'Ivoire"}, {"en", "Invariant Country"},
        {"C", "Invariant Country"},        {"en_XX", "Invariant Country"},
        {"", "Invariant Country"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        test::EnvironmentScope environment;
        environment.Set("LC_ALL", c.locale);
        // The machine's own settings must not decide the result.
        environment.Set("LC_MESSAGES", std::nullopt);
        environment.Set("LANG", std::nullopt);
        EXPECT_EQ(RegionInfo::CurrentRegionDisplayName(), c.name);
    }
}

} // namespace
} // namespace engine
