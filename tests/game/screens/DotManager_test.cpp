/*
 * Checks how DotManager turns an event name and a list of values into calls to two analytics
 * networks and posts to a log server. A test scripts the mappings through Tracking, the first list
 * for Morvo (logged under "MV") and the second for Flurry, then calls SendEvent and compares what
 * the SDK log and the local backend recorded. Number rewriting and the item and box names are
 * tested directly, and a last test goes through the script binding. The SDK log is shared state,
 * so a test that sends several events resets it in between.
 */
#include "game/screens/DotManager.h"

#include "game/bingo/GamePrefs.h"
#include "game/screens/MorvoFixedDatas.h"
#include "game/screens/RegisterTypes.h"
#include "platform/engine/LogType.h"
#include "platform/sdk/AndroidClasses.h"
#include "platform/sdk/JavaVm.h"
#include "services/HB_Settings.h"
#include "tests/game/bingo/ShippedAndScript.h"
#include "tests/services/EventTrackingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BingoGame {
namespace {

using Json = nlohmann::ordered_json;

class DotManagerTest : public Harbinet::testing::EventTrackingTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, and the game types and providers are added on top of it.
        // The common-values test later selects MorvoFixedDatas by its kTypeName.
        EventTrackingTest::SetUp();
        BingoGame::RegisterTypes(engine::TypeRegistry::Main());
        MorvoFixedDatas::RegisterProviders();
    }

    // The events each SDK logged, as the event name and its parameters' JSON.
    static std::vector<std::string> Events(const std::string& sdk)
    {
        std::vector<std::string> events;
        for (const sdk::SdkRecord& record : sdk::AnalyticsLog::Instance().Records(sdk)) {
            // Other SDK calls in the log are skipped, so a test can compare the whole list with
            // exactly the events it sent.
            if (record.call == "logEvent") {
                // An event logged without parameters reads as "{}", the same text as one logged
                // with an empty object.
                events.push_back(record.args["eventName"].get<std::string>() + " " +
                                 (record.args.contains("parameters") ? record.args["parameters"].dump() : "{}"));
            }
        }
        return events;
    }
};

TEST_F(DotManagerTest, RewriteNumber_WritesTheGeneralFormatAndNeverLosesDigits)
{
    // Text that is no number passes unchanged, while spaces and thousands separators go: " 42 "
    // becomes "42" and "1,000" becomes "1000". An exponent is written out, so "1e3" gives "1000".
    const struct
    {
        const char* value;
        const char* sent;
    } cases[] = {
        {"5", "5"},
        {"abc", "abc"},
        {"7.0", "7"},
        {"0.50", "0.5"},
        {"1,000", "1000"},
        {"-3.25", "-3.25"},
        {"0.0123", "0.0123"},
        {" 42 ", "42"},
        {"1e3", "1000"},
        {"", ""},
        // All digits: unit ids and amounts beyond seven significant digits keep their text.
        {"12345678", "12345678"},
        {"1234567890123456", "1234567890123456"},
        // The rewrite would not read back as the same number.
        {"12345678.5", "12345678.5"},
        {"0.123456789", "0.123456789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(DotManager::RewriteNumber(c.value), c.sent);
    }
}

TEST_F(DotManagerTest, SendEvent_MapsTheValuesByPositionForBothNetworksAndRewritesTheCallersArray)
{
    // Values pair with the mapped names by index and the shorter list decides. Event "two" with
    // three values sends a and b and drops "3"; with one value it sends a alone, without an empty
    // b.
    const struct
    {
        const char* event;
        std::vector<std::string> values;
        const char* sent;
        // The caller's array after the call: it keeps its length, surplus values included, but
        // holds the rewritten numbers, such as "7" for "7.0".
        std::vector<std::string> afterwards;
    } cases[] = {
        {"three", {"5", "abc", "7.0"}, R"({"a":"5","b":"abc","c":"7"})", {"5", "abc", "7"}},
        {"two", {"1", "2", "3"}, R"({"a":"1","b":"2"})", {"1", "2", "3"}},
        {"two", {"0.50"}, R"({"a":"0.5"})", {"0.5"}},
    };
    const std::vector<nlohmann::json> entries{Entry("three", "", Json::array(), {"a", "b", "c"}),
                                              Entry("two", "", Json::array(), {"a", "b"})};
    Tracking(entries, entries, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        // Without the reset the second case would also see the first case's event, and the
        // one-element comparisons below would fail.
        sdk::AnalyticsLog::Instance().Reset();
        // The case table is const and SendEvent writes into the array it is given, so it works on
        // a copy.
        std::vector<std::string> values = c.values;
        DotManager::SendEvent(c.event, values);
        EXPECT_EQ(values, c.afterwards);
        EXPECT_EQ(Events("MV"), std::vector<std::string>{std::string(c.event) + " " + c.sent});
        EXPECT_EQ(Events("Flurry"), std::vector<std::string>{std::string(c.event) + " " + c.sent});
    }
}

TEST_F(DotManagerTest, SendEvent_NoValues_FlurryGetsTheFixedOnesAndMorvoTheCommonValuesFirst)
{
    Write("RewardConfig", nlohmann::json::parse(testing::ReadShipped("Resources/RewardConfig.json")));
    GamePrefs::AddGoldAmount(120, true);
    // An array with one object, {"Key":"a","Value":"1"}: the fixed parameter a with the value 1.
    const Json fixed = Json::array({{{"Key", "a"}, {"Value", "1"}}});
    std::vector<std::string> names;
    // One name for each value of GetCommonParam, paired by position, so c1 names the first value
    // and c26 the last. The size check on GetCommonParam below guards this match.
    for (int i = 1; i <= 26; ++i) {
        names.push_back("c" + std::to_string(i));
    }
    // Both networks also map a name d. The call passes no values, so d appears in neither
    // network's parameters.
    Tracking({Entry("ev", "", fixed, {"d"})}, {Entry("ev", "", fixed, {"d"})}, true, MorvoFixedDatas::kTypeName, names);

    DotManager::SendEvent("ev");

    EXPECT_EQ(Events("Flurry"), std::vector<std::string>{R"(ev {"a":"1"})"});
    const std::vector<sdk::SdkRecord> mv = sdk::AnalyticsLog::Instance().Records("MV");
    // Stops the test here if the event is missing, because the next line indexes the first record.
    ASSERT_EQ(mv.size(), 1u);
    const Json& params = mv[0].args["parameters"];
    std::vector<std::string> keys;
    for (const auto& [key, value] : params.items()) {
        keys.push_back(key);
    }
    // The order is part of the check: c1 to c26 in sequence, then the fixed a. Sorted keys would
    // put a first and c10 before c2.
    std::vector<std::string> expected = names;
    expected.push_back("a");
    EXPECT_EQ(keys, expected);
    const std::vector<std::string> common = DotManager::GetCommonParam();
    ASSERT_EQ(common.size(), 26u);
    // The 120 gold added above shows up in the first two common values. A common value without
    // content is sent as the text "Null", as c15 shows.
    EXPECT_EQ(params["c1"], "120");
    EXPECT_EQ(params["c2"], "120");
    EXPECT_EQ(params["c15"], "Null");
    EXPECT_EQ(params["c26"], "0");

    // One copy per network, each with the parameters as that network got them (posts may arrive in any order).
    const std::vector<support::LocalBackend::Request> posts = Posts(2);
    ASSERT_EQ(posts.size(), 2u);
    nlohmann::json morvo = support::LocalBackend::FieldJson(posts[0], "data");
    nlohmann::json flurry = support::LocalBackend::FieldJson(posts[1], "data");
    if (morvo["Network"] == "Flurry") {
        std::swap(morvo, flurry);
    }
    EXPECT_EQ(morvo["Network"], "Morvo");
    EXPECT_EQ(morvo["c1"], "120");
    EXPECT_EQ(flurry["Network"], "Flurry");
    EXPECT_EQ(flurry["a"], "1");
    // The common values belong to Morvo's copy alone; Flurry's post must not pick them up.
    EXPECT_FALSE(flurry.contains("c1"));
    Settle();
}

TEST_F(DotManagerTest, SendEvent_AnEventOnlyFlurryMaps_ReachesFlurryAndTheLogServerOnce)
{
    // Morvo maps another event, so "ev" has no entry there. Flurry's entry renames it, and the new
    // name is expected both in the SDK call and as the log server's EventID.
    Tracking({Entry("other")}, {Entry("ev", "flurry_ev")});

    DotManager::SendEvent("ev");

    EXPECT_TRUE(Events("MV").empty());
    EXPECT_EQ(Events("Flurry"), std::vector<std::string>{"flurry_ev {}"});
    const std::vector<support::LocalBackend::Request> posts = Posts(1);
    Settle();
    // Counted again after Settle, so a second post that came in after the first would be noticed
    // too.
    ASSERT_EQ(Backend().Requests(support::BackendRoute::LogServer).size(), 1u);
    const nlohmann::json record = support::LocalBackend::FieldJson(posts[0], "data");
    EXPECT_EQ(record["Network"], "Flurry");
    EXPECT_EQ(record["EventID"], "flurry_ev");
}

TEST_F(DotManagerTest, SendEvent_AnMvBridgeException_IsLoggedAndFlurryAndTheLogServerStillGetTheEvent)
{
    Tracking({Entry("ev", "", Json::array(), {"a"})}, {Entry("ev", "", Json::array(), {"a"})});
    // Makes the Java side throw when logEvent is called on the MV class. The failure must end in
    // the log as an exception and not cut short the rest of SendEvent.
    sdk::JavaVm::Instance().ScriptException(sdk::AndroidClasses::kMvSdkClass, "logEvent",
                                            "java.lang.IllegalStateException", "broken");

    std::vector<std::string> values{"1"};
    DotManager::SendEvent("ev", values);

    EXPECT_TRUE(Events("MV").empty());
    EXPECT_EQ(Events("Flurry"), std::vector<std::string>{R"(ev {"a":"1"})"});
    EXPECT_FALSE(Logged(engine::LogType::Exception).empty());
    // Two posts: the log server still gets Morvo's copy although the SDK call for it failed.
    EXPECT_EQ(Posts(2).size(), 2u);
    Settle();
}

TEST_F(DotManagerTest, GetItemTypeAndGetBoxType_NameTheKindsAndGiveEmptyForOthers)
{
    // Items and boxes share the numbers 0 to 4 with different names. 600 is a box kind with no
    // item of that number, and unknown or negative numbers give an empty string for both.
    const struct
    {
        int32_t value;
        const char* item;
        const char* box;
    } cases[] = {
        {0, "shell", "box"},
        {1, "green", "energy_box"},
        {2, "card", "daily_box"},
        {3, "am", "time_box"},
        {4, "wa", "fly_box"},
        {600, "", "bubble"},
        {5, "", ""},
        {-1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(DotManager::GetItemType(c.value), c.item);
        EXPECT_EQ(DotManager::GetBoxType(c.value), c.box);
    }
}

TEST_F(DotManagerTest, Script_SendsAnEventAndNamesKinds)
{
    Tracking({Entry("ev", "", Json::array(), {"a"})}, {}, false);
    engine::Application::InitializeMainThread();
    // The types are registered before the domain binds them, and the chunk is loaded last because
    // it uses the bound BingoGame.DotManager.
    BingoGame::RegisterTypes(engine::TypeRegistry::Main());
    Screens::RegisterTypes(engine::TypeRegistry::Main());
    script::ScriptDomain domain;
    script::BindEngineTypes(domain);
    BingoGame::Bind(domain);
    Screens::Bind(domain);
    // The script's table stands in for the value array: '2.50' must arrive as "2.5", as it does
    // from C++. The returned text joins item 0 and box 4, giving "shell fly_box".
    const script::ScriptChunk probe{"Probe", "local Probe = Class('Probe')\nfunction Probe.Run()\n"
                                             "BingoGame.DotManager.SendEvent('ev', {'2.50'})\n"
                                             "return BingoGame.DotManager.GetItemType(0) .. ' ' .. "
                                             "BingoGame.DotManager.GetBoxType(4)\nend\n"};
    ASSERT_TRUE(domain.LoadChunks(std::span(&probe, 1)));
    const std::optional<script::ScriptValue> result = domain.InvokeStatic("Probe", "Run", {});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->AsString(), "shell fly_box");
    EXPECT_EQ(Events("MV"), std::vector<std::string>{R"(ev {"a":"2.5"})"});
}

} // namespace
} // namespace BingoGame
