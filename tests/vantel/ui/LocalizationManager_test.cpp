/*
 * Exercises how the language is chosen at start, how it is set by hand, and how words and
 * placeholders are looked up. Settings are written as a built-in asset, and the locale and the
 * country service are under the tests' control, so a start can be followed through saved language,
 * device language, country lookup and default. The manager, the preferences and the loaded
 * settings are shared static state: a test that starts the manager repeatedly has to clear them
 * before each start.
 */
#include "vantel/ui/LocalizationManager.h"

#include "LocalizationFixture.h"
#include "platform/engine/PlayerPrefs.h"
#include "vantel/ui/LocalizationConfig.h"
#include "vantel/ui/LocalizationPlaceholders.h"

namespace QX::Vantel::testing {
namespace {

using Localization::Language;
using Localization::LocalizationConfig;
using Localization::LocalizationManager;

constexpr const char* kSavedLanguage = "currentLanguage";
constexpr const char* kSavedCountry = "ISO_CodeKey";

// A saved language wins if it is still supported, then the device's, then the one the country
// table gives for the service's answer, and last the default. The service is asked only when the
// first two decide nothing, which the request count shows. With 14 saved but French not in the
// supported list, pt_BR gives Portuguese, saved as 28, without a request.
TEST_F(LocalizationTest, StartUp_SavedDeviceCountryAndDefault_ChoosesInOrderAndSavesOnlyFoundLanguages)
{
    struct Case
    {
        const char* name;
        std::optional<int32_t> saved;
        const char* locale;
        std::vector<std::string> supported;
        std::optional<std::string> country; // the service's answer; none: it fails
        bool useDevice;
        Language expected;
        // The raw number stored afterwards. Falling back to the default leaves 42 both when
        // English becomes current and when English is unsupported and the language ends as
        // Unknown, so the number does not tell the two apart.
        int32_t savedAfter;
        // Empty when no country is to be saved: after a failed lookup, and when a saved language
        // settles the start.
        std::optional<std::string> countryAfter;
        std::size_t requests;
        // The result carried by the lookup event: 0 for a country in the table, even if its
        // language is unsupported, -1 for one outside it, -2 when the service fails. Empty means
        // that no lookup took place.
        std::optional<int32_t> callback;
    };
    const std::vector<std::string> table = {"English", "Portuguese", "Indonesian", "Filipino"};
    const Case cases[] = {
        {"device language supported", {}, "pt_BR.UTF-8", table, "US", true, Language::Portuguese, 28, "BR", 0, {}},
        {"device unsupported, country in table",
         {},
         "de_DE.UTF-8",
         table,
         "PH",
         true,
         Language::Filipino,
         43,
         "PH",
         1,
         0},
        {"country not in table", {}, "de_DE.UTF-8", table, "DE", true, Language::English, 42, "DE", 1, -1},
        {"no country", {}, "C", table, std::nullopt, true, Language::English, 42, {}, 1, -2},
        {"country language unsupported", {}, "C", {"English"}, "BR", true, Language::English, 42, "BR", 1, 0},
        {"saved and supported", 14, "pt_BR.UTF-8", {"English", "French"}, "BR", true, Language::French, 14, {}, 0, {}},
        {"saved but no longer supported", 14, "pt_BR.UTF-8", table, "US", true, Language::Portuguese, 28, "BR", 0, {}},
        {"device switched off", {}, "pt_BR.UTF-8", table, "ID", false, Language::Indonesian, 20, "ID", 1, 0},
        {"default unsupported, nothing decides",
         {},
         "C",
         {"Portuguese"},
         "DE",
         true,
         Language::Unknown,
         42,
         "DE",
         1,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous pass left its choice in the preferences, and a saved language would decide
        // the next start.
        engine::PlayerPrefs::DeleteAll();
        if (c.saved) {
            engine::PlayerPrefs::SetInt(kSavedLanguage, *c.saved);
        }
        environment.Set("LC_ALL", c.locale);
        Settings settings;
        settings.supported = c.supported;
        settings.useDevice = c.useDevice;
        PutSettings(settings);
        // Without this, the settings asset loaded in the previous pass could answer instead of the
        // one just written.
        content::Resources::UnloadAll();
        APIService::APIServiceManager::Reset();
        ApplicationManager::Reset();
        LocalizationManager::Reset();
        PutCountry(c.country);
        // The server counts over the whole test, so each case compares with its own starting
        // point.
        const std::size_t requestsBefore = server.RequestCount();
        std::vector<int32_t> callbacks;
        LocalizationManager::ISOCodeCallback().Subscribe(
            [&callbacks](int32_t result, double, const std::string&) { callbacks.push_back(result); });

        // The module is created and initialized by hand, without the engine's start; pumping lets
        // the server's answer arrive until the task ends.
        auto module = std::make_shared<LocalizationManager>();
        tasks::Task<void> init = module->InitAsync();
        ASSERT_TRUE(PumpUntil([&init] { return init.IsCompleted(); }));
        ASSERT_TRUE(init.IsSucceeded());

        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.expected);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(kSavedLanguage, -1), c.savedAfter);
        EXPECT_EQ(engine::PlayerPrefs::HasKey(kSavedCountry), c.countryAfter.has_value());
        if (c.countryAfter) {
            EXPECT_EQ(engine::PlayerPrefs::GetString(kSavedCountry), *c.countryAfter);
            EXPECT_EQ(LocalizationManager::ISO_Code(), *c.countryAfter);
        }
        EXPECT_EQ(server.RequestCount() - requestsBefore, c.requests);
        EXPECT_EQ(callbacks, c.callback ? std::vector<int32_t>{*c.callback} : std::vector<int32_t>{});
    }
}

// German is not among the supported languages, so the start has to ask for the country, and PH
// gives Filipino. The handlers subscribe before the engine starts because the events are raised
// during installation. Nothing is pumped between the end of installation and the checks, so the
// choice must be complete by then.
TEST_F(LocalizationTest, StartUp_InstalledAtStart_DecidesBeforeInstallationEndsAndRaisesTheLookupEvents)
{
    environment.Set("LC_ALL", "de_DE.UTF-8");
    PutSettings({});
    PutCountry("PH");
    int started = 0;
    std::vector<std::pair<int32_t, std::string>> ended;
    std::vector<Language> set;
    LocalizationManager::ISOCodeInit().Subscribe([&started] { ++started; });
    LocalizationManager::ISOCodeCallback().Subscribe([&ended](int32_t result, double seconds, const std::string& code) {
        EXPECT_GE(seconds, 0.0);
        ended.emplace_back(result, code);
    });
    LocalizationManager::OnSetLanguageFromMethod().Subscribe([&set](Language language) { set.push_back(language); });

    ASSERT_TRUE(StartWithModule());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, (std::vector<std::pair<int32_t, std::string>>{{0, "PH"}}));
    EXPECT_EQ(set, std::vector<Language>{Language::Filipino});
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), Language::Filipino);
}

// No start has run here, so the supported list and the default come straight from the settings.
// Raising the event does not depend on saving: Indonesian is raised without being stored, while
// French is neither raised nor stored.
TEST_F(LocalizationTest, SetCurrentLanguage_SupportedOrNot_SetsRaisesAndSavesOnlyWhenAsked)
{
    PutSettings({});
    std::vector<Language> raised;
    LocalizationManager::OnSetLanguageFromMethod().Subscribe(
        [&raised](Language language) { raised.push_back(language); });

    LocalizationManager::SetCurrentLanguage(Language::French, true);
    EXPECT_TRUE(raised.empty()) << "an unsupported language is ignored";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kSavedLanguage));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), Language::English) << "the default while nothing is set";

    LocalizationManager::SetCurrentLanguage(Language::Indonesian, false);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), Language::Indonesian);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kSavedLanguage));

    LocalizationManager::SetCurrentLanguage(Language::Portuguese, true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kSavedLanguage), 28);
    EXPECT_EQ(raised, (std::vector<Language>{Language::Indonesian, Language::Portuguese}));
}

TEST_F(LocalizationTest, GetText_WordsAndLanguages_GivesTheCurrentLanguagesTextOrNothing)
{
    Settings settings;
    settings.words = {{"Hello", {{"English", "Hello"}, {"Portuguese", "Olá"}}}, {"Only", {{"Portuguese", "Só"}}}};
    PutSettings(settings);
    LocalizationManager::SetCurrentLanguage(Language::English, false);

    EXPECT_EQ(LocalizationManager::GetText("Hello"), "Hello");
    EXPECT_EQ(LocalizationManager::GetText("Only"), std::nullopt) << "no text in the current language";
    EXPECT_EQ(LocalizationManager::GetText("Missing"), std::nullopt);
    EXPECT_EQ(LocalizationManager::GetText(""), std::nullopt);
    LocalizationManager::SetCurrentLanguage(Language::Portuguese, false);
    EXPECT_EQ(LocalizationManager::GetText("Hello"), "Olá");

    const LocalizationConfig* config = LocalizationConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetText(""), "") << "the settings give an empty text for an empty key";
    // Portuguese is current by now, so an English answer shows that the settings use their default
    // language and not the manager's current one.
    EXPECT_EQ(config->GetText("Hello"), "Hello") << "in the default language";
    EXPECT_EQ(config->GetText("Only", Language::Portuguese), "Só");
    EXPECT_EQ(config->GetTranslate("Missing"), nullptr);
}

// The settings leave the country table out, so the default table is searched backwards, from
// language to code; French belongs to no country in it and gives nothing.
TEST_F(LocalizationTest, LanguageToIsoCode_DefaultCountryTable_GivesTheFirstCodeOfTheLanguage)
{
    PutSettings({});
    EXPECT_EQ(LocalizationManager::LanguageToIsoCode(Language::Portuguese), "BR");
    EXPECT_EQ(LocalizationManager::LanguageToIsoCode(Language::Filipino), "PH");
    EXPECT_EQ(LocalizationManager::LanguageToIsoCode(Language::French), std::nullopt);
    EXPECT_EQ(Localization::ParseLanguage("hugarian"), Language::Hungarian);
    EXPECT_EQ(Localization::ParseLanguage("CHINESESIMPLIFIED"), Language::ChineseSimplified);
    EXPECT_EQ(Localization::ParseLanguage("Klingon"), std::nullopt);
}

TEST_F(LocalizationTest, FillPlaceholders_TextsWithAndWithoutMarks_ReplacesWholeRegisteredTokens)
{
    using Localization::LocalizationPlaceholders;
    LocalizationManager::RegisterPlaceholder(LocalizationPlaceholders::Age, [] { return std::string("30"); });
    LocalizationManager::RegisterPlaceholder(LocalizationPlaceholders::_0, [] { return std::string("{Age}"); });
    // A second registration of the same ID must not replace the first, so Age goes on giving 30 in
    // the cases below.
    LocalizationManager::RegisterPlaceholder(LocalizationPlaceholders::Age, [] { return std::string("99"); });
    struct Case
    {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"$You are {Age}", "You are 30"},
        {"$100 coins {0}", "100 coins {Age}"}, // the "0" of "100" stays; a value is not searched again
        {"You are {Age}", "You are {Age}"},    // without the mark nothing is replaced
        {"${Age}{Age} and {Unknown}", "3030 and {Unknown}"},
        {"$Open {Age and {Age}", "Open {Age and {Age}"}, // the ID runs to the first closing brace
        {"$Age {Age", "Age {Age"},
        {"$", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LocalizationManager::FillPlaceholders(c.text), c.shown);
    }
    ASSERT_NE(LocalizationManager::GetPlaceholder("Age"), nullptr);
    EXPECT_EQ((*LocalizationManager::GetPlaceholder("Age"))(), "30") << "the first registration stays";
    EXPECT_EQ(LocalizationManager::GetPlaceholder("1"), nullptr);
}

TEST_F(LocalizationTest, ShippedSettings_CountryTableDefaultAndWords_LoadFromTheBuiltInAsset)
{
    content::Resources::SetRoot(BINGO_BUILTIN_RESOURCES);
    const LocalizationConfig* config = LocalizationConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->DefaultLanguage(), Language::English);
    EXPECT_EQ(config->SupportedLanguages(), (std::vector<Language>{Language::English, Language::Portuguese,
                                                                   Language::Indonesian, Language::Filipino}));
    // Copied to a vector so that the comparison covers the order of the codes as well as the
    // pairs.
    std::vector<std::pair<std::string, Language>> table(config->CountrycodeLanguages().begin(),
                                                        config->CountrycodeLanguages().end());
    EXPECT_EQ(table, (std::vector<std::pair<std::string, Language>>{{"BR", Language::Portuguese},
                                                                    {"ID", Language::Indonesian},
                                                                    {"PH", Language::Filipino},
                                                                    {"US", Language::English}}));
    for (Language language : config->SupportedLanguages()) {
        EXPECT_TRUE(config->GetText("Cancel", language).has_value()) << static_cast<int>(language);
    }
    // Drops the shipped settings and returns to the test's own folder, so that nothing read later
    // comes from them.
    content::Resources::UnloadAll();
    content::Resources::SetRoot(builtIn());
}

} // namespace
} // namespace QX::Vantel::testing
