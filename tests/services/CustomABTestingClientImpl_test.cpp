/*
 * Drives the A/B client from its start to its announced groups, with an in-process HTTP backend
 * standing in for the group, upload and login services. The first two tests check the text and
 * reply parsers on their own, and the third reads the shipped settings. Tests that start the
 * client write the settings first, plant stored preferences if needed, call Start, raise the
 * login's outcome by hand, and then step frames until requests or announcements show up. The
 * groups come from the store if it parses, else from the server after a successful login, else
 * from the settings' defaults. NewProcess imitates a program restart, keeping the preferences and
 * the backend's request history while the engine's state starts anew.
 */
#include "services/CustomABTestingClientImpl.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogType.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/RegionInfo.h"
#include "platform/engine/SystemLanguage.h"
#include "platform/web/UrlPolicy.h"
#include "services/CustomAppsFlyerClientImpl.h"
#include "services/Device.h"
#include "services/HB_Settings.h"
#include "services/IStartupAnnouncer.h"
#include "services/Login.h"
#include "services/Misc.h"
#include "services/RuntimeManager.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/LocalBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace Harbinet {

// Lets googletest print a definition in failure messages, for example "t2:C (locked)". It has to
// stand in the namespace of ABTestingDefinition, because googletest finds it by argument-dependent
// lookup; inside the testing namespace it would not be picked up.
void PrintTo(const ABTestingDefinition& definition, std::ostream* out)
{
    *out << definition.tag << ":" << ToString(definition.user) << (definition.lockDefinition ? " (locked)" : "");
}

} // namespace Harbinet

namespace Harbinet::testing {
namespace {

using support::BackendRoute;
using support::LocalBackend;
using U = ABTestingUserDefinition;
using Definitions = std::vector<ABTestingDefinition>;

// The A/B client against a local backend. The backend login's own request is kept waiting far longer than a
// test lasts, so that each test decides the login's outcome by raising the backend client's events.
class ABTestingClientTest : public ServicesTest
{
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        m_backend = std::make_unique<LocalBackend>();
        // The reply itself would be a success. Its 60-second delay is what keeps the login open,
        // so LoginAnswers can raise either outcome without the real one getting in first.
        LocalBackend::Reply unanswered = LocalBackend::Json(R"({"code":200,"msg":"","data":{}})");
        unanswered.delay = std::chrono::seconds(60);
        m_backend->Script(BackendRoute::Login, unanswered);
    }

    void TearDown() override
    {
        // The base teardown runs while the backend still exists, and the server goes last.
        // Swapping the two would take the server away from clients whose addresses still point at
        // it.
        ServicesTest::TearDown();
        m_backend.reset();
    }

    LocalBackend& Backend() { return *m_backend; }

    // Writes the settings: the A/B defaults and locks, the local backend's A/B addresses (or none) and its
    // login address.
    void Configure(const std::vector<nlohmann::json>& definitions, bool addresses = true)
    {
        // Without addresses both A/B URLs are empty, but the login address below stays set. An
        // empty login address would make the login fail at once instead of staying open for
        // LoginAnswers.
        Configure(definitions, addresses ? Backend().Url(BackendRoute::AbGroups) : "",
                  addresses ? Backend().Url(BackendRoute::AbUpload) : "");
    }
    void Configure(const std::vector<nlohmann::json>& definitions, const std::string& groupsUrl,
                   const std::string& uploadUrl)
    {
        Write("HB_Settings",
              {{"mIsMiscModuleEnable", true},
               {"mMiscSettings",
                {{"mCustomABTestingSettings",
                  {{"mEnable", true},
                   {"m_ABTestingDefinitions", definitions},
                   {"m_ServerUrl", groupsUrl},
                   {"m_ServerUpdateABDataUrl", uploadUrl}}}}},
               {"mLoginSettings", {{"mCustomAppsFlyer", {{"mLoginUrl", Backend().Url(BackendRoute::Login)}}}}}});
    }

    // Builds one entry in the settings' form, where the user is a text such as "B". The client's
    // stored form differs: it writes the same group as the number 2.
    static nlohmann::json Definition(const char* tag, const char* user, bool locked = false)
    {
        return {{"tag", tag}, {"user", user}, {"lockDefinition", locked}};
    }

    static CustomABTestingClientImpl& Client() { return Misc::CustomABTestingClient(); }

    // Starts the client, recording every announcement.
    void Start()
    {
        // The subscription has to come before Init, because with stored groups, or a login that
        // has already failed, Init announces before it returns and a later subscriber would miss
        // it.
        Client().UpdateABTestingData.Subscribe([this](const Definitions& groups) { announced.push_back(groups); });
        Client().Init();
    }

    // The process ends (the frame's preferences committed) and a new one begins with the same store.
    void NewProcess()
    {
        // The preferences are committed first, so the next start finds what the last one stored.
        // The reset drops the log subscription too, which is why it is made again at the end.
        // Callers write the settings again before Start. The backend is left alone, so its request
        // counts run on across processes.
        RestartPrefs();
        content::Resources::UnloadAll();
        engine::Loop::Reset();
        Harbinet::RegisterTypes(engine::TypeRegistry::Main());
        announced.clear();
        warnings.clear();
        engine::Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                // Errors are collected along with warnings. Until the first NewProcess the list
                // stays empty, so tests without a restart read Logged instead.
                if (type == engine::LogType::Warning || type == engine::LogType::Error) {
                    warnings.push_back(message);
                }
            });
    }

    static void LoginAnswers(bool succeeded)
    {
        // The events are raised on the client directly, with no reply from the server involved.
        // Both A/B outcomes hang on this call: success leads to the group request, failure leads
        // straight to the defaults.
        CustomAppsFlyerClientImpl& backend = Login::CustomAppsFlyerClient();
        (succeeded ? backend.OnLoginSucceed : backend.OnLoginFailed).Invoke();
    }

    // Steps frames of dt until the route has count requests and the client has announced (or ten seconds of
    // real time have passed); each frame lets a millisecond of real time pass for the server's replies.
    std::vector<LocalBackend::Request> Await(BackendRoute route, std::size_t count, double dt = 1.0 / 60.0)
    {
        // Both conditions must hold, since a request can reach the server before the client has
        // announced. The count is the total since the test began, restarts included. After a
        // time-out the list comes back as it is, so callers check its size themselves.
        StepUntil([this, route,
                   count] { return Backend().Requests(route).size() >= count && Client().HasFiredABTestingDataEvent; },
                  10.0, dt);
        return Backend().Requests(route);
    }

    // Steps frames for a little real time, so that a request that was going to arrive has arrived.
    static void Linger()
    {
        // Fifty frames of 0.001 add just 0.05 seconds of game time while at least 50 milliseconds
        // really pass. The small step matters where a test counts out the ten-second upload retry,
        // as larger frames would use up that interval.
        for (int frame = 0; frame < 50; ++frame) {
            engine::Loop::Step(0.001);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // A missing key and a stored empty text both read as "" here.
    static std::string Stored() { return engine::PlayerPrefs::GetString(CustomABTestingClientImpl::saveKey(), ""); }
    static int DefaultFlag() { return engine::PlayerPrefs::GetInt(CustomABTestingClientImpl::tagUseDafaultKey(), 0); }

    std::vector<Definitions> announced;
    // The warnings logged since the last NewProcess.
    std::vector<std::string> warnings;

private:
    std::unique_ptr<LocalBackend> m_backend;
};

TEST(ABTestingDefinitionTest, GroupTexts_NamesAndNumbersZeroToNine_AnythingElseIsUndefined)
{
    // The numbers follow the order of the names, so "2" is B and "9" is I, while "0" is Undefined
    // itself. A number must be a single digit: "02" and "10" are turned down. Names must match
    // exactly, so a lower-case letter, a leading blank or a list gives Undefined.
    const struct
    {
        const char* text;
        U user;
    } cases[] = {
        {"A", U::A},          {"B", U::B},          {"I", U::I},          {"Undefined", U::Undefined},
        {"0", U::Undefined},  {"2", U::B},          {"9", U::I},          {"42", U::Undefined},
        {"10", U::Undefined}, {"-1", U::Undefined}, {"02", U::Undefined}, {"A, B", U::Undefined},
        {"b", U::Undefined},  {" B", U::Undefined}, {"J", U::Undefined},  {"", U::Undefined},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseABTestingUser(c.text), c.user);
    }
    // ToString yields the name, so each value from 0 to 9 goes out as a name and has to come back
    // as the same value; 0 takes the trip as "Undefined".
    for (int value = 0; value <= 9; ++value) {
        const auto user = static_cast<U>(value);
        EXPECT_EQ(ParseABTestingUser(ToString(user)), user) << value;
    }
    EXPECT_EQ(ToString(U::Undefined), "Undefined");
    EXPECT_EQ(ToString(U::C), "C");
}

TEST(ABTestingDefinitionTest, Reply_DataElementsInOrder_NoneWhenUnreadableOrEmpty)
{
    // Two levels of failure are told apart. A missing or unknown user spoils just its own group,
    // which becomes Undefined, and a missing tag becomes an empty one. A single element that is
    // not an object discards the whole reply, the good t1 before it included. The reply's "code"
    // plays no part: "500" in the first case still yields groups.
    const struct
    {
        const char* name;
        const char* reply;
        std::optional<Definitions> groups;
    } cases[] = {
        {"names and numbers", R"({"code":"500","data":[{"tag":"t1","user":"B"},{"tag":"t2","user":2},{"user":"C"}]})",
         Definitions{{"t1", U::B}, {"t2", U::B}, {"", U::C}}},
        {"a user text that is no group", R"({"data":[{"tag":"t1","user":"42"},{"tag":"t2","user":"x"},{"tag":"t3"}]})",
         Definitions{{"t1", U::Undefined}, {"t2", U::Undefined}, {"t3", U::Undefined}}},
        {"empty data", R"({"data":[]})", std::nullopt},
        {"no data", R"({"code":200})", std::nullopt},
        {"data not a list", R"({"data":{"tag":"t1"}})", std::nullopt},
        {"an element not an object", R"({"data":[{"tag":"t1","user":"A"},"B"]})", std::nullopt},
        {"not JSON", "<html>", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CustomABTestingClientImpl::ParseReply(c.reply), c.groups);
    }
}

// The shipped settings: one default group, no A/B server (so the defaults apply), and "get_test_type" mapped
// for both networks.
TEST_F(ABTestingClientTest, ShippedSettings_GiveTheDefaultGroup_NoServer_AndMapTheGroupEvent)
{
    // The root has to be switched before the settings are reset, so that the next Instance call
    // loads from the shipped resources and not from what the fixture set up.
    content::Resources::SetRoot(BINGO_BUILTIN_RESOURCES);
    HB_Settings::Reset();
    const HB_Settings& settings = HB_Settings::Instance();
    const CustomABTestingSettings& ab = settings.Misc().CustomABTestingSettings();
    EXPECT_EQ(ab.m_ABTestingDefinitions, (Definitions{{"reward_config", U::A}}));
    EXPECT_TRUE(ab.m_ServerUrl.empty());
    EXPECT_TRUE(ab.m_ServerUpdateABDataUrl.empty());
    // The two networks have different types, and a braced list needs a single one, hence the casts
    // to their common base.
    for (const EventTrackingNetworkSettings* network :
         {static_cast<const EventTrackingNetworkSettings*>(&settings.EventTracking().mMorvo),
          static_cast<const EventTrackingNetworkSettings*>(&settings.EventTracking().mFlurry)}) {
        const EventTrackingParam* entry = network->GetEventParams("get_test_type");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->DynamicParamKeys.size(), 1u);
    }
}

TEST_F(ABTestingClientTest, FirstStart_AsksOnceTheLoginSucceeded_StoresTheServersGroups_AndLocksOnlyInMemory)
{
    // One definition for each way of meeting the reply: t1 is unlocked and gives way to the
    // server's B, t2 is locked and overrides the server's "1" (A) with I, and "absent" is locked
    // but not in the reply, so it must not be added.
    Configure({Definition("t1", "A"), Definition("t2", "I", true), Definition("absent", "C", true)});
    Backend().Script(BackendRoute::AbGroups,
                     LocalBackend::Json(R"({"data":[{"tag":"t1","user":"B"},{"tag":"t2","user":"1"}]})"));
    Start();
    // Gives a request sent too early the time to arrive; without the wait the empty list below
    // would prove nothing.
    Linger();
    EXPECT_TRUE(Backend().Requests(BackendRoute::AbGroups).empty()) << "no request before the login answered";
    EXPECT_FALSE(Client().HasFiredABTestingDataEvent);

    LoginAnswers(true);
    const std::vector<LocalBackend::Request> requests = Await(BackendRoute::AbGroups, 1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(LocalBackend::FieldNames(requests[0]),
              (std::vector<std::string>{"deviceId", "packageName", "version", "country", "language"}));
    EXPECT_EQ(LocalBackend::Field(requests[0], "deviceId"), Device::UUIDInKeychain());
    EXPECT_EQ(LocalBackend::Field(requests[0], "packageName"), engine::Application::identifier());
    EXPECT_EQ(LocalBackend::Field(requests[0], "version"), engine::Application::version());
    EXPECT_EQ(LocalBackend::Field(requests[0], "country"), std::string(engine::RegionInfo::CurrentRegionDisplayName()));
    EXPECT_EQ(LocalBackend::Field(requests[0], "language"),
              std::string(engine::SystemLanguageInfo::Name(engine::SystemLanguageInfo::systemLanguage())));

    ASSERT_EQ(announced.size(), 1u) << ::testing::PrintToString(Logged(engine::LogType::Error));
    EXPECT_EQ(announced[0], (Definitions{{"t1", U::B}, {"t2", U::I}})) << "t2 is locked to I";
    EXPECT_TRUE(Client().HasFiredABTestingDataEvent);
    EXPECT_EQ(Stored(),
              R"([{"tag":"t1","user":2,"lockDefinition":false},{"tag":"t2","user":1,"lockDefinition":false}])");
    EXPECT_EQ(DefaultFlag(), 0);
    Linger();
    EXPECT_TRUE(Backend().Requests(BackendRoute::AbUpload).empty()) << "the server's groups are not uploaded";

    // The next start of the version reads the stored groups at once, locks them again and asks nothing.
    NewProcess();
    // t1 is left out of the settings on purpose, so its B in the announcement can come only from
    // the store.
    Configure({Definition("t2", "I", true)});
    Start();
    // No login outcome was raised and no frame was stepped, so the announcement must have come
    // from within Start.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], (Definitions{{"t1", U::B}, {"t2", U::I}}));
    EXPECT_EQ(Stored(),
              R"([{"tag":"t1","user":2,"lockDefinition":false},{"tag":"t2","user":1,"lockDefinition":false}])");
    Linger();
    EXPECT_EQ(Backend().Requests(BackendRoute::AbGroups).size(), 1u);
    EXPECT_TRUE(Backend().Requests(BackendRoute::AbUpload).empty());
    EXPECT_EQ(announced.size(), 1u) << "announced once per process";
}

TEST_F(ABTestingClientTest, StoredGroups_LockTheFirstOfEachTag_AndAreAnnouncedAtStart)
{
    // The stored list has t1 twice and a "T3". The locked C replaces the first t1 and leaves the
    // second at A, the unlocked D has no effect, and the locked t3 does not match "T3" because
    // tags are compared with case.
    Configure({Definition("t1", "C", true), Definition("t1", "D", false), Definition("t3", "E", true)});
    const std::string stored =
        R"([{"tag":"t1","user":1,"lockDefinition":false},{"tag":"t1","user":1,"lockDefinition":false},)"
        R"({"tag":"T3","user":1,"lockDefinition":false}])";
    // Planted before Start, since the client reads the store as it starts.
    engine::PlayerPrefs::SetString(CustomABTestingClientImpl::saveKey(), stored);
    Start();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], (Definitions{{"t1", U::C}, {"t1", U::A}, {"T3", U::A}}));
    EXPECT_EQ(Client().useABTestingDefinitions, announced[0]);
    EXPECT_EQ(Stored(), stored);
}

TEST_F(ABTestingClientTest, ServerGivesNothing_DefaultsAreStoredFlaggedAndUploaded)
{
    // The HTTP error and the time-out carry a body that would set t1 to B. Announcing A therefore
    // proves that the status and the time limit decide, not the body.
    const struct
    {
        const char* name;
        LocalBackend::Reply reply;
    } cases[] = {
        {"HTTP error", LocalBackend::Json(R"({"data":[{"tag":"t1","user":"B"}]})", 500)},
        {"unreadable", LocalBackend::Json("not json")},
        {"no groups", LocalBackend::Json(R"({"code":200,"data":[]})")},
        {"dropped", LocalBackend::Dropped()},
        {"time-out",
         [] {
             LocalBackend::Reply slow = LocalBackend::Json(R"({"data":[{"tag":"t1","user":"B"}]})");
             // The reply comes after four seconds of real time, inside the ten that Await allows,
             // so the defaults have to win without waiting for it.
             slow.delay = std::chrono::milliseconds(4000);
             return slow;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewProcess();
        // The restart keeps the preferences, so the groups stored by the case before have to be
        // deleted. Otherwise the client would announce them and send no group request at all.
        engine::PlayerPrefs::DeleteAll();
        // The backend remembers the uploads of earlier cases, so this case's upload is counted
        // from here.
        const std::size_t uploadsBefore = Backend().Requests(BackendRoute::AbUpload).size();
        Configure({Definition("t1", "A"), Definition("t2", "C", true)});
        Backend().Script(BackendRoute::AbGroups, c.reply);
        Start();
        LoginAnswers(true);
        const std::vector<LocalBackend::Request> uploads = Await(BackendRoute::AbUpload, uploadsBefore + 1);
        ASSERT_EQ(announced.size(), 1u);
        // Defaults keep their lock mark, both in memory and in the store, whereas groups stored
        // from the server have it as false.
        ABTestingDefinition locked("t2", U::C);
        locked.lockDefinition = true;
        EXPECT_EQ(announced[0], (Definitions{{"t1", U::A}, locked}));
        EXPECT_EQ(Stored(),
                  R"([{"tag":"t1","user":1,"lockDefinition":false},{"tag":"t2","user":3,"lockDefinition":true}])");
        // A flag of 1 marks the stored groups as defaults. Server groups leave it at 0, and the
        // flag is what separates groups to upload from groups to keep quiet about.
        EXPECT_EQ(DefaultFlag(), 1);
        ASSERT_EQ(uploads.size(), uploadsBefore + 1);
        // The upload has its own form: group names instead of numbers, and no lock mark.
        EXPECT_EQ(LocalBackend::Field(uploads.back(), "data"), R"([{"tag":"t1","user":"A"},{"tag":"t2","user":"C"}])");
    }
}

TEST_F(ABTestingClientTest, LoginFailed_NoRequest_DefaultsAnnouncedAtOnce)
{
    Configure({Definition("t1", "B")});
    Start();
    LoginAnswers(false);
    // A single frame is enough, as no group request has to be waited for.
    engine::Loop::Step(1.0 / 60.0);
    ASSERT_EQ(announced.size(), 1u) << "the frame after the login failed";
    EXPECT_EQ(announced[0], (Definitions{{"t1", U::B}}));
    EXPECT_EQ(DefaultFlag(), 1);
    const std::vector<LocalBackend::Request> uploads = Await(BackendRoute::AbUpload, 1);
    EXPECT_TRUE(Backend().Requests(BackendRoute::AbGroups).empty());
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(LocalBackend::FieldNames(uploads[0]),
              (std::vector<std::string>{"packageName", "version", "country", "language", "data"}))
        << "the upload carries no device id";
}

// The shipped case: the backend login failed on the loading screen, before the miscellaneous module started
// the A/B client.
TEST_F(ABTestingClientTest, LoginFailedBeforeTheClientStarted_DefaultsAnnouncedAtOnce)
{
    Configure({Definition("t1", "B")});
    // Takes the place of the delayed reply from SetUp, so this login really fails over the network
    // instead of through LoginAnswers.
    Backend().Script(BackendRoute::Login, LocalBackend::Json(R"({"code":"500","msg":"","data":{}})", 500));
    CustomAppsFlyerClientImpl& backend = Login::CustomAppsFlyerClient();
    // Fetching the client is enough to get the login under way; the frames then run until its
    // failure has been recorded.
    StepUntil([&backend] { return backend.LastLoginOutcome() != LoginOutcome::NotAnswered; }, 5.0);
    ASSERT_EQ(backend.LastLoginOutcome(), LoginOutcome::Failed);
    Start();
    // The failure event was raised before the client subscribed to anything, so the client has to
    // ask for the recorded outcome. Waiting for the event alone would leave it without groups.
    ASSERT_EQ(announced.size(), 1u) << "at once";
    EXPECT_EQ(announced[0], (Definitions{{"t1", U::B}}));
    EXPECT_TRUE(Backend().Requests(BackendRoute::AbGroups).empty());
}

TEST_F(ABTestingClientTest, Upload_RetriedEveryTenSecondsUntilItGetsThrough_AndAgainAtEveryStartOfTheVersion)
{
    Configure({Definition("t1", "B")});
    // The replies are used up one per post: a refusal, a lost connection, then a success with an
    // empty body. Both kinds of failure must lead to another try.
    Backend().Script(BackendRoute::AbUpload,
                     {LocalBackend::Json("", 500), LocalBackend::Dropped(), LocalBackend::Json("")});
    Start();
    LoginAnswers(false);
    ASSERT_EQ(Await(BackendRoute::AbUpload, 1).size(), 1u);
    Linger();
    // With the short waits around it this comes to about 9.6 seconds after the first failure, just
    // under the ten. The 0.6 that follows carries it to about 10.2, so the second post falls due.
    Run(9.5);
    Linger();
    EXPECT_EQ(Backend().Requests(BackendRoute::AbUpload).size(), 1u) << "not before ten seconds";
    Run(0.6);
    ASSERT_EQ(Await(BackendRoute::AbUpload, 2).size(), 2u);
    Linger();
    Run(10.1);
    ASSERT_EQ(Await(BackendRoute::AbUpload, 3).size(), 3u);
    Linger();
    // Thirty seconds would hold about three more retries if the success had not ended them.
    Run(30.0);
    Linger();
    EXPECT_EQ(Backend().Requests(BackendRoute::AbUpload).size(), 3u) << "the third post got through";
    EXPECT_EQ(DefaultFlag(), 1) << "success keeps the flag";
    for (const LocalBackend::Request& upload : Backend().Requests(BackendRoute::AbUpload)) {
        EXPECT_EQ(LocalBackend::Field(upload, "data"), R"([{"tag":"t1","user":"B"}])");
    }

    // Stored defaults: uploaded again at the next start, with no group request.
    NewProcess();
    Configure({Definition("t1", "B")});
    Start();
    EXPECT_EQ(announced.size(), 1u);
    // Three uploads came from the first process, so the fourth is the one made by this start.
    ASSERT_EQ(Await(BackendRoute::AbUpload, 4).size(), 4u);
    EXPECT_TRUE(Backend().Requests(BackendRoute::AbGroups).empty());
}

TEST_F(ABTestingClientTest, StoredGroupsThatDoNotParse_AreSettledAgainAsAtAFirstStart)
{
    // The store is read more strictly than a server reply: the last text names the group "B",
    // which a reply may do, but the store requires a number. An empty text counts as damaged as
    // well.
    const char* stored[] = {"not json", "", "{}", "[1]", R"([{"tag":5,"user":1}])", R"([{"tag":"t1","user":"B"}])"};
    for (const char* text : stored) {
        SCOPED_TRACE(text);
        NewProcess();
        Configure({Definition("t1", "C")});
        engine::PlayerPrefs::SetString(CustomABTestingClientImpl::saveKey(), text);
        // An earlier round has set the flag to 1 by storing defaults, and the restart keeps it.
        // Clearing it gives each text the same starting point.
        engine::PlayerPrefs::SetInt(CustomABTestingClientImpl::tagUseDafaultKey(), 0);
        Start();
        LoginAnswers(false);
        engine::Loop::Step(1.0 / 60.0);
        ASSERT_EQ(announced.size(), 1u);
        EXPECT_EQ(announced[0], (Definitions{{"t1", U::C}})) << ::testing::PrintToString(warnings);
        EXPECT_EQ(Stored(), R"([{"tag":"t1","user":3,"lockDefinition":false}])");
        bool logged = false;
        for (const std::string& warning : warnings) {
            // Falling back must not happen silently: each damaged text has to leave a message in
            // the log.
            logged = logged || warning.find("do not parse") != std::string::npos;
        }
        EXPECT_TRUE(logged);
    }
}

TEST_F(ABTestingClientTest, NoAddresses_NoRequestNoUpload_TheDefaultsStillApply)
{
    Configure({Definition("t1", "B")}, false);
    Start();
    // The login succeeds here, so it is the missing address, not the login, that sends the client
    // to its defaults within one frame.
    LoginAnswers(true);
    engine::Loop::Step(1.0 / 60.0);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], (Definitions{{"t1", U::B}}));
    Linger();
    EXPECT_TRUE(Backend().Requests(BackendRoute::AbGroups).empty());
    EXPECT_TRUE(Backend().Requests(BackendRoute::AbUpload).empty());
}

// Plain http leaves the machine for no one: such an address is refused before anything is sent.
TEST_F(ABTestingClientTest, PlainHttpToAnotherHost_IsRefused_TheDefaultsApply)
{
    Configure({Definition("t1", "B")}, "http://ab.example.invalid/ab/groups", "http://ab.example.invalid/ab/upload");
    Start();
    LoginAnswers(true);
    Linger();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], (Definitions{{"t1", U::B}}));
    std::size_t refused = 0;
    for (const std::string& warning : Logged(engine::LogType::Warning)) {
        // The group request is refused first, which brings in the defaults, and their upload is
        // then refused in turn. The short wait stays far below the ten-second retry, so no third
        // refusal can appear.
        refused += warning.find(web::UrlPolicy::kInsecure) != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(refused, 2u) << "the request and the upload";
}

// The miscellaneous module starts the client when it wakes, and the start-up wait ends once the groups are
// announced.
TEST_F(ABTestingClientTest, MiscModuleStartsTheClient_AndTheStartupWaitEndsWithTheGroups)
{
    // Stands for a user type that is already known, which leaves the A/B groups as the one thing
    // the start-up wait still depends on.
    struct Announced final : IStartupAnnouncer
    {
        bool IsSdkAvail() const override { return true; }
        bool HasAnnounced() const override { return true; }
    } userType;
    Configure({Definition("t1", "B")});
    RuntimeManager::SetLoginAnnouncer([&userType] { return &userType; });
    // Start is not called in this test, so an initialized client proves that the module did it.
    RuntimeManager::Init();
    ASSERT_TRUE(Misc::Instance());
    EXPECT_TRUE(Client().IsInitialized());
    std::vector<float> reported;
    tasks::Task<void> wait = RuntimeManager::WaitLoginAndABCallback([&reported](float p) { reported.push_back(p); });
    Step(3);
    // The login has not answered, so there are no groups yet and the wait must hold even though
    // the user type is there.
    EXPECT_FALSE(wait.IsCompleted());
    LoginAnswers(false);
    Step(3);
    EXPECT_TRUE(wait.IsCompleted());
    // Progress begins at a half, with one of the two awaited things done, and ends at 1 when the
    // groups arrive.
    EXPECT_EQ(reported.front(), 0.5f);
    EXPECT_EQ(reported.back(), 1.0f);
}

} // namespace
} // namespace Harbinet::testing
