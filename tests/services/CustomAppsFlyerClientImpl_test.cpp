/*
 * Checks the backend login client: what it posts, how it settles the user type and the game data,
 * and what it reports when a request fails. Most tests write the login settings, script the
 * backend's replies, attach the fixture's recording lists to the client and wait for the login's
 * outcome before they hand over a conversion text. From then on a user type is announced, taken
 * from the backend, a stored tag or the conversion data, and the game data follows it. Preferences
 * carry the tags and the last game data from one start to the next, so tests plant them before the
 * client is fetched. Expected counts and orders are compared after extra frames, so that late
 * posts or events would show.
 */
#include "services/CustomAppsFlyerClientImpl.h"

#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/AppsFlyer.h"
#include "platform/sdk/SdkOptions.h"
#include "services/Device.h"
#include "services/Login.h"
#include "services/RequestPapramsProvider.h"
#include "tests/services/LoginFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Harbinet::testing {
namespace {

using support::BackendRoute;
using support::LocalBackend;
using Json = CustomAppsFlyerClientImpl::Json;

// The client passes a conversion text on unchanged as the "data" field, so tests compare it
// character by character with what the backend received.
constexpr const char* kOrganic = R"({"af_status":"Organic","media_source":"none"})";
constexpr const char* kNonOrganic = R"({"af_status":"Non-organic","media_source":"ads"})";

// One start of the login, from the fetch until the user type and the game data are announced.
struct FlowCase
{
    // Also becomes the test's name by way of NameOf.
    const char* name;
    // Preferences stored before the start: ints and strings.
    nlohmann::json prefs;
    // The conversion text, delivered once the first login request has been answered.
    std::optional<std::string> conversion;
    // Routes without an entry keep the backend's standard reply: user type 0, and {"dailyBonus":1}
    // as game data.
    std::vector<std::pair<BackendRoute, LocalBackend::Reply>> replies;
    // Laid over the fixture's login settings; empty addresses switch the requests off.
    nlohmann::json overrides;
    std::vector<int32_t> userTypes; // announced, equal neighbours folded
    std::vector<std::string> gameData;
    std::size_t userTypePosts;
    std::size_t gameDataPosts;
    std::vector<std::string> errors; // the infos, equal neighbours folded
    bool timeout;
    LoginOutcome outcome;
};

void PrintTo(const FlowCase& c, std::ostream* os)
{
    *os << c.name;
}

// Googletest takes only letters, digits and underscores in a parameter's name, so "organic, the
// backend" turns into "organic__the_backend". Names differing just in punctuation would collide,
// and googletest insists on distinct ones.
std::string NameOf(const ::testing::TestParamInfo<FlowCase>& info)
{
    std::string name = info.param.name;
    for (char& c : name) {
        // The cast matters: std::isalnum is undefined for a negative char.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

// Has to stand before kFlows, which copies it while being initialized, as objects in one source
// file are initialized in order. The same text is the scripted reply and the expected error's
// "data", since the client reports the reply as it came.
const std::string kNotAnInteger = R"({"code":200,"msg":"","data":{"userType":"camp"}})";

// The first case shows numbers being accepted as text: code "200" and user type "1" count, and the
// backend's 1 wins although the conversion is organic. A stored tag gives 1 with no post, and
// stored game data saves the game-data post. After a failed login neither is asked for. With no
// game data from anywhere "none" is announced, so the game can go on.
const FlowCase kFlows[] = {
    {"organic, the backend names the user type",
     {},
     kOrganic,
     {{BackendRoute::UserType, LocalBackend::Json(R"({"code":"200","msg":"","data":{"userType":"1"}})")}},
     {},
     {1},
     {R"({"dailyBonus":1})"},
     2, // the login's request and the check the conversion starts
     1,
     {},
     false,
     LoginOutcome::Succeeded},
    {"tagged non-organic before: 1 without asking",
     {{CustomAppsFlyerClientImpl::N0_ORG_TAG, 1}},
     std::nullopt,
     {},
     {},
     {1},
     {R"({"dailyBonus":1})"},
     0,
     1,
     {},
     false,
     LoginOutcome::Succeeded},
    {"stored game data is announced without asking",
     {{CustomAppsFlyerClientImpl::GAME_DATA_KEY, R"({"a":1})"}},
     kOrganic,
     {},
     {},
     {0},
     {R"({"a":1})"},
     2,
     0,
     {},
     false,
     LoginOutcome::Succeeded},
    {"login answered 500: derived type and stored data, no error event",
     {{CustomAppsFlyerClientImpl::GAME_DATA_KEY, R"({"a":1})"}},
     std::nullopt,
     {{BackendRoute::Login, LocalBackend::Json(R"({"code":"500","msg":"down","data":{}})")}},
     {},
     {0},
     {R"({"a":1})"},
     0,
     0,
     {},
     false,
     LoginOutcome::Failed},
    {"no conversion in time: time-out, no user-type post, derived 0",
     {},
     std::nullopt,
     {},
     {},
     {0},
     {R"({"dailyBonus":1})"},
     0,
     1,
     {},
     true,
     LoginOutcome::Succeeded},
    {"a user type that is not an integer is a format error; derived type, then game data",
     {},
     kOrganic,
     {{BackendRoute::UserType, LocalBackend::Json(kNotAnInteger)}},
     {},
     {0},
     {R"({"dailyBonus":1})"},
     2,
     1,
     {Json{{"errorCode", 2}, {"dataCode", "format"}, {"data", kNotAnInteger}}.dump()},
     false,
     LoginOutcome::Succeeded},
    {"no backend addresses: the login fails at once and the game plays on",
     {},
     std::nullopt,
     {},
     {{"mLoginUrl", ""}, {"mRequestUserTypeUrl", ""}, {"mRequestTagNonOrganicUrl", ""}, {"mRequestGameDataUrl", ""}},
     {0},
     {"none"},
     0,
     0,
     {},
     false,
     LoginOutcome::Failed},
};

class LoginFlowTest : public LoginTest, public ::testing::WithParamInterface<FlowCase>
{
};

TEST_P(LoginFlowTest, Login_AnnouncesTheUserTypeThenTheGameData)
{
    const FlowCase& c = GetParam();
    // Settings, preferences and replies are all in place before the client exists, so its first
    // request already meets them.
    LoginSettings(c.overrides);
    for (const auto& [key, value] : c.prefs.items()) {
        // The JSON type picks the kind of preference: an integer goes in with SetInt, anything
        // else has to be a text.
        if (value.is_number_integer()) {
            engine::PlayerPrefs::SetInt(key, value.get<int32_t>());
        } else {
            engine::PlayerPrefs::SetString(key, value.get<std::string>());
        }
    }
    for (const auto& [route, reply] : c.replies) {
        Backend().Script(route, reply);
    }
    // The client is made and watched before Login hands it out. That way even a login that fails
    // at once is seen, as in the case with no addresses, where "login failed" is still expected.
    CustomAppsFlyerClientImpl& client = CustomAppsFlyerClientImpl::CreateClient();
    Watch(client);
    bool loginFailed = false;
    client.LoginFailedSucceseCallback += [&loginFailed] { loginFailed = true; };
    EXPECT_EQ(&Login::CustomAppsFlyerClient(), &client);

    // The conversion is held back until the login has an outcome, which fixes the order and makes
    // the number of user-type posts predictable.
    ASSERT_TRUE(StepUntil([&] { return client.LastLoginOutcome() != LoginOutcome::NotAnswered; }));
    if (c.conversion) {
        Convert(*c.conversion);
    }
    ASSERT_TRUE(StepUntil([&] { return client.HasFiredUserTypeEvent() && !gameData.empty(); }));
    // Half a second more gives a surplus post or a second announcement time to appear before the
    // exact counts are compared.
    StepFor(0.5);

    // Repeats of the same value in a row are folded, because the login and the check started by
    // the conversion may both announce it. A change such as 0 to 1 would still show.
    EXPECT_EQ(Folded(userTypes), c.userTypes);
    EXPECT_EQ(client.LastCheckedUserType(), c.userTypes.back());
    EXPECT_EQ(gameData, c.gameData);
    EXPECT_EQ(Backend().Requests(BackendRoute::UserType).size(), c.userTypePosts);
    EXPECT_EQ(Backend().Requests(BackendRoute::GameData).size(), c.gameDataPosts);
    std::vector<std::string> infos;
    for (const ErrorInfo& error : errors) {
        infos.push_back(error.info.dump());
    }
    EXPECT_EQ(Folded(infos), c.errors);
    for (const ErrorInfo& error : errors) {
        // In these flows the user type is the one request that ends in an error event, so its
        // address and form are expected. For cases without errors the loop does nothing.
        EXPECT_EQ(error.url, Backend().Url(BackendRoute::UserType));
        EXPECT_EQ(error.requestFormData.value("data", ""), c.conversion.value_or("")) << "the user type's form";
    }
    EXPECT_EQ(Raised("timeout"), c.timeout);
    EXPECT_EQ(client.LastLoginOutcome(), c.outcome);
    EXPECT_EQ(loginFailed, c.outcome == LoginOutcome::Failed);
    EXPECT_EQ(Raised("login failed"), c.outcome == LoginOutcome::Failed);
    // "none" is a notice, not data, so nothing is compared with the store for it. Otherwise the
    // last announced data must be what a later start would read.
    if (c.gameData.back() != "none") {
        EXPECT_EQ(engine::PlayerPrefs::GetString(CustomAppsFlyerClientImpl::GAME_DATA_KEY), c.gameData.back());
    }
}

INSTANTIATE_TEST_SUITE_P(Flows, LoginFlowTest, ::testing::ValuesIn(kFlows), NameOf);

TEST_F(LoginTest, Login_RaisesTheRequestEventsInOrder)
{
    LoginSettings();
    CustomAppsFlyerClientImpl& client = CustomAppsFlyerClientImpl::CreateClient();
    Watch(client);
    // Handed out only after Watch, so the recording holds the login's first event; "login ok" is
    // expected at position 0.
    Login::CustomAppsFlyerClient();
    ASSERT_TRUE(StepUntil([&] { return client.LastLoginOutcome() != LoginOutcome::NotAnswered; }));
    // Raised on the main thread by the attribution client; handled at once.
    AppsFlyerCilentImpl::CreateClient().CategoryChangedEvent(true, kOrganic);
    ASSERT_TRUE(StepUntil([&] { return !gameData.empty(); }));
    // Gives the position of an item's first appearance. A missing item yields the list's length,
    // which could pass as the right side of a comparison, so the lookup fails the test by itself
    // as well.
    const auto first = [this](const std::string& item) {
        const auto it = std::find(raised.begin(), raised.end(), item);
        EXPECT_NE(it, raised.end()) << item;
        return it - raised.begin();
    };
    EXPECT_EQ(first("login ok"), 0);
    EXPECT_LT(first("send"), first("received 0"));
    EXPECT_LT(first("received 0"), first("user type 0"));
    EXPECT_LT(first("user type 0"), first("game data request"));
    EXPECT_LT(first("game data request"), first("game data received"));
    EXPECT_LT(first("game data received"), first(R"(game data {"dailyBonus":1})"));
}

TEST_F(LoginTest, Requests_PostTheirFieldsInOrder_AndTheTokenGoesOnlyToTheLoginOrigin)
{
    class Params final : public RequestPapramsProvider
    {
    public:
        Datas GetDatas() override { return {{"k1", "v1"}, {"k2", "v 2"}}; }
    };
    // The settings refer to the provider by this name, so it is registered before the client needs
    // it. Its k1 and k2 go with the game-data request alone; the login, user-type and tag requests
    // are checked to be without them.
    RequestPapramsProvider::Register("LoginTestParams", [] { return std::make_unique<Params>(); });
    // A second server is a second origin. Game data is sent there while everything else stays with
    // the login's server, which shows where the token goes and whose replies may replace it.
    LocalBackend other;
    LocalBackend::Reply foreign = LocalBackend::Json(R"({"code":200,"msg":"","data":{"x":1}})");
    foreign.headers.push_back({"Authorization", "Bearer foreign"});
    other.Script(BackendRoute::GameData, foreign);
    LocalBackend::Reply renewed = LocalBackend::Json(R"({"code":200,"msg":"","data":{"userType":0}})");
    // This one comes from the login's origin, so it must replace the token from the login and turn
    // up on the tag request at the end.
    renewed.headers.push_back({"Authorization", "Bearer renewed"});
    Backend().Script(BackendRoute::UserType, renewed);
    LoginSettings({{"mRequestGameDataUrl", other.Url(BackendRoute::GameData)},
                   {"mRequestPapramsProviderClassName", "LoginTestParams"}});

    CustomAppsFlyerClientImpl& client = Login::CustomAppsFlyerClient();
    Watch(client);
    ASSERT_TRUE(StepUntil([&] { return client.LastLoginOutcome() != LoginOutcome::NotAnswered; }));
    Convert(kOrganic);
    ASSERT_TRUE(StepUntil([&] { return !gameData.empty(); }));
    // Called directly, because an organic conversion does not lead to tagging. It comes last so
    // that it has to carry the newest token.
    tasks::Task<CustomAppsFlyerClientImpl::OptionalJson> tag = client.RequestTagNonOrganic();
    ASSERT_TRUE(StepUntil([&] { return tag.IsCompleted(); }));

    const std::vector<std::string> common = {"deviceId", "packageName", "version"};
    const std::vector<LocalBackend::Request> logins = Backend().Requests(BackendRoute::Login);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(LocalBackend::FieldNames(logins[0]), common);
    EXPECT_EQ(LocalBackend::Field(logins[0], "deviceId"), Device::UUIDInKeychain());
    EXPECT_EQ(LocalBackend::Field(logins[0], "packageName"), engine::Application::identifier());
    EXPECT_EQ(LocalBackend::Field(logins[0], "version"), engine::Application::version());
    EXPECT_EQ(logins[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    // The login is the request that obtains the token, so it has none to send.
    EXPECT_EQ(logins[0].Header("Authorization"), std::nullopt);

    // This local list hides the fixture's list of announced user types from here on, as gameData
    // does further down for the announced game data.
    const std::vector<LocalBackend::Request> userTypes = Backend().Requests(BackendRoute::UserType);
    ASSERT_FALSE(userTypes.empty());
    for (const LocalBackend::Request& request : userTypes) {
        EXPECT_EQ(LocalBackend::FieldNames(request),
                  (std::vector<std::string>{"deviceId", "packageName", "version", "data"}));
        EXPECT_EQ(LocalBackend::Field(request, "data"), kOrganic);
        EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
    }
    // Checked for the first post alone: its reply renews the token, so a later post may already
    // carry the new one.
    EXPECT_EQ(userTypes[0].Header("Authorization"), LocalBackend::kToken);

    const std::vector<LocalBackend::Request> gameData = other.Requests(BackendRoute::GameData);
    ASSERT_EQ(gameData.size(), 1u);
    EXPECT_EQ(LocalBackend::FieldNames(gameData[0]),
              (std::vector<std::string>{"deviceId", "packageName", "version", "k1", "k2"}));
    EXPECT_EQ(LocalBackend::Field(gameData[0], "k2"), "v 2");
    EXPECT_EQ(gameData[0].Header("Authorization"), std::nullopt) << "another origin never sees the token";

    const std::vector<LocalBackend::Request> tags = Backend().Requests(BackendRoute::NonOrganicTag);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(LocalBackend::FieldNames(tags[0]), common);
    EXPECT_EQ(tags[0].Header("Authorization"), "Bearer renewed")
        << "the login origin's latest token; another origin's is ignored";
}

TEST_F(LoginTest, FailedRequests_ReportTheirErrorInfo_AndYieldNone)
{
    // These texts serve as reply and as expected "data", because a format error quotes the whole
    // reply.
    const std::string notJson = "<html>busy</html>";
    const std::string noData = R"({"code":200,"msg":""})";
    // Three error codes are told apart: 1 for the transport or a code other than 200 in the reply,
    // 2 for a reply that cannot be used, 3 for one that does not come in time. The 401 arrives
    // with a normal HTTP status and is read from the body.
    const struct
    {
        const char* name;
        LocalBackend::Reply reply;
        bool hold;
        Json info; // null: errorCode 1 with the transport's text
    } cases[] = {
        {"an HTTP error status", LocalBackend::Json("{}", 500), false, nullptr},
        {"a dropped connection", LocalBackend::Dropped(), false, nullptr},
        {"a code other than 200", LocalBackend::Json(R"({"code":401,"msg":"expired","data":{}})"), false,
         Json{{"errorCode", 1}, {"httpCode", 401}, {"httpError", "expired"}}},
        {"a reply that is not JSON", LocalBackend::Json(notJson), false,
         Json{{"errorCode", 2}, {"dataCode", "format"}, {"data", notJson}}},
        {"a reply without data", LocalBackend::Json(noData), false,
         Json{{"errorCode", 2}, {"dataCode", "format"}, {"data", noData}}},
        {"no reply within 5 seconds", LocalBackend::Json("{}"), true,
         Json{{"errorCode", 3}, {"clientCode", "TimeOut"}}},
    };
    LoginSettings();
    CustomAppsFlyerClientImpl& client = CustomAppsFlyerClientImpl::CreateClient();
    Watch(client);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Backend().Script(BackendRoute::GameData, c.reply);
        if (c.hold) {
            // The server keeps the reply back until Release at the end of the round.
            Backend().HoldNext(BackendRoute::GameData);
        }
        errors.clear();
        tasks::Task<CustomAppsFlyerClientImpl::OptionalJson> request = client.RequestGameData();
        if (c.hold) {
            // The clock starts once the request has reached the server. After 4.5 seconds it must
            // still be open, and the wait of up to one second below takes it past the limit of
            // five.
            ASSERT_TRUE(StepUntil([&] { return Backend().HeldCount(BackendRoute::GameData) == 1; }));
            StepFor(4.5);
            EXPECT_FALSE(request.IsCompleted()) << "still within its time";
        }
        ASSERT_TRUE(StepUntil([&] { return request.IsCompleted(); }, 1.0));
        EXPECT_EQ(request.Result(), std::nullopt);
        ASSERT_EQ(errors.size(), 1u);
        const ErrorInfo& error = errors[0];
        EXPECT_EQ(error.url, Backend().Url(BackendRoute::GameData));
        // The form is reported as a JSON object with the fields that were posted.
        EXPECT_EQ(error.requestFormData, (Json{{"deviceId", Device::UUIDInKeychain()},
                                               {"packageName", engine::Application::identifier()},
                                               {"version", engine::Application::version()}}));
        // Stands for both transport failures, whose wording is not fixed. Even the HTTP status 500
        // is reported with httpCode 0, and its text just has to be non-empty.
        if (c.info.is_null()) {
            EXPECT_EQ(error.info["errorCode"], 1);
            EXPECT_EQ(error.info["httpCode"], 0);
            EXPECT_FALSE(error.info["httpError"].get<std::string>().empty());
        } else {
            EXPECT_EQ(error.info, c.info);
        }
        EXPECT_EQ(error.info.dump().find("local-token"), std::string::npos);
        Backend().Release(BackendRoute::GameData);
    }
    // Six game-data requests failed and the login was still sent once, so none of these failures,
    // the 401 included, triggers a new login.
    EXPECT_EQ(Backend().Requests(BackendRoute::Login).size(), 1u) << "the token is kept";
    EXPECT_FALSE(Raised("game data received"));
}

TEST_F(LoginTest, PeriodicChecks_AnnounceOnlyChanges)
{
    // With both tags and the game data stored, the start can announce everything without asking
    // the backend. What changes later comes from the periodic checks and the conversion.
    engine::PlayerPrefs::SetInt(CustomAppsFlyerClientImpl::N0_ORG_TAG, 1);
    engine::PlayerPrefs::SetInt(CustomAppsFlyerClientImpl::N0_ORG_TAG_SERVER, 1);
    engine::PlayerPrefs::SetString(CustomAppsFlyerClientImpl::GAME_DATA_KEY, R"({"a":1})");
    LoginSettings({{"mRequestUserTypeInterval", 1.0}, {"mRequestGameDataInterval", 1.0}});
    CustomAppsFlyerClientImpl& client = CustomAppsFlyerClientImpl::CreateClient();
    Watch(client);
    Login::CustomAppsFlyerClient();
    ASSERT_TRUE(StepUntil([&] { return !gameData.empty(); }));
    EXPECT_EQ(userTypes, (std::vector<int32_t>{1}));
    EXPECT_EQ(gameData, (std::vector<std::string>{R"({"a":1})"}));
    EXPECT_TRUE(Backend().Requests(BackendRoute::UserType).empty());

    Convert(kNonOrganic);
    // Three and a half seconds cover at least three one-second checks of each kind. The counts
    // below are lower bounds, since the conversion may start a check of its own.
    StepFor(3.5);
    EXPECT_EQ(userTypes, (std::vector<int32_t>{1, 0})) << "the backend's 0 replaces the stored tag's 1, once";
    // The first reply differs from the stored {"a":1} and is announced; the later ones repeat it
    // and must stay silent.
    EXPECT_EQ(gameData, (std::vector<std::string>{R"({"a":1})", R"({"dailyBonus":1})"}));
    EXPECT_GE(Backend().Requests(BackendRoute::GameData).size(), 3u);
    EXPECT_GE(Backend().Requests(BackendRoute::UserType).size(), 3u);
    EXPECT_TRUE(Backend().Requests(BackendRoute::NonOrganicTag).empty()) << "tagged on the server before";

    Backend().Script(BackendRoute::GameData, LocalBackend::Json(R"({"code":200,"msg":"","data":{"dailyBonus":2}})"));
    // One and a half intervals leave room for at least one check after the reply has changed.
    StepFor(1.5);
    EXPECT_EQ(gameData.back(), R"({"dailyBonus":2})");
    EXPECT_EQ(engine::PlayerPrefs::GetString(CustomAppsFlyerClientImpl::GAME_DATA_KEY), R"({"dailyBonus":2})");
}

struct TagCase
{
    const char* name;
    LocalBackend::Reply tagReply;
    // 1 means the server has accepted the tag, which ends further tagging; 0 leaves it to be tried
    // again.
    int32_t server;       // "Non-organic_server" afterwards
    std::size_t tagPosts; // after two notices
};

void PrintTo(const TagCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConversionTagTest : public LoginTest, public ::testing::WithParamInterface<TagCase>
{
};

TEST_P(ConversionTagTest, NonOrganic_IsTaggedOnTheServerOnce)
{
    const TagCase& c = GetParam();
    LoginSettings();
    Backend().Script(BackendRoute::NonOrganicTag, c.tagReply);
    CustomAppsFlyerClientImpl& client = Login::CustomAppsFlyerClient();
    ASSERT_TRUE(StepUntil([&] { return client.LastLoginOutcome() != LoginOutcome::NotAnswered; }));
    Convert(kNonOrganic);
    // The conversion alone makes this 1, whatever the backend says about the user type.
    ASSERT_TRUE(StepUntil([&] { return client.CurrentAppFlyerUserType() == 1; }));
    // The local tag is set even when the server refuses, so this line holds for both cases; the
    // server's answer is kept under a key of its own.
    EXPECT_TRUE(CustomAppsFlyerClientImpl::HasTagNonOrganic());
    // The second notice separates the cases. After an accepted tag nothing more is sent and the
    // total stays 1; after a refusal the tag is posted again, making 2.
    Convert(kNonOrganic);
    StepFor(0.5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CustomAppsFlyerClientImpl::N0_ORG_TAG_SERVER), c.server);
    EXPECT_EQ(Backend().Requests(BackendRoute::NonOrganicTag).size(), c.tagPosts);
    // The two values may differ: the conversion says 1, but the backend was asked and its 0 is the
    // one that counts.
    EXPECT_EQ(client.LastCheckedUserType(), 0) << "the backend's user type";
}

// The refusal sits in the reply's "code" while the HTTP exchange itself succeeds, so the client
// has to read the body to notice it.
INSTANTIATE_TEST_SUITE_P(Replies, ConversionTagTest,
                         ::testing::Values(TagCase{"accepted", LocalBackend::Json(R"({"code":200,"msg":"","data":{}})"),
                                                   1, 1},
                                           TagCase{"refused_asked_again_at_the_next_notice",
                                                   LocalBackend::Json(R"({"code":500,"msg":"","data":{}})"), 0, 2}),
                         [](const ::testing::TestParamInfo<TagCase>& info) { return std::string(info.param.name); });

class UnreadableConversionTest : public LoginTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(UnreadableConversionTest, KeepsTheConversionUserTypeUnknown)
{
    const std::string text = GetParam();
    // With no address to ask, the user type has to be derived from the conversion text, which is
    // the path tested here.
    LoginSettings({{"mRequestUserTypeUrl", ""}});
    CustomAppsFlyerClientImpl& client = Login::CustomAppsFlyerClient();
    ASSERT_TRUE(StepUntil([&] { return client.LastLoginOutcome() != LoginOutcome::NotAnswered; }));
    Convert(text);
    ASSERT_TRUE(StepUntil([&] { return client.HasFiredUserTypeEvent(); }));
    // The text is kept as it came, even though nothing can be read from it.
    EXPECT_EQ(client.AppsFlyerDatas(), text);
    EXPECT_EQ(client.CurrentAppFlyerUserType(), -2);
    EXPECT_EQ(client.LastCheckedUserType(), -2) << "the derived type of unreadable conversion data";
    EXPECT_FALSE(CustomAppsFlyerClientImpl::HasTagNonOrganic());
    bool logged = false;
    for (const std::string& line : Logged(engine::LogType::Error)) {
        // Looks for the field's name in the log, so a maintainer who rewords the message has to
        // keep "af_status" in it.
        logged = logged || line.find("af_status") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

// One text for each step of reading: not JSON, JSON but not an object, and an object without
// "af_status".
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableConversionTest,
                         ::testing::Values("not json", "[1,2]", R"({"media_source":"ads"})"));

TEST_F(LoginTest, UserTypeCheck_WithoutConversionData_AsksTheAttributionClientToRetry)
{
    sdk::SdkOptions quiet = options;
    // The SDK starts but reports no conversion, so the client's own time limit has to run out.
    quiet.mConversionOutcome = static_cast<int32_t>(sdk::ConversionOutcome::None);
    Configure(quiet);
    LoginSettings({{"mRequestUserTypeInterval", 1.0}, {"mAppsFlyerTimeOut", 0.5}});
    AppsFlyerCilentImpl::CreateClient().Init();
    EXPECT_EQ(sdk::AppsFlyer::InitCount(), 1);
    CustomAppsFlyerClientImpl& client = Login::CustomAppsFlyerClient();
    ASSERT_TRUE(StepUntil([&] { return client.HasFiredUserTypeEvent(); }));
    // The user type was announced after the half-second wait, derived without conversion data.
    // That alone must not start the SDK again; the retry belongs to the periodic check.
    EXPECT_EQ(sdk::AppsFlyer::InitCount(), 1);
    // Long enough for the first one-second check to find nothing. Exactly one further start of the
    // SDK is expected, so a retry on every frame would fail here.
    StepFor(1.3);
    EXPECT_EQ(sdk::AppsFlyer::InitCount(), 2) << "the first check found no conversion data after its wait";
    EXPECT_TRUE(Backend().Requests(BackendRoute::UserType).empty());
}

TEST_F(LoginTest, StoredGameDataThatDoesNotParse_CountsAsNone)
{
    engine::PlayerPrefs::SetString(CustomAppsFlyerClientImpl::GAME_DATA_KEY, "{broken");
    EXPECT_EQ(CustomAppsFlyerClientImpl::GetDefaultGameData(), std::nullopt);
    // Counted before the empty text is tried, so the one warning belongs to the broken text.
    EXPECT_EQ(Logged(engine::LogType::Warning).size(), 1u);
    engine::PlayerPrefs::SetString(CustomAppsFlyerClientImpl::GAME_DATA_KEY, "");
    EXPECT_EQ(CustomAppsFlyerClientImpl::GetDefaultGameData(), std::nullopt);
    engine::PlayerPrefs::SetString(CustomAppsFlyerClientImpl::GAME_DATA_KEY, R"({"b":[1,2]})");
    // The braces build the object {"b":[1,2]}: a pair whose first part is a text becomes a member,
    // while the two numbers become an array.
    EXPECT_EQ(CustomAppsFlyerClientImpl::GetDefaultGameData(), (Json{{"b", {1, 2}}}));
}

} // namespace
} // namespace Harbinet::testing
