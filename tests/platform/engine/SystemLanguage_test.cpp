/*
 * Checks how a locale name is turned into a language, and which environment variable supplies that
 * name.
 */
#include "platform/engine/SystemLanguage.h"

#include "EnvironmentScope.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SystemLanguageTest, FromLocale_LocaleNames_GiveTheEngineLanguage)
{
    struct Case
    {
        const char* locale;
        SystemLanguage language;
    };
    // The rows cover either separator, upper case, and encoding or modifier suffixes. For "zh" the
    // region chooses the script, and without one the general value is given. "fil" must be
    // compared whole, since its first two letters alone are the code for Finnish.
    const Case cases[] = {
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"en_US", SystemLanguage::English},
        {"HU_hu@euro", SystemLanguage::Hungarian},
        {"id-ID", SystemLanguage::Indonesian},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"nb_NO", SystemLanguage::Norwegian},
        {"sr_RS", SystemLanguage::SerboCroatian},
        {"fil_PH", SystemLanguage::Unknown},
        {"C", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(SystemLanguageInfo::FromLocale(c.locale), c.language);
    }
    EXPECT_EQ(SystemLanguageInfo::Name(SystemLanguage::Hugarian), "Hungarian");
    EXPECT_EQ(SystemLanguageInfo::Name(SystemLanguage::Unknown), "Unknown");
}

TEST(SystemLanguageTest, SystemLanguage_Environment_FirstSetVariableDecides)
{
    test::EnvironmentScope environment;
    // std::nullopt removes the variable, so a value from the machine running the test cannot
    // decide.
    environment.Set("LC_ALL", std::nullopt);
    environment.Set("LC_MESSAGES", "fr_FR.UTF-8");
    environment.Set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(SystemLanguageInfo::systemLanguage(), SystemLanguage::French);
    // "C" names no language but still counts as set, so the result is Unknown and not the French
    // of the next variable.
    environment.Set("LC_ALL", "C");
    EXPECT_EQ(SystemLanguageInfo::systemLanguage(), SystemLanguage::Unknown);
    environment.Set("LC_ALL", std::nullopt);
    environment.Set("LC_MESSAGES", std::nullopt);
    EXPECT_EQ(SystemLanguageInfo::systemLanguage(), SystemLanguage::German);
}

} // namespace
} // namespace engine
