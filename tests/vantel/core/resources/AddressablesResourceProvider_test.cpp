/*
 * Drives the content provider against a local HTTP server and content written by the fixture,
 * checking how the redirect reply, the address transform, the catalog check, downloads and loads
 * behave. Initialisation posts to the redirect endpoint, and an accepted address is kept in static
 * state that TransformFunc then puts in place of "ServerUrl". Because that state belongs to the
 * class, one provider can install the address and another can use it. The provider's tasks advance
 * only while frames are stepped, so each test starts a task, drives it and then reads its result.
 */
#include "vantel/core/resources/AddressablesResourceProvider.h"

#include "tests/vantel/core/ResourceFixture.h"
#include "platform/content/TextAsset.h"
#include "platform/engine/Application.h"
#include "tests/support/LocalHttpServer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace QX::Vantel::testing {
namespace {

using Provider = AddressablesResourceProvider;
using Reply = support::LocalHttpServer::Reply;

class AddressablesResourceProviderTest : public ResourceTest
{
protected:
    // Content whose catalog is fetched from "ServerUrl/catalog.json", so a check shows the transform.
    void PutPlaceholderContent() { PutRemoteContent({{"a.txt", "A"}}, "ServerUrl/catalog.json", "ServerUrl/files"); }

    // Initialises a provider that asks the server's redirect endpoint.
    bool Initialize(const std::string& endpoint)
    {
        // The provider stays in scope until the drive ends, so the running task never outlives it.
        // A failed task and a false result both come back as false, and Result is read only after
        // success.
        Provider provider(true, endpoint);
        auto init = provider.InitializationAsync();
        Drive(init);
        return init.IsSucceeded() && init.Result();
    }

    // The test framework builds a new fixture object for each test, so routes and recorded
    // requests are not shared between tests, only between the cases looped over inside one.
    support::LocalHttpServer server;
};

TEST_F(AddressablesResourceProviderTest, TransformFunc_Addresses_ReplaceEveryPlaceholder)
{
    struct Case
    {
        const char* internalId;
        const char* expected;
    };
    // The match is case-sensitive and covers every occurrence: "ServerUrl/ServerUrl" becomes the
    // address twice, while "serverurl/files" and an id without the placeholder pass through
    // unchanged.
    const Case cases[] = {
        {"ServerUrl/files/a.txt", "https://cdn.test/v2/files/a.txt"},
        {"ServerUrl/ServerUrl", "https://cdn.test/v2/https://cdn.test/v2"},
        {"https://other.test/files/a.txt", "https://other.test/files/a.txt"},
        {"serverurl/files", "serverurl/files"},
    };
    PutPlaceholderContent();
    server.Route("POST", "/redirect", Reply{200, R"({"code": 0, "msg": "ok", "data": "https://cdn.test/v2"})"});
    ASSERT_TRUE(Initialize(server.Url("/redirect")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.internalId);
        content::ContentLocation location;
        location.internalId = c.internalId;
        EXPECT_EQ(Provider::TransformFunc(location), c.expected);
    }
}

TEST_F(AddressablesResourceProviderTest, RedirectServerUrl_Replies_GiveDataOnlyFromAReadableSuccess)
{
    struct Case
    {
        const char* name;
        Reply reply;
        std::optional<std::string> expected;
    };
    // The "code" field does not decide the outcome: code 1 with a string in "data" gives the
    // address, while code 0 with null gives nothing. The HTTP status does count, since a 500
    // carrying a good address is still refused.
    const std::vector<Case> cases = {
        {"address",
         {200, R"({"code": 1, "msg": "", "data": "https://cdn.test"})", "application/json"},
         "https://cdn.test"},
        {"null data", {200, R"({"code": 0, "msg": "ok", "data": null})", "application/json"}, std::nullopt},
        {"no data", {200, R"({"code": 0})", "application/json"}, std::nullopt},
        {"data of another kind", {200, R"({"data": 5})", "application/json"}, std::nullopt},
        {"not JSON", {200, "<html>", "text/html"}, std::nullopt},
        {"server error", {500, R"({"data": "https://cdn.test"})", "application/json"}, std::nullopt},
    };
    engine::Application::SetIdentifier("com.test.bingo");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Route("POST", "/redirect", c.reply);
        auto task = Provider::RedirectServerUrl(server.Url("/redirect"));
        Drive(task);
        // Unreadable replies and server errors do not fault the task; a caller learns of them only
        // through the empty optional.
        ASSERT_TRUE(task.IsSucceeded());
        EXPECT_EQ(task.Result(), c.expected);
    }
    const std::vector<support::LocalHttpServer::Request> requests = server.Requests();
    ASSERT_FALSE(requests.empty());
    // The form is compared as an ordered list, so the order of the fields matters as well as their
    // values. The first request is enough, because the cases differ only in the reply.
    const std::vector<support::LocalHttpServer::Field> expectedForm{
        {"deviceType", "android"}, {"packageName", "com.test.bingo"}, {"version", engine::Application::version()}};
    EXPECT_EQ(requests.front().form, expectedForm);
}

TEST_F(AddressablesResourceProviderTest, InitializationAsync_RedirectReplies_InstallTheTransformOnlyForSafeAddresses)
{
    const std::string port = std::to_string(server.port());
    const std::string loopback = "http://127.0.0.1:" + port;
    struct Case
    {
        std::string name;
        std::string body;
        bool installed;
    };
    const std::vector<Case> cases = {
        {"loopback http", R"({"data": ")" + loopback + R"("})", true},
        {"null data", R"({"code": 0, "msg": "moved", "data": null})", false},
        {"plain http elsewhere", R"({"data": "http://cdn.test"})", false},
        {"other scheme", R"({"data": "ftp://127.0.0.1"})", false},
    };
    // The catalog request only has to be recorded, so a 404 is enough; the check below still gives
    // true after it.
    server.Route("GET", "/catalog.json", Reply{404, "none"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server address is static and would otherwise carry over from the accepted first case
        // into the refused ones. The content is reset too, so that each case starts it anew.
        Provider::ResetServerUrl();
        Content().Reset();
        PutPlaceholderContent();
        const std::size_t before = server.RequestCount();
        server.Route("POST", "/redirect", Reply{200, c.body, "application/json"});
        // A refused address does not fail the initialisation, which goes on without a transform.
        EXPECT_TRUE(Initialize(server.Url("/redirect")));
        EXPECT_EQ(Provider::ServerUrl(), c.installed ? loopback : "");

        // A catalog check fetches "ServerUrl/catalog.json": from the server only through the transform.
        Provider checker;
        auto check = checker.CheckUpdateAsync();
        Drive(check);
        ASSERT_TRUE(check.IsSucceeded());
        EXPECT_TRUE(check.Result());
        const std::vector<support::LocalHttpServer::Request> requests = server.Requests();
        // The redirect post accounts for one request after the earlier count. With a count of 0,
        // an installed transform gives two requests and 2 > 1 holds; without it there is one, and
        // 1 > 1 fails. The size test comes first, so a catalog request from an earlier case cannot
        // be mistaken for a new one.
        const bool fetched = requests.size() > before + 1 && requests.back().path == "/catalog.json";
        EXPECT_EQ(fetched, c.installed);
    }
    EXPECT_FALSE(Messages(engine::LogType::Warning).empty()) << "a refused address is logged";
}

TEST_F(AddressablesResourceProviderTest, InitializationAsync_RedirectTooSlow_TimesOutAndGoesOn)
{
    PutPlaceholderContent();
    Reply slow{200, R"({"data": "http://127.0.0.1"})", "application/json"};
    // The reply is held for 10 s, well past the frame time driven below, so the initialisation can
    // finish only by giving up on it. The body holds a loopback address, the kind accepted
    // elsewhere, so a missing server address shows that the reply was not used.
    slow.delay = std::chrono::milliseconds(10000);
    server.Route("POST", "/redirect", slow);
    Provider provider(true, server.Url("/redirect"));
    auto init = provider.InitializationAsync();
    Drive(init, 0.1, 35); // 3.5 s of frame time
    ASSERT_TRUE(init.IsSucceeded());
    EXPECT_TRUE(init.Result());
    EXPECT_EQ(Provider::ServerUrl(), "");
    server.Stop();
}

TEST_F(AddressablesResourceProviderTest, InitializationAsync_ContentCannotStart_GivesFalse)
{
    Content().Reset();
    const std::string catalog = (contentRoot().parent_path() / "absent.json").string();
    setenv("BINGO_CONTENT_CATALOG", catalog.c_str(), 1);
    Provider provider;
    auto init = provider.InitializationAsync();
    Drive(init);
    // The variable must stay set until the drive ends, because the content may start at any point
    // in it. It is removed before the assertions, since a failing ASSERT returns at once and would
    // leave it set for later tests.
    unsetenv("BINGO_CONTENT_CATALOG");
    ASSERT_TRUE(init.IsSucceeded());
    EXPECT_FALSE(init.Result());
}

TEST_F(AddressablesResourceProviderTest, CheckUpdateAsync_CatalogNeverAnswers_GivesTrueAfterFiveSeconds)
{
    PutRemoteContent({{"a.txt", "A"}}, server.Url("/catalog.json"), server.Url("/files"));
    Reply silent{200, "{}", "application/json"};
    silent.delay = std::chrono::milliseconds(10000);
    server.Route("GET", "/catalog.json", silent);
    Provider provider;
    auto check = provider.CheckUpdateAsync();
    // The loop is stepped directly because the task is expected to stay unfinished. These 45 steps
    // of 0.1 s and the 10 allowed afterwards bracket the limit between 4.5 s and 5.5 s.
    for (int frame = 0; frame < 45; ++frame) { // 4.5 s
        engine::Loop::Step(0.1);
    }
    EXPECT_FALSE(check.IsCompleted()) << "still waiting before five seconds";
    Drive(check, 0.1, 10);
    ASSERT_TRUE(check.IsSucceeded());
    // True does not prove that the catalog was reached: silence gives the same result as an
    // answer.
    EXPECT_TRUE(check.Result());
    server.Stop();
}

TEST_F(AddressablesResourceProviderTest, StartDownloadAsync_BeforeAndAfterGettingTheSize)
{
    PutContent({{"a.txt", "A"}});
    Provider provider;
    auto early = provider.StartDownloadAsync({});
    Drive(early);
    EXPECT_FALSE(early.Result()) << "nothing was gathered yet";

    // StartDownloadAsync relies on this call having run first on the same provider. A size of 0
    // still counts as gathered, so the download afterwards succeeds with nothing to fetch.
    auto size = provider.GetDownloadSizeAsync();
    Drive(size);
    EXPECT_EQ(size.Result(), 0) << "all content is local";
    auto download = provider.StartDownloadAsync({});
    Drive(download);
    EXPECT_TRUE(download.Result());
}

TEST_F(AddressablesResourceProviderTest, LoadAllWithKeyByLabelAsync_LabelledTexts_MapsByKeyOrGivesNothingOnFailure)
{
    // The label file gives "group" to whatever lies under Group/, so other.txt stays out and the
    // map holds exactly two entries, keyed by their paths.
    PutContent({{"content-labels.json", R"({"Group/**": ["group"]})"},
                {"Group/one.txt", "1"},
                {"Group/two.txt", "2"},
                {"other.txt", "x"}});
    Provider provider;
    auto all = provider.LoadAllWithKeyByLabelAsync<content::TextAsset>("group");
    Drive(all);
    ASSERT_TRUE(all.IsSucceeded());
    ASSERT_TRUE(all.Result().has_value());
    ASSERT_EQ(all.Result()->size(), 2u);
    EXPECT_EQ(all.Result()->at("Group/two.txt")->text(), "2");

    // One broken asset voids the whole result: the caller gets no map at all, not a map with only
    // Group/one.txt, and the task itself still succeeds.
    Content().SetFault("Group/two.txt", content::ContentFault{"broken"});
    auto failed = provider.LoadAllWithKeyByLabelAsync<content::TextAsset>("group");
    Drive(failed);
    ASSERT_TRUE(failed.IsSucceeded());
    EXPECT_FALSE(failed.Result().has_value());
}

TEST_F(AddressablesResourceProviderTest, Load_MissingKeyOrPlainType_GivesNothingOrTheCatalogType)
{
    PutContent({{"a.txt", "A"}});
    Provider provider;
    EXPECT_FALSE(provider.Load<content::TextAsset>("missing.txt"));
    // The requested type is ignored and the text asset comes back, so a caller has to check the
    // type of what it receives.
    engine::Ref<engine::Object> plain = provider.Load("a.txt", typeid(engine::GameObject));
    EXPECT_TRUE(plain.As<content::TextAsset>()) << "type does not filter";
}

} // namespace
} // namespace QX::Vantel::testing
