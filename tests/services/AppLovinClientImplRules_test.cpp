// The AppLovin client's rewarded unit choice: the backend's ad-play rules, their storage and daily reset,
// and the switch to the spare unit at the primary unit's daily cap.

#include "AppLovinClientFixture.h"
#include "platform/content/Resources.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "services/AdPlayRule.h"
#include "services/Device.h"
#include "services/HB_Settings.h"
#include "tests/support/LocalBackend.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Harbinet::testing {
namespace {

using engine::PlayerPrefs;
using support::BackendRoute;
using support::LocalBackend;
using UnitChange = std::tuple<std::string, int32_t, std::string, int32_t>;

std::string RulesReply(const std::string& date, const std::vector<AdPlayRule>& rules)
{
    nlohmann::json list = nlohmann::json::array();
    for (const AdPlayRule& rule : rules) {
        list.push_back({{"id", rule.id}, {"sort", rule.sort}, {"times", rule.times}});
    }
    return nlohmann::json{{"msg", ""}, {"code", 200}, {"data", {{"date", date}, {"list", list}}}}.dump();
}

class AppLovinRulesTest : public AppLovinClientTest
{
protected:
    void WriteRuleSettings() const
    {
        WriteSettings({{"mRequestAdPlayRuleUrl", backend.Url(BackendRoute::AdPlayRules)}});
    }

    // The client, started, with the unit changes it announces recorded in `changes`.
    AppLovinClientImpl& StartClient()
    {
        AppLovinClientImpl& client = Client();
        client.AdIdChanged += [this](const std::string& first, int32_t shown, const std::string& unit,
                                     int32_t secondTimes) { changes.emplace_back(first, shown, unit, secondTimes); };
        return client;
    }

    std::size_t RuleRequests() const { return backend.Requests(BackendRoute::AdPlayRules).size(); }

    LocalBackend backend;
    std::vector<UnitChange> changes;
};

TEST_F(AppLovinRulesTest, Request_AfterTheStartDelay_PostsTheDevice_AndHoldsTheRules)
{
    WriteRuleSettings();
    const std::vector<AdPlayRule> rules = {{"unit-P", 1, 10}, {"unit-S", 2, 4}};
    backend.Script(BackendRoute::AdPlayRules, LocalBackend::Json(RulesReply("2024-06-30", {rules[1], rules[0]})));
    AppLovinClientImpl& client = StartClient();
    EXPECT_EQ(client.CurrentUseRewardedID(), kFirstUnit) << "no rules yet";

    Run(1.4);
    EXPECT_EQ(RuleRequests(), 0u) << "not before the start delay";
    ASSERT_TRUE(RunUntil([&] { return RuleRequests() == 1; }, 1.0));
    const LocalBackend::Request request = backend.Requests(BackendRoute::AdPlayRules)[0];
    EXPECT_EQ(LocalBackend::FieldNames(request), (std::vector<std::string>{"packageName", "version", "deviceId"}));
    EXPECT_EQ(LocalBackend::Field(request, "packageName"), engine::Application::identifier());
    EXPECT_EQ(LocalBackend::Field(request, "version"), engine::Application::version());
    EXPECT_EQ(LocalBackend::Field(request, "deviceId"), Device::UUIDInKeychain());

    ASSERT_TRUE(RunUntil([] { return PlayerPrefs::HasKey(AppLovinClientImpl::kDefaultAdPlayRulesKey); }, 5.0));
    EXPECT_EQ(PlayerPrefs::GetString(AppLovinClientImpl::kDefaultAdPlayRulesKey), AdPlayRule::ListToText(rules))
        << "stored in ascending sort";
    EXPECT_EQ(PlayerPrefs::GetString(AppLovinClientImpl::kLastRequestAdPlayRuleDateKey), "2024-06-30");
    EXPECT_EQ(changes, (std::vector<UnitChange>{{kFirstUnit, 0, "unit-P", 4}})) << "switched once the rules came";
    EXPECT_EQ(client.CurrentUseRewardedID(), "unit-P");

    Run(20.0);
    EXPECT_EQ(RuleRequests(), 1u) << "no request once rules are held";
}

TEST_F(AppLovinRulesTest, Request_ThatFails_IsMadeAgainAfterFiveSecondsAndTheStartDelay_UntilRulesAreHeld)
{
    WriteRuleSettings();
    backend.Script(BackendRoute::AdPlayRules,
                   std::vector<LocalBackend::Reply>{LocalBackend::Json(R"({"code":500})", 500), LocalBackend::Dropped(),
                                                    LocalBackend::Json(RulesReply("2024-06-30", {{"unit-P", 1, 0}}))});
    StartClient();
    std::vector<double> times;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (RuleRequests() > times.size()) {
                times.push_back(engine::Time::realtimeSinceStartupAsDouble());
            }
            return times.size() == 3;
        },
        30.0, 0.01));
    ASSERT_TRUE(RunUntil([] { return PlayerPrefs::HasKey(AppLovinClientImpl::kDefaultAdPlayRulesKey); }, 5.0));
    for (std::size_t i = 1; i < times.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(times[i] - times[i - 1], 6.5);
        EXPECT_LT(times[i] - times[i - 1], 7.5);
    }
    Run(20.0);
    EXPECT_EQ(RuleRequests(), 3u);
    EXPECT_TRUE(Logged(engine::LogType::Warning).empty() ||
                Logged(engine::LogType::Warning)[0].find("ad-play") == std::string::npos)
        << "failed requests are not logged by the client";
}

TEST_F(AppLovinRulesTest, Reply_ThatCannotBeRead_EndsTheRequests_AndKeepsTheStoredRules)
{
    WriteRuleSettings();
    const std::string stored = AdPlayRule::ListToText({{"unit-P", 1, 2}, {"unit-S", 2, 0}});
    PlayerPrefs::SetString(AppLovinClientImpl::kDefaultAdPlayRulesKey, stored);
    backend.Script(BackendRoute::AdPlayRules, LocalBackend::Json(RulesReply("30/06/2024", {{"unit-X", 1, 0}})));
    AppLovinClientImpl& client = StartClient();
    EXPECT_EQ(client.CurrentUseRewardedID(), "unit-P") << "the stored rules serve until an answer comes";
    ASSERT_TRUE(RunUntil([&] { return !Logged(engine::LogType::Warning).empty(); }, 5.0))
        << "the unreadable reply is logged";
    Run(20.0);
    EXPECT_EQ(RuleRequests(), 1u);
    EXPECT_EQ(PlayerPrefs::GetString(AppLovinClientImpl::kDefaultAdPlayRulesKey), stored);
    EXPECT_FALSE(PlayerPrefs::HasKey(AppLovinClientImpl::kLastRequestAdPlayRuleDateKey));
    EXPECT_EQ(Logged(engine::LogType::Warning).size(), 1u);
    EXPECT_EQ(client.CurrentUseRewardedID(), "unit-P");
}

TEST_F(AppLovinRulesTest, Reply_WithOneRule_SwitchesBackToTheFirstUnit_WithNoSecondCap)
{
    WriteRuleSettings();
    PlayerPrefs::SetString(AppLovinClientImpl::kDefaultAdPlayRulesKey,
                           AdPlayRule::ListToText({{"unit-P", 1, 1}, {"unit-S", 2, 6}}));
    PlayerPrefs::SetInt(AdPlayRule::ShowCountKey("unit-P"), 1);
    PlayerPrefs::SetInt(AdPlayRule::ShowCountKey(kFirstUnit), 2);
    backend.Script(BackendRoute::AdPlayRules, LocalBackend::Json(RulesReply("2024-06-30", {{"unit-P", 1, 1}})));
    AppLovinClientImpl& client = StartClient();
    EXPECT_EQ(client.CurrentUseRewardedID(), "unit-S") << "the stored primary unit is at its cap";
    ASSERT_TRUE(RunUntil([&] { return changes.size() == 2; }, 5.0));
    EXPECT_EQ(changes, (std::vector<UnitChange>{{kFirstUnit, 1, "unit-S", 6}, {kFirstUnit, 2, kFirstUnit, 0}}));
    EXPECT_EQ(client.CurrentUseRewardedID(), kFirstUnit) << "one rule only: the rule is ignored";
}

struct ResetCase
{
    const char* name;
    const char* storedDate;
    bool reset;
};

class AppLovinDailyResetTest : public AppLovinRulesTest, public ::testing::WithParamInterface<ResetCase>
{
};

TEST_P(AppLovinDailyResetTest, NewServerDay_ResetsTheCountsOfTheRules_UnderTheirOwnKeysOnly)
{
    const ResetCase& c = GetParam();
    WriteRuleSettings();
    if (*c.storedDate != '\0') {
        PlayerPrefs::SetString(AppLovinClientImpl::kLastRequestAdPlayRuleDateKey, c.storedDate);
    }
    PlayerPrefs::SetInt(AdPlayRule::ShowCountKey("unit-P"), 5);
    PlayerPrefs::SetInt(AdPlayRule::ShowCountKey("USERTYPE"), 5);
    PlayerPrefs::SetInt(AdPlayRule::ShowCountKey("unit-other"), 7);
    PlayerPrefs::SetInt("USERTYPE", 1);
    backend.Script(BackendRoute::AdPlayRules,
                   LocalBackend::Json(RulesReply("2024-06-30", {{"unit-P", 1, 10}, {"USERTYPE", 2, 0}})));
    StartClient();
    ASSERT_TRUE(RunUntil(
        [] { return PlayerPrefs::GetString(AppLovinClientImpl::kLastRequestAdPlayRuleDateKey) == "2024-06-30"; }, 5.0));

    const int32_t expected = c.reset ? 0 : 5;
    EXPECT_EQ(PlayerPrefs::GetInt(AdPlayRule::ShowCountKey("unit-P")), expected);
    EXPECT_EQ(PlayerPrefs::GetInt(AdPlayRule::ShowCountKey("USERTYPE")), expected);
    EXPECT_EQ(PlayerPrefs::GetInt(AdPlayRule::ShowCountKey("unit-other")), 7) << "not a rule of the answer";
    EXPECT_EQ(PlayerPrefs::GetInt("USERTYPE"), 1) << "another feature's value is never a count";
}

INSTANTIATE_TEST_SUITE_P(
    Dates, AppLovinDailyResetTest,
    ::testing::Values(ResetCase{"OtherMonthSameDay", "2024-05-30", true}, ResetCase{"OtherDay", "2024-05-31", true},
                      ResetCase{"OtherYear", "2023-06-30", true}, ResetCase{"SameDay", "2024-06-30", false},
                      ResetCase{"NoneStored", "", false}, ResetCase{"StoredUnreadable", "30.05.2024", false}),
    [](const ::testing::TestParamInfo<ResetCase>& info) { return std::string(info.param.name); });

struct SwitchCase
{
    const char* name;
    std::string storedRules;
    std::map<std::string, int32_t> shown;
    std::string unit;
    std::vector<UnitChange> changes;
};

class AppLovinUnitSwitchTest : public AppLovinRulesTest, public ::testing::WithParamInterface<SwitchCase>
{
};

TEST_P(AppLovinUnitSwitchTest, CurrentUseRewardedID_FollowsTheFirstTwoRules)
{
    const SwitchCase& c = GetParam();
    WriteSettings();
    PlayerPrefs::SetString(AppLovinClientImpl::kDefaultAdPlayRulesKey, c.storedRules);
    for (const auto& [unit, shown] : c.shown) {
        PlayerPrefs::SetInt(AdPlayRule::ShowCountKey(unit), shown);
    }
    AppLovinClientImpl& client = StartClient();
    EXPECT_EQ(client.CurrentUseRewardedID(), c.unit);
    EXPECT_EQ(client.CurrentUseRewardedID(), c.unit);
    EXPECT_EQ(changes, c.changes) << "announced once";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AppLovinUnitSwitchTest,
    ::testing::Values(
        SwitchCase{"SortedPrimaryUnderItsCap",
                   R"([{"id":"A","sort":2,"times":0},{"id":"B","sort":1,"times":3}])",
                   {{"B", 2}},
                   "B",
                   {{kFirstUnit, 2, "B", 0}}},
        SwitchCase{"PrimaryAtItsCap",
                   R"([{"id":"A","sort":2,"times":0},{"id":"B","sort":1,"times":3}])",
                   {{"B", 3}},
                   "A",
                   {{kFirstUnit, 3, "A", 0}}},
        SwitchCase{"PrimaryWithoutCap",
                   R"([{"id":"B","sort":1,"times":0},{"id":"A","sort":2,"times":5}])",
                   {{"B", 100}},
                   "B",
                   {{kFirstUnit, 100, "B", 5}}},
        SwitchCase{"ThirdRuleNeverChosen",
                   R"([{"id":"B","sort":1,"times":1},{"id":"A","sort":2,"times":1},{"id":"C","sort":3,"times":0}])",
                   {{"B", 1}, {"A", 9}},
                   "A",
                   {{kFirstUnit, 1, "A", 1}}},
        SwitchCase{"OneRuleOnly", R"([{"id":"B","sort":1,"times":3}])", {{"B", 3}}, kFirstUnit, {}},
        SwitchCase{"StoredRulesUnreadable", R"([{"id":"B")", {}, kFirstUnit, {}},
        SwitchCase{"NoneStored", "", {}, kFirstUnit, {}}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST_F(AppLovinRulesTest, Displays_OfThePrimaryUnit_SwitchToTheSpareAtTheCap_AndLoadsFollow)
{
    WriteSettings();
    PlayerPrefs::SetString(AppLovinClientImpl::kDefaultAdPlayRulesKey,
                           R"([{"id":"A","sort":2,"times":0},{"id":"B","sort":1,"times":3}])");
    AppLovinClientImpl& client = StartClient();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        LoadRewarded("B");
        Network().ScriptShow("B", sdk::ShowScript::DisplayHide);
        Advertising::ShowRewardedAd(client, AdPlacement::Default());
        Step(3);
    }
    EXPECT_EQ(PlayerPrefs::GetInt(AdPlayRule::ShowCountKey("B")), 3);
    EXPECT_EQ(changes, (std::vector<UnitChange>{{kFirstUnit, 0, "B", 0}}));
    EXPECT_EQ(client.CurrentUseRewardedID(), "A");
    EXPECT_EQ(changes.back(), (UnitChange{kFirstUnit, 3, "A", 0}));
    LoadRewarded("A");
    EXPECT_EQ(CallsOf("LoadRewardedAd").back().unitId, "A");
}

TEST_F(AppLovinRulesTest, ShippedSettings_GiveTheUnits_AndLeaveTheRulesOff)
{
    content::Resources::SetRoot(BINGO_BUILTIN_RESOURCES);
    HB_Settings::Reset();
    const AppLovinSettings& settings = HB_Settings::Instance().Advertising().mAppLovin;
    EXPECT_TRUE(Logged(engine::LogType::Error).empty());
    EXPECT_EQ(settings.mRewardedAdId.size(), 2u);
    EXPECT_EQ(settings.mInterstitialAdId.size(), 1u);
    EXPECT_EQ(settings.mRequestAdPlayRuleUrl, "");
}

TEST_F(AppLovinRulesTest, WithoutAnAddress_NoRulesAreAsked)
{
    WriteSettings();
    StartClient();
    Run(20.0);
    EXPECT_EQ(RuleRequests(), 0u);
    EXPECT_TRUE(Logged(engine::LogType::Error).empty());
}

TEST_F(AppLovinRulesTest, PlainHttpAddressOffThisMachine_IsRefusedOnce_AndNoRulesAreAsked)
{
    WriteSettings({{"mRequestAdPlayRuleUrl", "http://rules.example.com/ad/play-rules"}});
    StartClient();
    Run(20.0);
    EXPECT_EQ(Logged(engine::LogType::Error).size(), 1u);
    EXPECT_EQ(Client().CurrentUseRewardedID(), kFirstUnit);
}

} // namespace
} // namespace Harbinet::testing
