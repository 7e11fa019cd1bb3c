/*
 * Checks how the settings singleton picks its JSON asset, how ids and keys are read out of it, and
 * that the shipped assets load. The tests write assets through the fixture and then ask for the
 * singletons, so the order matters: a settings object once loaded is kept, and
 * HB_Settings::Reset() has to come before a changed asset can show. The id and key tests set
 * fields directly on small value objects instead.
 */
#include "services/HB_Settings.h"

#include "ServicesFixture.h"
#include "services/AdId.h"
#include "services/EncryptKey.h"
#include "services/HB_GlobalSettings.h"

#include <optional>

namespace Harbinet::testing {
namespace {

using nlohmann::json;

class HB_SettingsTest : public ServicesTest
{
};

// Global settings choose between two assets: with EnableTestingMode true the testing copy is read,
// otherwise the plain one. There is no falling back from one to the other, so testing mode without
// its copy gives an empty key although the plain asset holds "a". An asset with an unknown field
// counts as not loaded.
TEST_F(HB_SettingsTest, Instance_LoadsTheTestingCopyOnlyInTestingMode_AndEmptySettingsWhenNothingLoads)
{
    struct Case
    {
        const char* name;
        std::optional<json> global;
        std::optional<json> settings;
        std::optional<json> testing;
        bool misc;
        std::string encryptKey;
    } cases[] = {
        {"nothing", std::nullopt, std::nullopt, std::nullopt, false, ""},
        {"no global settings", std::nullopt, json{{"mIsMiscModuleEnable", true}, {"mEncryptKey", "a"}},
         json{{"mEncryptKey", "t"}}, true, "a"},
        {"testing mode off", json{{"EnableTestingMode", false}}, json{{"mEncryptKey", "a"}}, json{{"mEncryptKey", "t"}},
         false, "a"},
        {"testing mode on", json{{"EnableTestingMode", true}}, json{{"mEncryptKey", "a"}},
         json{{"mIsMiscModuleEnable", true}, {"mEncryptKey", "t"}}, true, "t"},
        {"testing mode without its copy", json{{"EnableTestingMode", true}}, json{{"mEncryptKey", "a"}}, std::nullopt,
         false, ""},
        {"an asset that does not fit", std::nullopt, json{{"mNoSuchField", 1}}, std::nullopt, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files, loaded assets and the kept settings object all go before the next case writes its
        // own. Without this a case could answer with the key of the one before, for instance "a"
        // where "t" is expected.
        std::filesystem::remove_all(ResourcesFolder());
        std::filesystem::create_directories(ResourcesFolder());
        content::Resources::UnloadAll();
        HB_Settings::Reset();
        if (c.global) {
            Write("HB_GlobalSettings", *c.global);
        }
        if (c.settings) {
            Write("HB_Settings", *c.settings);
        }
        if (c.testing) {
            Write("HB_Settings_Testing", *c.testing);
        }
        const HB_Settings& settings = HB_Settings::Instance();
        EXPECT_EQ(settings.IsMiscModuleEnable(), c.misc);
        EXPECT_FALSE(settings.IsAdModuleEnable());
        EXPECT_EQ(settings.EncryptKey(), c.encryptKey);
        // No case writes this value, so 20 seconds must come out of the defaults, whether or not
        // an asset was loaded.
        EXPECT_FLOAT_EQ(settings.StartUpWaitTimeOut(), 20.0f);
        EXPECT_EQ(&HB_Settings::Instance(), &settings) << "kept";
    }
}

// A failed lookup must not be remembered: the asset is written after the first miss and is found
// with no reset or unload in between.
TEST_F(HB_SettingsTest, GlobalSettings_AreLookedUpAgainWhileMissing)
{
    EXPECT_FALSE(HB_GlobalSettings::Instance());
    Write("HB_GlobalSettings", {{"EnableTestingMode", true}});
    ASSERT_TRUE(HB_GlobalSettings::Instance());
    EXPECT_TRUE(HB_GlobalSettings::Instance()->EnableTestingMode);
}

TEST_F(HB_SettingsTest, ShippedSettings_EnableEveryModule_AndGiveTheCrashReporterAKey)
{
    // Leaves the fixture's folder for the resources built into the game, then drops the settings
    // so that the next Instance() reads from there.
    content::Resources::SetRoot(BINGO_BUILTIN_RESOURCES);
    HB_Settings::Reset();
    ASSERT_TRUE(HB_GlobalSettings::Instance()) << "the global settings load";
    EXPECT_FALSE(HB_GlobalSettings::Instance()->EnableTestingMode);
    const HB_Settings& settings = HB_Settings::Instance();
    EXPECT_TRUE(settings.IsAdModuleEnable());
    EXPECT_TRUE(settings.IsPBAModuleEnable());
    EXPECT_TRUE(settings.IsEventTrackingModuleEnable());
    EXPECT_TRUE(settings.IsLoginModuleEnable());
    EXPECT_TRUE(settings.IsMiscModuleEnable());
    EXPECT_FALSE(settings.Misc().Bugsnag().mAppKey.Id().empty());
    EXPECT_EQ(settings.EncryptKey().size(), 16u) << "a key of AES-128";
    // Loading the shipped assets must also log no error.
    EXPECT_TRUE(Logged(engine::LogType::Error).empty());
}

// Only the Android id counts here: an iOS id beside an empty Android id still gives an empty
// result.
TEST_F(HB_SettingsTest, AdId_AnswersTheAndroidIdTrimmed)
{
    struct Case
    {
        std::string ios;
        std::string android;
        std::string id;
    } cases[] = {
        {"ios", "  android-id\t", "android-id"},
        {"ios", "", ""},
        {"", "   ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.android);
        AdId id;
        id.mIosId = c.ios;
        id.mAndroidId = c.android;
        EXPECT_EQ(id.Id(), c.id);
        // Reading through a base reference proves that Id() is virtual. Were it not, "
        // android-id\t" would come back with its blanks, as it does from a plain CrossPlatformId
        // below.
        const CrossPlatformId& plain = id;
        EXPECT_EQ(plain.Id(), c.id) << "also through the base";
        CrossPlatformId untrimmed;
        untrimmed.mAndroidId = c.android;
        EXPECT_EQ(untrimmed.Id(), c.android);
    }
}

// An unencrypted key is handed out as it stands; an encrypted one is deciphered with mEncryptKey
// from the settings. Bad input gives an empty key and one error: "AAAA" is valid Base64 but
// decodes to 3 bytes, short of the 16 of an AES block. An empty key is no error.
TEST_F(HB_SettingsTest, EncryptKey_IsTheTextOrItsDecipheredForm_AndNeverLogsTheKey)
{
    // "sdk-key-plain" under the AES-128 key "0123456789abcdef".
    Write("HB_Settings", {{"mEncryptKey", "0123456789abcdef"}});
    struct Case
    {
        const char* name;
        std::string key;
        bool encrypted;
        std::string expected;
        bool logged;
    } cases[] = {
        {"plain", "plain-key", false, "plain-key", false},
        {"enciphered", "lysdpYtkp5Cyi+9wsyB/rQ==", true, "sdk-key-plain", false},
        {"empty", "", true, "", false},
        {"not Base64", "not base64!", true, "", true},
        {"not a whole block", "AAAA", true, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log grows over the cases, so each case is measured against the count before it.
        const std::size_t before = Logged(engine::LogType::Error).size();
        EncryptKey key;
        key.mKey = c.key;
        key.mIsEncrypted = c.encrypted;
        EXPECT_EQ(key.Key(), c.expected);
        const std::vector<std::string> errors = Logged(engine::LogType::Error);
        EXPECT_EQ(errors.size(), before + (c.logged ? 1 : 0));
        for (const std::string& error : errors) {
            EXPECT_EQ(error.find("0123456789abcdef"), std::string::npos) << "the services' key stays out of the log";
            // Searching for an empty string succeeds at position 0 and would fail this check, so
            // the empty case looks for a control character instead.
            EXPECT_EQ(error.find(c.key.empty() ? "\x01" : c.key), std::string::npos);
        }
    }
}

} // namespace
} // namespace Harbinet::testing
