/*
 * Checks the AppsFlyer client by the calls its SDK records, the preferences it writes, the events
 * it raises and the requests a local backend receives. CreateClient() hands out the client without
 * starting it, so handlers can be subscribed first; RuntimeManager::Init() or a fetch through
 * PeopleBasedAttribution then starts it. The start also looks up the country, which becomes the
 * suffix of the events sent later, so cases that expect a suffix wait for the cached country. The
 * tables run several starts in one test, with Restart() between them so that no row inherits a
 * started client.
 */
#include "services/AppsFlyerCilentImpl.h"

#include "platform/base/ClockScope.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/Advertising.h"
#include "services/CustomABTestingClientImpl.h"
#include "services/HB_Settings.h"
#include "services/PeopleBasedAttribution.h"
#include "services/RuntimeManager.h"
#include "tests/services/AttributionFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace Harbinet::testing {
namespace {

using base::DateTime;
using base::TimeSpan;
using support::BackendRoute;
using support::LocalBackend;

class AppsFlyerCilentImplTest : public AttributionTest
{
protected:
    // Starts the client through the module and waits until the start's country lookup has ended.
    AppsFlyerCilentImpl& Start()
    {
        const std::size_t asked = Backend().Requests(BackendRoute::Country).size();
        AppsFlyerCilentImpl& client = PeopleBasedAttribution::AppsFlyerClient();
        StepUntil([&] { return Backend().Requests(BackendRoute::Country).size() > asked; }, 5.0);
        // The reply still has to reach the client.
        StepUntil([&] { return client.cachedConutryInfo().has_value(); }, 1.0);
        return client;
    }

    // The short date in the invariant culture is month, day, year with leading zeros, such as
    // 03/09/2026 for the ninth of March. This is the form the first-open preference is stored in.
    static std::string Day(const DateTime& utc) { return utc.ToString("d", base::Culture::Invariant()); }
};

TEST_F(AppsFlyerCilentImplTest, Start_GivesTheSdkTheDecipheredKeyAndTheMvUser_ThenStartsIt_AndAnnouncesItLater)
{
    // Turning the country lookup off keeps its reply out of a test that counts calls and frames.
    Attribution({.country = false});
    int announced = 0;
    std::vector<PBANetwork> completed;
    PeopleBasedAttribution::OnInitCompletedEvent().Subscribe(
        [&completed](PBANetwork network) { completed.push_back(network); });
    // Subscribing before the start is what makes it possible to show below that the announcement
    // does not come at once.
    AppsFlyerCilentImpl::CreateClient().InitEvent.Subscribe([&announced](PBAClilentImpl*) { ++announced; });
    EXPECT_EQ(sdk::AppsFlyer::InitCount(), 0) << "making the client does not start it";

    RuntimeManager::Init();
    ASSERT_TRUE(PeopleBasedAttribution::Instance());
    EXPECT_TRUE(AppsFlyerCilentImpl::CreateClient().IsInitialized());
    EXPECT_EQ(sdk::AppsFlyer::DevKey(), kDevKey);
    EXPECT_EQ(sdk::AppsFlyer::AppId(), kAppId);
    const std::vector<std::string> calls = RecordedCalls("AppsFlyer");
    // At least three calls must exist before they are indexed. More are allowed, since only the
    // opening sequence matters here.
    ASSERT_GE(calls.size(), 3u);
    // Only the beginning of the record is compared; the key and the app id were checked on their
    // own above.
    EXPECT_EQ(calls[0].rfind("initSDK ", 0), 0u);
    // The user id is passed between initSDK and startSDK, so the SDK already knows the user when
    // it starts.
    EXPECT_EQ(calls[1], R"(setCustomerUserId {"id":"mv-local-user"})");
    EXPECT_EQ(calls[2], "startSDK {}");
    const std::vector<std::string> logged = Logged(engine::LogType::Log);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "AppsFlyer.setCustomerUserId(mv-local-user) - DoInit"),
              logged.end());
    EXPECT_NE(std::find(logged.begin(), logged.end(), "AppsFlyer client has been initialized."), logged.end());
    // All three log levels are searched, because an error text could give the key away as easily
    // as a plain message.
    for (const engine::LogType type : {engine::LogType::Log, engine::LogType::Warning, engine::LogType::Error}) {
        for (const std::string& text : Logged(type)) {
            EXPECT_EQ(text.find(kDevKey), std::string::npos) << "the key is never logged: " << text;
        }
    }
    EXPECT_EQ(engine::PlayerPrefs::GetString(AppsFlyerCilentImpl::kFirstOpenTimeKey), Day(DateTime::UtcNow()));

    // The start is announced a tenth of a second later, on the main thread.
    Step(1, 0.05);
    EXPECT_EQ(announced, 0);
    // The first frame stops at 0.05 seconds, short of the tenth. This one brings the sum to 0.11
    // and releases the announcement.
    Step(1, 0.06);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(completed, std::vector<PBANetwork>{PBANetwork::Appsflyer});

    // Fetching again, or a second module, starts nothing again.
    PeopleBasedAttribution::AppsFlyerClient();
    // A second module on its own game object stands for a scene that brings another copy along.
    engine::GameObject* other = engine::GameObject::Create("other");
    other->AddComponent<PeopleBasedAttribution>();
    Step(10);
    EXPECT_EQ(sdk::AppsFlyer::InitCount(), 1);
    EXPECT_EQ(sdk::AppsFlyer::StartCount(), 1);
    // The added component does not stay: one module is left, and the SDK has still been started
    // once.
    EXPECT_EQ(engine::Object::FindObjectsOfType<PeopleBasedAttribution>(true).size(), 1u);
    EXPECT_EQ(announced, 1);
    engine::Object::Destroy(other);
}

TEST_F(AppsFlyerCilentImplTest, FirstOpenTime_IsWrittenOnce_InTheInvariantCulture)
{
    Attribution({.country = false});
    // Half past eleven at night in UTC is already the next day in zones further east. Expecting
    // 03/09/2026 below shows that the date is taken in UTC.
    const base::ClockScope clock(DateTime(2026, 3, 9, 23, 30, 0, base::DateTimeKind::Utc));
    engine::PlayerPrefs::SetString(AppsFlyerCilentImpl::kFirstOpenTimeKey, "01/02/2026");
    PeopleBasedAttribution::AppsFlyerClient();
    EXPECT_EQ(engine::PlayerPrefs::GetString(AppsFlyerCilentImpl::kFirstOpenTimeKey), "01/02/2026") << "kept";

    // A client starts only once, so a second start needs a restart. The stored date is then
    // deleted as well, since its absence is what makes the client write a new one.
    Restart();
    engine::PlayerPrefs::DeleteKey(AppsFlyerCilentImpl::kFirstOpenTimeKey);
    PeopleBasedAttribution::AppsFlyerClient();
    EXPECT_EQ(engine::PlayerPrefs::GetString(AppsFlyerCilentImpl::kFirstOpenTimeKey), "03/09/2026");
}

TEST_F(AppsFlyerCilentImplTest, Conversion_FromTheSdksWorker_IsRaisedOnTheMainThread_AndAFailureRaisesNothing)
{
    struct Case
    {
        const char* name;
        sdk::ConversionOutcome outcome;
        int raised;
    } cases[] = {
        {"success", sdk::ConversionOutcome::Success, 1},
        {"failure", sdk::ConversionOutcome::Failure, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The outcome is a setting of the SDK, so it has to be configured before the client is
        // started.
        options.mConversionOutcome = static_cast<int32_t>(c.outcome);
        // The failing row gets the same data as the successful one. Silence there comes from the
        // outcome and not from a lack of anything to report.
        options.mConversionData = R"({"af_status":"Non-organic"})";
        Configure(options);
        Attribution({.country = false});
        std::vector<std::string> data;
        // Taken on the test's own thread, which is the main thread here, for the handler to
        // compare with.
        const std::thread::id main = std::this_thread::get_id();
        AppsFlyerCilentImpl::CreateClient().CategoryChangedEvent.Subscribe(
            [&data, main](bool success, const std::string& text) {
                EXPECT_TRUE(success);
                EXPECT_EQ(std::this_thread::get_id(), main);
                data.push_back(text);
            });
        RuntimeManager::Init();
        StepUntil([] { return sdk::AppsFlyer::DeliveredCount() == 1; });
        // The SDK has delivered on its worker by now, but the client raises its event in a later
        // frame. Without these frames the failing row would pass before anything could have been
        // raised.
        Step(2);
        EXPECT_EQ(data.size(), static_cast<std::size_t>(c.raised));
        if (c.raised == 1) {
            EXPECT_EQ(data[0], R"({"af_status":"Non-organic"})");
        }
    }
}

TEST_F(AppsFlyerCilentImplTest, Retry_StartsTheSdkAgainWithTheSameListener_AndPassesTheMvUserAgain)
{
    Attribution({.country = false});
    AppsFlyerCilentImpl& client = AppsFlyerCilentImpl::CreateClient();
    // A retry repeats a start that has taken place. Before the first one it must do nothing, or
    // the SDK would be started by the wrong path.
    client.Retry();
    EXPECT_EQ(sdk::AppsFlyer::InitCount(), 0) << "nothing before the start";

    int raised = 0;
    client.CategoryChangedEvent.Subscribe([&raised](bool, const std::string&) { ++raised; });
    RuntimeManager::Init();
    client.Retry();
    // One start and one retry make two initializations and two starts. A retry runs the whole
    // sequence again, user id included.
    EXPECT_EQ(sdk::AppsFlyer::InitCount(), 2);
    EXPECT_EQ(sdk::AppsFlyer::StartCount(), 2);
    EXPECT_EQ(sdk::AppsFlyer::DevKey(), kDevKey);
    EXPECT_EQ(SdkCalls("setCustomerUserId").size(), 2u);
    const std::vector<std::string> logged = Logged(engine::LogType::Log);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "AppsFlyer.setCustomerUserId(mv-local-user) - Retry"),
              logged.end());
    // Both deliveries are awaited before counting, as each start brings its own conversion from
    // the worker.
    StepUntil([] { return sdk::AppsFlyer::DeliveredCount() == 2; });
    Step(2);
    EXPECT_EQ(raised, 2) << "each start's conversion reaches the same client";
}

TEST_F(AppsFlyerCilentImplTest, ABGroups_GiveTheFirstDefinitionsGroup_ThroughOneHandler_WhateverTheRetries)
{
    // Each row pairs the groups the A/B client reports with the additional data the SDK should
    // receive. An empty list means that no call is made at all, not a call with empty data.
    struct Case
    {
        const char* name;
        bool abTesting;
        std::vector<ABTestingDefinition> definitions;
        std::vector<std::string> additional;
    } cases[] = {
        {"two definitions",
         true,
         {{"reward_test", ABTestingUserDefinition::B}, {"slot_test", ABTestingUserDefinition::A}},
         {R"(setAdditionalData {"data":{"user_group":"reward_test:B"}})"}},
        {"no definition", true, {}, {}},
        {"A/B client off", false, {{"reward_test", ABTestingUserDefinition::B}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Attribution({.country = false, .abTesting = c.abTesting});
        RuntimeManager::Init();
        // With the start itself this makes three runs. If each one subscribed its own handler, the
        // single update below would produce three setAdditionalData calls.
        AppsFlyerCilentImpl::CreateClient().Retry();
        AppsFlyerCilentImpl::CreateClient().Retry();
        CustomABTestingClientImpl::CreateClient().UpdateABTestingData(c.definitions);
        // The value is the first definition's name and group joined by a colon, "reward_test:B".
        // The second definition, slot_test, is left out.
        EXPECT_EQ(SdkCalls("setAdditionalData"), c.additional);
        if (!c.additional.empty()) {
            // The text still names DoInit after two retries, because the handler comes from the
            // first start. The two spaces before the dash belong to the message.
            EXPECT_TRUE(WasLogged(engine::LogType::Log, "AppsFlyer.setAdditionalData(reward_test:B)  - DoInit"));
        }
    }
}

TEST_F(AppsFlyerCilentImplTest, CountryReply_IsReadAsData_AndOnlyATwoLetterCodeCounts)
{
    // The reply may be a bare JSON object or one wrapped in callback(...), with or without a
    // semicolon. The "Rio (RJ)" row has a bracket inside a string, which must not be taken for the
    // end of the wrapper. Its raw string needs its own delimiter for the same reason.
    struct Case
    {
        const char* reply;
        // Empty when the reply gives no country. The code must be a string of two capital letters,
        // so "us", "USA", "U-" and the number 12 all end up here, as do a foreign function name
        // and a reply cut short.
        std::optional<std::string> code;
    } cases[] = {
        {R"(callback({"iso_code":"US"}))", "US"},
        {R"(callback({"iso_code":"DE"});)", "DE"},
        {R"({"iso_code":"BR"})", "BR"},
        {R"x(callback({"city":"Rio (RJ)","iso_code":"BR"}))x", "BR"},
        {R"(callback({"iso_code":"us"}))", std::nullopt},
        {R"(callback({"iso_code":"USA"}))", std::nullopt},
        {R"(callback({"iso_code":"U-"}))", std::nullopt},
        {R"(callback({"iso_code":12}))", std::nullopt},
        {R"(callback({"country":"US"}))", std::nullopt},
        {R"(callback(["US"]))", std::nullopt},
        {R"(alert("US"))", std::nullopt},
        {R"(callback({"iso_code":"US")", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(AppsFlyerCilentImpl::ParseCountryReply(c.reply), c.code);
    }
}

TEST_F(AppsFlyerCilentImplTest, CountryLookup_AsksTheServiceOnce_AndAFailureGivesNoCountry)
{
    struct Case
    {
        const char* name;
        // When empty, the backend's default reply is left in place.
        std::optional<LocalBackend::Reply> reply;
        // Empty keeps the address the fixture provides, while an empty text means that no address
        // is configured. The two are different cases.
        std::optional<std::string> url;
        std::optional<std::string> code;
        // How many requests reach the backend. Failures still count 1, so the lookup does not try
        // again; the two rows with an unusable address count 0.
        std::size_t requests;
    } cases[] = {
        {"the default reply", std::nullopt, std::nullopt, "US", 1},
        {"a server error", LocalBackend::Json(R"(callback({"iso_code":"US"}))", 500), std::nullopt, std::nullopt, 1},
        {"a dropped reply", LocalBackend::Dropped(), std::nullopt, std::nullopt, 1},
        {"no address", std::nullopt, "", std::nullopt, 0},
        {"plain http off this machine", std::nullopt, "http://192.0.2.1", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Attribution({.countryUrl = c.url});
        // A reply scripted for the previous row must not answer this one.
        Backend().Unscript(BackendRoute::Country);
        if (c.reply) {
            Backend().Script(BackendRoute::Country, *c.reply);
        }
        // The backend keeps its requests over all rows, so each row measures from its own starting
        // count.
        const std::size_t before = Backend().Requests(BackendRoute::Country).size();
        auto lookup = AppsFlyerCilentImpl::RequestConutryInfo();
        ASSERT_TRUE(StepUntil([&lookup] { return lookup.IsCompleted(); }));
        // A failed lookup is an ordinary result without a country and not a failed task, so
        // callers need no error path. The server-error row even carries a valid body, which is
        // ignored because of its status.
        ASSERT_TRUE(lookup.IsSucceeded());
        EXPECT_EQ(lookup.Result(), c.code);
        // The lookup may end before the backend has noted the request, as with a dropped reply.
        // For rows that expect none the condition holds at once, and the exact count is checked
        // next.
        StepUntil([&] { return Backend().Requests(BackendRoute::Country).size() - before >= c.requests; }, 1.0);
        ASSERT_EQ(Backend().Requests(BackendRoute::Country).size() - before, c.requests);
        if (c.requests == 1) {
            const std::vector<LocalBackend::Request> requests = Backend().Requests(BackendRoute::Country);
            EXPECT_EQ(requests.back().method, "GET");
            EXPECT_EQ(requests.back().path, "/country.js");
            // The callback name sent in the query is the one that the reply is wrapped in.
            EXPECT_EQ(requests.back().query,
                      (std::vector<std::pair<std::string, std::string>>{{"callback", "callback"}}));
        }
    }
}

TEST_F(AppsFlyerCilentImplTest, CountryLookup_ThatTakesLongerThanTwoSeconds_GivesNoCountry)
{
    Attribution();
    LocalBackend::Reply slow = LocalBackend::Json(R"(callback({"iso_code":"US"}))");
    // The reply would be valid, but it comes 1.5 seconds after the limit, which leaves a clear
    // margin on a slow machine.
    slow.delay = std::chrono::milliseconds(3500);
    Backend().Script(BackendRoute::Country, slow);
    auto lookup = AppsFlyerCilentImpl::RequestConutryInfo();
    ASSERT_TRUE(StepUntil([&lookup] { return lookup.IsCompleted(); }));
    EXPECT_EQ(lookup.Result(), std::nullopt) << "cut before the reply came";
}

TEST_F(AppsFlyerCilentImplTest, DayOneRetention_IsSentOnceOnTheDayAfterTheFirstOpen_WithTheCountrySuffix)
{
    // The rows go by calendar days in UTC and not by spans of 24 hours. With a first open on
    // 05/10/2026, 23:59 that day sends nothing, one second into the eleventh sends the event, and
    // the twelfth is too late.
    struct Case
    {
        const char* name;
        std::string stored;
        DateTime now;
        bool country;
        std::vector<std::string> events;
    } cases[] = {
        {"the same day", "05/10/2026", DateTime(2026, 5, 10, 23, 59, 0, base::DateTimeKind::Utc), true, {}},
        {"the next day's first second",
         "05/10/2026",
         DateTime(2026, 5, 11, 0, 0, 1, base::DateTimeKind::Utc),
         true,
         {"D1RR-US"}},
        {"the next day's end",
         "05/10/2026",
         DateTime(2026, 5, 11, 23, 59, 59, base::DateTimeKind::Utc),
         true,
         {"D1RR-US"}},
        {"no country", "05/10/2026", DateTime(2026, 5, 11, 12, 0, 0, base::DateTimeKind::Utc), false, {"D1RR"}},
        {"two days later", "05/10/2026", DateTime(2026, 5, 12, 12, 0, 0, base::DateTimeKind::Utc), true, {}},
        {"a first open after now", "05/12/2026", DateTime(2026, 5, 11, 12, 0, 0, base::DateTimeKind::Utc), true, {}},
        {"a text that is no date", "yesterday", DateTime(2026, 5, 11, 12, 0, 0, base::DateTimeKind::Utc), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Clears the mark that an earlier row left when it sent the event; with it in place no
        // later row could send one.
        engine::PlayerPrefs::DeleteAll();
        Attribution({.country = c.country});
        const std::size_t posted = LogServerRecords().size();
        // Written before the client is fetched, because the start keeps a stored date and compares
        // today with it.
        engine::PlayerPrefs::SetString(AppsFlyerCilentImpl::kFirstOpenTimeKey, c.stored);
        {
            // The clock stays fixed until the country has arrived, as the event waits for its
            // suffix and the day must not change in between.
            const base::ClockScope clock(c.now);
            AppsFlyerCilentImpl& client = PeopleBasedAttribution::AppsFlyerClient();
            // Without a country there is nothing to wait for, so the condition is true from the
            // outset.
            StepUntil([&client, &c] { return !c.country || client.cachedConutryInfo().has_value(); }, 5.0);
        }
        std::vector<std::string> sent;
        for (const std::string& call : SdkCalls("sendEvent")) {
            sent.push_back(call);
        }
        // Comes before the indexing below and also catches an event that was sent twice.
        ASSERT_EQ(sent.size(), c.events.size());
        if (!c.events.empty()) {
            EXPECT_EQ(sent[0], "sendEvent {\"eventName\":\"" + c.events[0] + R"(","eventValues":{"d1rr":"user"}})");
            EXPECT_EQ(engine::PlayerPrefs::GetInt(AppsFlyerCilentImpl::kD1rrKey), 1);
            // The copy to the log server is posted in the background, so it can arrive after the
            // SDK call has been recorded.
            ASSERT_TRUE(StepUntil([&] { return LogServerRecords().size() > posted; }));
            const nlohmann::json record = LogServerRecords().back();
            EXPECT_EQ(record["Network"], "None");
            EXPECT_EQ(record["EventID"], c.events[0]);
            EXPECT_EQ(record["d1rr"], "user");

            // A later start sends it no more.
            Restart();
            // The same day and the same stored date apply again, so only the saved mark can hold
            // the event back.
            const base::ClockScope clock(c.now);
            PeopleBasedAttribution::AppsFlyerClient();
            // The condition is never true; this simply runs frames for 0.2 seconds to give an
            // unwanted event time to appear.
            StepUntil([] { return false; }, 0.2);
            EXPECT_TRUE(SdkCalls("sendEvent").empty());
        } else {
            // A start on the wrong day leaves no mark. A player who returns on the same day can
            // therefore still be counted on the next.
            EXPECT_FALSE(engine::PlayerPrefs::HasKey(AppsFlyerCilentImpl::kD1rrKey));
        }
        if (c.stored == "yesterday") {
            EXPECT_TRUE(WasLogged(engine::LogType::Warning,
                                  "AppsFlyer the first-open date is not a date; no day-1 check: yesterday"));
        }
    }
}

TEST_F(AppsFlyerCilentImplTest, CompletedAdverts_AreSentWithTheCountrySuffix_AlsoWhenTheFirstOpenDateIsUnreadable)
{
    struct Case
    {
        const char* name;
        bool country;
        // Null leaves the preference unset, so that the start writes today's date itself.
        const char* firstOpen;
        const char* rewarded;
        const char* interstitial;
    } cases[] = {
        {"a country", true, nullptr, "RV-US", "INT-US"},
        {"no country", false, nullptr, "RV", "INT"},
        {"an unreadable first-open date", true, "31.12.2025", "RV-US", "INT-US"},
    };
    // The third row uses a date form the client cannot read. That ends the day-one check, but the
    // advert events must go on working with their suffix.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        engine::PlayerPrefs::DeleteAll();
        if (c.firstOpen != nullptr) {
            engine::PlayerPrefs::SetString(AppsFlyerCilentImpl::kFirstOpenTimeKey, c.firstOpen);
        }
        Attribution({.country = c.country});
        const std::size_t posted = LogServerRecords().size();
        AppsFlyerCilentImpl& client = PeopleBasedAttribution::AppsFlyerClient();
        // The suffix is taken from the cached country when an advert completes. Raising the events
        // any sooner could send plain "RV" where "RV-US" is expected.
        ASSERT_TRUE(StepUntil([&client, &c] { return !c.country || client.cachedConutryInfo().has_value(); }));
        // The events are raised directly, without an advert. The null placement shows that the
        // client's handlers do not depend on one.
        Advertising::RewardedAdCompleted()(RewardedAdNetwork::AppLovin, nullptr);
        Advertising::InterstitialAdCompleted()(InterstitialAdNetwork::AppLovin, nullptr);
        // The SDK calls are made while the events are being raised, so they are recorded in that
        // order, rewarded first. No sorting is needed here, unlike for the copies below.
        EXPECT_EQ(SdkCalls("sendEvent"),
                  (std::vector<std::string>{std::string("sendEvent {\"eventName\":\"") + c.rewarded +
                                                R"(","eventValues":{"adcomplete":"user"}})",
                                            std::string("sendEvent {\"eventName\":\"") + c.interstitial +
                                                R"(","eventValues":{"adcomplete":"user"}})"}));
        ASSERT_TRUE(StepUntil([&] { return LogServerRecords().size() >= posted + 2; }));
        std::vector<std::string> copies;
        // Starts at the count taken before this row, which skips the records of earlier rows.
        for (std::size_t i = posted; i < LogServerRecords().size(); ++i) {
            const nlohmann::json record = LogServerRecords()[i];
            EXPECT_EQ(record["Network"], "None");
            EXPECT_EQ(record["adcomplete"], "user");
            copies.push_back(record["EventID"]);
        }
        // Two posts under way at once may arrive in either order.
        std::sort(copies.begin(), copies.end());
        // Sorted in the same way as the copies, which puts "INT-US" ahead of "RV-US" on both
        // sides.
        std::vector<std::string> expected = {c.rewarded, c.interstitial};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(copies, expected);
    }
}

TEST_F(AppsFlyerCilentImplTest, Module_AsksForANetworkWithoutAClient_Fails)
{
    Attribution({.country = false});
    // Written out as a try block because the message is compared as well as the type. FAIL() ends
    // the test if the call returns.
    try {
        PeopleBasedAttribution::GetPBAClient(PBANetwork::None);
        FAIL() << "no client for None";
    } catch (const base::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "No client implemented for the network:None");
    }
    // The addresses are compared, so the module has to hand out the very client that
    // CreateClient() gives and not an equal one.
    EXPECT_EQ(&PeopleBasedAttribution::GetPBAClient(PBANetwork::Appsflyer), &AppsFlyerCilentImpl::CreateClient());
}

} // namespace
} // namespace Harbinet::testing
