/*
 * Tests the game's configuration assets in two ways: the shipped files must load without logging
 * an error, and small inline files drive single rules such as refusal, caching, number formatting
 * and lookup by range. Content is put into the resource manager first; a type's static Instance()
 * then loads its asset on first access and hands out the same pointer afterwards. Loaded assets
 * and the user type are shared state, so the loops over faulty files reset the manager before each
 * case.
 */
#include "game/bingo/AudioClipConfig.h"
#include "game/bingo/CashBubbleConfig.h"
#include "game/bingo/ClearingWheelConfig.h"
#include "game/bingo/DailyTaskConfig.h"
#include "game/bingo/DescribeConfig.h"
#include "game/bingo/GuideConfig.h"
#include "game/bingo/HintConfig.h"
#include "game/bingo/ItemTools.h"
#include "game/bingo/PopupConfig.h"
#include "game/bingo/PopupTools.h"
#include "game/bingo/PrizeWheelDataConfig.h"
#include "game/bingo/SlotsConfig.h"
#include "game/bingo/UserConfig.h"
#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/graphics/Texture2D.h"
#include "tests/game/bingo/GamePrefsFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace BingoGame {
namespace {

class GameConfigTest : public testing::GamePrefsTest
{
protected:
    // The path starts from this source file, not from the working directory, so the tests find the
    // content wherever they are started, as long as the source tree is in place.
    static std::filesystem::path ShippedRoot()
    {
        return std::filesystem::path(__FILE__).parent_path() / "../../../HotUpdateResources";
    }
    // The repository's shipped content file under that key, as a content file.
    static std::pair<std::string, std::string> ShippedFile(const std::string& key)
    {
        // Binary mode keeps the bytes as they are on disk, which matters because sounds come
        // through here as well as JSON text. A file that cannot be opened gives an empty string,
        // not an error.
        std::ifstream in(ShippedRoot() / key, std::ios::binary);
        return {key, std::string(std::istreambuf_iterator<char>(in), {})};
    }
    // The repository's shipped remote configuration asset of that name, as a content file.
    static std::pair<std::string, std::string> Shipped(const std::string& name)
    {
        return ShippedFile("Config/" + name + ".config");
    }
    // Every shipped sound, as content files.
    static std::vector<std::pair<std::string, std::string>> ShippedSounds()
    {
        std::vector<std::pair<std::string, std::string>> sounds;
        for (const auto& file : std::filesystem::recursive_directory_iterator(ShippedRoot() / "Audio")) {
            if (file.is_regular_file()) {
                // The key is the path below the content root with forward slashes on every
                // platform, so a sound's key begins with "Audio/".
                sounds.push_back(ShippedFile(std::filesystem::relative(file.path(), ShippedRoot()).generic_string()));
            }
        }
        return sounds;
    }
};

// Every remote configuration type of the game loads from the shipped content through the resource manager.
TEST_F(GameConfigTest, ShippedAssets_EachLoadsThroughTheResourceManagerAndPassesItsCheck)
{
    // The sounds go in together with the configurations because some of those refer to clips, and
    // the checks on Sound() below need the clips to be there.
    std::vector<std::pair<std::string, std::string>> files = ShippedSounds();
    for (const char* name :
         {"HintConfig", "UserConfig", "PopupConfig", "DescribeConfig", "SlotsConfig", "DailyTaskConfig",
          "CashBubbleConfig", "AudioClipConfig", "ClearingWheelConfig", "PrizeWheelDataConfig"}) {
        files.push_back(Shipped(name));
    }
    PutContent(files);
    ASSERT_NE(HintConfig::Instance(), nullptr);
    EXPECT_GT(HintConfig::Instance()->StartValue(), 0);
    ASSERT_NE(UserConfig::Instance(), nullptr);
    EXPECT_EQ(UserConfig::Instance()->m_assetsDataSprites.size(), 8u);
    ASSERT_NE(PopupConfig::Instance(), nullptr);
    // A count outside every range throws instead of giving an empty result, so a gap between 1 and
    // 12 ends the test with an exception, while a range whose type has no opening entry fails the
    // expectation.
    for (int bingos = 1; bingos <= 12; ++bingos) {
        EXPECT_TRUE(PopupTools::GetOpeningData(bingos).has_value()) << bingos << " bingos";
    }
    ASSERT_NE(DescribeConfig::Instance(), nullptr);
    EXPECT_FALSE(DescribeConfig::Instance()->Email.empty());
    ASSERT_NE(SlotsConfig::Instance(), nullptr);
    EXPECT_EQ(SlotsConfig::Instance()->_SuspendData.size(), 5u);
    EXPECT_EQ(SlotsConfig::Instance()->Effect.size(), 3u);
    EXPECT_EQ(SlotsConfig::Instance()->selfSetTweenLine.Evaluate(1.0f), 1.0f);
    EXPECT_NE(SlotsConfig::Instance()->rewardAddAudio.Sound(), nullptr);
    ASSERT_NE(DailyTask::DailyTaskConfig::Instance(), nullptr);
    EXPECT_FALSE(DailyTask::DailyTaskConfig::Instance()->DailyTask().empty());
    EXPECT_FALSE(DailyTask::DailyTaskConfig::Instance()->TreasureBox().empty());
    EXPECT_FALSE(DailyTask::DailyTaskConfig::Instance()->LaunchSection().empty());
    ASSERT_NE(CashBubble::CashBubbleConfig::Instance(), nullptr);
    EXPECT_EQ(CashBubble::CashBubbleConfig::Instance()->showTime, 45.0f);
    ASSERT_NE(AudioClipConfig::Instance(), nullptr);
    EXPECT_NE(AudioClipConfig::Instance()->BGMAudio.Sound(), nullptr);
    EXPECT_FALSE(AudioClipConfig::Instance()->CallNumberClip.empty());
    EXPECT_FALSE(CashBubble::CashBubbleConfig::Instance()->TreasureBox().empty());
    EXPECT_FALSE(CashBubble::CashBubbleConfig::Instance()->LaunchSection().empty());
    ASSERT_NE(ClearingWheelConfig::Instance(), nullptr);
    ASSERT_NE(PrizeWheel::PrizeWheelDataConfig::Instance(), nullptr);
    // Checked last, after every type has been loaded, so that an error logged by any of the loads
    // above is caught even if the load still gave an instance.
    EXPECT_TRUE(Messages(engine::LogType::Error).empty());
}

// The shipped sounds name every sound of the game, each with a clip.
TEST_F(GameConfigTest, ShippedSounds_GiveEveryNamedSoundAClip)
{
    const auto [key, text] = Shipped("AudioClipConfig");
    // Parsing throws on malformed text and also on the empty text of a file that could not be
    // read, so the test cannot pass by comparing nothing.
    const nlohmann::json shipped = nlohmann::json::parse(text);
    const engine::TypeInfo* type = engine::TypeRegistry::Main().Find<AudioClipConfig>();
    ASSERT_NE(type, nullptr);
    for (const engine::FieldInfo& field : type->fields()) {
        SCOPED_TRACE(field.name);
        // This has to stop the test, because indexing a const JSON object with a key it lacks is
        // undefined behaviour and the next statement does just that.
        ASSERT_TRUE(shipped.contains(field.name));
        // A field holds either one sound or a list of them. A single sound is wrapped in a list of
        // one, so the loop below treats both alike; the const reference keeps the temporary alive.
        const nlohmann::json& sounds =
            shipped[field.name].is_array() ? shipped[field.name] : nlohmann::json::array({shipped[field.name]});
        EXPECT_FALSE(sounds.empty());
        for (const nlohmann::json& sound : sounds) {
            // Only the presence of the clip reference is checked here, not whether it leads to a
            // file.
            EXPECT_TRUE(sound.contains("sound") && sound["sound"].contains("$content"));
        }
    }
    // Every declared field was found in the file above, so equal counts mean that the file has no
    // key without a field.
    EXPECT_EQ(type->fields().size(), shipped.size());
}

// The asset is absent at first, then present with 4, then offered with 9. Only the first
// successful load is kept: the failed one is tried again, and the later content is not picked up.
TEST_F(GameConfigTest, Instance_LoadsOnceAndLooksAgainWhileMissing)
{
    EXPECT_EQ(HintConfig::Instance(), nullptr);
    PutContent({{"Config/HintConfig.config", R"({"startValue": 4})"}});
    HintConfig* loaded = HintConfig::Instance();
    ASSERT_NE(loaded, nullptr) << "a missing asset is not remembered";
    EXPECT_EQ(loaded->StartValue(), 4);
    PutContent({{"Config/HintConfig.config", R"({"startValue": 9})"}});
    EXPECT_EQ(HintConfig::Instance(), loaded) << "later accesses keep the loaded asset";
}

// A faulty asset is refused, with an error naming the asset and the field.
TEST_F(GameConfigTest, FaultyAssets_AreRefusedNamingTheAssetAndTheField)
{
    struct Case
    {
        const char* key;
        const char* json;
        const char* field;
        // A plain function pointer is enough, as the lambdas capture nothing. It lets one loop
        // trigger the load of unrelated configuration types.
        bool (*loads)();
    };
    // Each row holds one fault: an empty list, a range starting at 0, a negative time or
    // probability, a needed number of 0, a section whose only probability is 0, a wheel type
    // listed twice, or an empty asset name.
    const Case cases[] = {
        {"Config/SlotsConfig.config", R"({"_SuspendData": []})", "_SuspendData",
         [] { return SlotsConfig::Instance() != nullptr; }},
        {"Config/PopupConfig.config", R"({"OpeningTypeDatas": [{"Random": [0, 2]}]})", "OpeningTypeDatas",
         [] { return PopupConfig::Instance() != nullptr; }},
        {"Config/CashBubbleConfig.config", R"({"showTime": -1})", "showTime",
         [] { return CashBubble::CashBubbleConfig::Instance() != nullptr; }},
        {"Config/CashBubbleConfig.config",
         R"({"_LaunchSection": [{"vLaunchSectionS": [0, 9], "_bingorewarddata_randoms": [{"Probability": -1}]}]})",
         "_LaunchSection", [] { return CashBubble::CashBubbleConfig::Instance() != nullptr; }},
        {"Config/DailyTaskConfig.config", R"({"m_dailyTask": [{"m_description": "Play {0}", "m_needNumber": 0}]})",
         "m_dailyTask", [] { return DailyTask::DailyTaskConfig::Instance() != nullptr; }},
        {"Config/DailyTaskConfig.config",
         R"({"_LaunchSection": [{"vLaunchSectionS": [0, 9], "_bingorewarddata_randoms": [{"Probability": 0}]}]})",
         "_LaunchSection", [] { return DailyTask::DailyTaskConfig::Instance() != nullptr; }},
        {"Config/PrizeWheelDataConfig.config", R"({"typeDatas": [{"m_wheelType": "a"}, {"m_wheelType": "a"}]})",
         "typeDatas", [] { return PrizeWheel::PrizeWheelDataConfig::Instance() != nullptr; }},
        {"Config/UserConfig.config", R"({"m_assetsDataSprites": [{"m_assetsName": ""}]})", "m_assetsDataSprites",
         [] { return UserConfig::Instance() != nullptr; }},
    };
    for (const Case& c : cases) {
        // The reset comes first, since two configuration types appear in two rows under the same
        // key and each row has to load its own text. The built-in ResourceConfig is then supplied
        // anew before the faulty file.
        QX::Vantel::ResourceManager::Reset();
        PutBuiltIn("ResourceConfig", "{}");
        PutContent({{c.key, c.json}});
        EXPECT_FALSE(c.loads()) << c.json;
        // Exactly one error is expected. No two rows share both key and field, so a message from
        // an earlier row cannot be counted for a later one.
        EXPECT_EQ(ErrorsNaming(c.key, c.field), 1u) << c.json;
    }
}

TEST_F(GameConfigTest, FaultyAssets_AListOfTheWrongLengthIsRefused)
{
    struct Case
    {
        const char* json;
        const char* field;
    };
    // Both rows carry a filled _SuspendData, because an empty one is refused by itself and would
    // hide the fault being tested. The field names include their quotes, so the message has to
    // quote the field.
    const Case cases[] = {
        {R"({"StopTime": [1, 2], "_SuspendData": [{"Times": 2}]})", "'StopTime'"},
        {R"({"Effect": [{"keys": []}, {"keys": []}], "_SuspendData": [{"Times": 2}]})", "'Effect'"},
    };
    for (const Case& c : cases) {
        QX::Vantel::ResourceManager::Reset();
        PutBuiltIn("ResourceConfig", "{}");
        PutContent({{"Config/SlotsConfig.config", c.json}});
        EXPECT_EQ(SlotsConfig::Instance(), nullptr) << c.json;
        EXPECT_EQ(ErrorsNaming("Config/SlotsConfig.config", c.field), 1u) << c.json;
    }
}

// Money types hold cents: 1234 becomes 12.34, with the decimal sign of the current culture and a
// leading $ only for user type 1. Gold is a plain number that is shortened from the thousands on,
// so 999 stays, 1234 gives 1.23K and 1000000 gives 1.00M, without a $ even for user type 1. Cards
// are printed whole, so 1500 is not shortened.
TEST_F(GameConfigTest, GetString_FormatsEachItemTypeExactlyInTheCurrentCulture)
{
    struct Case
    {
        ItemType type;
        int32_t value;
        bool camp;
        const base::Culture& culture;
        const char* text;
    };
    const base::Culture& us = base::Culture::EnUS();
    const Case cases[] = {
        {ItemType::Walmart, 5, true, us, "$0.05"},
        {ItemType::Green, 1234, true, us, "$12.34"},
        {ItemType::Amazon, 1234, false, us, "12.34"},
        {ItemType::Green, 1234, false, base::Culture::DeDE(), "12,34"},
        // A float would round these to the nearest representable value and lose the cents.
        {ItemType::Green, 2147483647, true, us, "$21474836.47"},
        {ItemType::Green, 1677721699, false, us, "16777216.99"},
        {ItemType::Green, -5, false, us, "-0.05"},
        {ItemType::Gold, 999, false, us, "999"},
        {ItemType::Gold, 1234, false, us, "1.23K"},
        {ItemType::Gold, 1000000, true, us, "1.00M"},
        {ItemType::Card, 1500, true, us, "1500"},
        {ItemType::GoldCard, 7, false, us, "7"},
    };
    for (const Case& c : cases) {
        GamePrefs::SetUserType(c.camp ? 1 : 0);
        // The culture has to be in place before GetString runs, since the function takes no
        // culture argument and reads the current one.
        base::CultureScope scope(c.culture);
        EXPECT_EQ(ItemTools::GetString(c.type, c.value), c.text) << c.value;
    }
}

// The asset is loaded once and its textures are then set by hand, so a different answer after the
// switch can come only from reading the user type at each call.
TEST_F(GameConfigTest, UserConfig_FollowsTheUserTypeWithoutReloadAndLogsAnUnknownName)
{
    PutContent({{"Config/UserConfig.config", R"({"m_assetsDataTextures": [{"m_assetsName": "ParticleGreen"}]})"}});
    UserConfig* config = UserConfig::Instance();
    ASSERT_NE(config, nullptr);
    engine::Texture2D* plain = engine::Texture2D::Create(2, 2);
    engine::Texture2D* camp = engine::Texture2D::Create(2, 2);
    // Two distinct textures are needed, as the pointers themselves are compared to tell which of
    // the pair was chosen.
    config->m_assetsDataTextures[0].m_defaultSprite = plain;
    config->m_assetsDataTextures[0].m_userSprite = camp;
    config->greenTexture = plain;
    config->greenTexture_WZ = camp;

    GamePrefs::SetUserType(0);
    EXPECT_EQ(config->GetTexture("ParticleGreen"), plain);
    EXPECT_EQ(config->GreenTexture(), plain);
    GamePrefs::SetUserType(1);
    EXPECT_EQ(UserConfig::Instance()->GetTexture("ParticleGreen"), camp);
    EXPECT_EQ(config->GreenTexture(), camp);

    // No sprite list was given, so this name is unknown. The lookup returns null and logs, and as
    // the earlier lookups all succeeded, the log holds this one message alone.
    EXPECT_EQ(config->GetSprite("greenIcon_unframe"), nullptr);
    EXPECT_EQ(Messages(engine::LogType::Error),
              std::vector<std::string>{"UserConfig.GetSprite is Error! assetsName:greenIcon_unframe not find."});
    // The test created both textures and destroys them itself. The configuration still holds the
    // pointers, so nothing may look them up after this.
    engine::Object::DestroyImmediate(plain);
    engine::Object::DestroyImmediate(camp);
}

// A count is first matched to a range, whose type then selects the opening entry. Both ends belong
// to the range and may stand in either order: [3, 2] takes 2 and 3, and 99 still falls in [4, 99].
TEST_F(GameConfigTest, GetOpeningData_TakesTheFirstRangeHoldingTheCountAndHandsOutCopies)
{
    PutContent({{"Config/PopupConfig.config", R"({
        "OpeningDatas": [{"openingType": "singleBingo", "RewardDescribe": "one"},
                         {"openingType": "doubleBingo", "RewardDescribe": "two"},
                         {"openingType": "jackpotBingo", "RewardDescribe": "many"}],
        "OpeningTypeDatas": [{"Random": [1, 1], "openingType": "singleBingo"},
                             {"Random": [3, 2], "openingType": "doubleBingo"},
                             {"Random": [4, 99], "openingType": "jackpotBingo"}],
        "PopupDatas": [{"popupType": "Quit", "headLabel": "Leave"}]})"}});
    const std::pair<int, const char*> cases[] = {{1, "one"}, {2, "two"}, {3, "two"}, {4, "many"}, {99, "many"}};
    for (const auto& [count, describe] : cases) {
        std::optional<OpeningData> data = PopupTools::GetOpeningData(count);
        ASSERT_TRUE(data.has_value()) << count;
        EXPECT_EQ(data->RewardDescribe, describe) << count;
    }
    // Callers must tell two kinds of miss apart: a count in no range, such as 100 or 0, throws,
    // while a type without an entry gives an empty optional.
    EXPECT_THROW((void)PopupTools::GetOpeningData(100), base::InvalidOperationException);
    EXPECT_THROW((void)PopupTools::GetOpeningData(0), base::InvalidOperationException);
    EXPECT_FALSE(PopupTools::GetOpeningData(OpeningType::mutipleBingo).has_value());

    std::optional<PopupData> quit = PopupTools::GetPopupData(PopupType::Quit);
    ASSERT_TRUE(quit.has_value());
    // Changing the returned entry must not reach the shared configuration, so the second lookup
    // still reads Leave.
    quit->headLabel = "changed for one screen";
    EXPECT_EQ(PopupTools::GetPopupData(PopupType::Quit)->headLabel, "Leave");
    EXPECT_FALSE(PopupTools::GetPopupData(PopupType::Update).has_value());
}

// A GuideConfig made directly, without any asset, already has five entries. The fallback to Gold
// needs an entry to fall back on, so once the list is cleared even asking for Gold throws.
TEST_F(GameConfigTest, GuideConfig_NewAnswersTheGoldEntryForAnUnlistedKindAndAnEmptyListFails)
{
    GuideConfig config;
    ASSERT_EQ(config.propData.size(), 5u);
    EXPECT_EQ(config.GetPropData(MarkType::Null)._markType, MarkType::Gold);
    EXPECT_EQ(config.GetPropData(MarkType::Mark)._markType, MarkType::Mark);
    config.propData.clear();
    EXPECT_THROW((void)config.GetPropData(MarkType::Gold), base::InvalidOperationException);
}

// The sounds are loaded too, because the shipped SlotsConfig refers to them.
TEST_F(GameConfigTest, SlotsConfig_SetInsReplacesTheInstanceForEveryReader)
{
    std::vector<std::pair<std::string, std::string>> files = ShippedSounds();
    files.push_back(Shipped("SlotsConfig"));
    PutContent(files);
    SlotsConfig* shipped = SlotsConfig::Instance();
    ASSERT_NE(shipped, nullptr);
    // This object lives on the stack and the instance slot keeps only its address, so the slot has
    // to be emptied before the test ends or later readers would follow a dangling pointer.
    SlotsConfig variant;
    variant.PowerTex = "x{0}";
    SlotsConfig::SetIns(&variant);
    EXPECT_EQ(SlotsConfig::Instance(), &variant);
    SlotsConfig::SetIns(nullptr);
    // The pointer equals the first one, which shows that the resource manager still held the asset
    // and did not build a second copy.
    EXPECT_EQ(SlotsConfig::Instance(), shipped) << "an emptied slot loads the cached asset again";
}

} // namespace
} // namespace BingoGame
