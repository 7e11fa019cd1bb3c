/*
 * Sends real HTTP requests to a server on the loopback address and checks its default, scripted,
 * dropped and held replies. Requests go through WebRequest and complete as the engine loop is
 * stepped, while the server answers on its own threads, so the helpers step frames until a
 * condition holds. The backend keeps each request it receives, and tests read the decoded form
 * fields from there.
 */
#include "tests/support/LocalBackend.h"

#include "SdkFixture.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"
#include "platform/web/WWWForm.h"
#include "platform/web/WebRequest.h"

#include <httplib.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace sdk::testing {
namespace {

using support::BackendRoute;
using support::LocalBackend;
using web::WebRequest;

class LocalBackendTest : public SdkTest
{
protected:
    // Steps frames (sleeping a little between them, for the server's threads) until done() or 10 s of
    // wall-clock time.
    template <class Done> static bool StepUntil(Done done)
    {
        // The limit is wall-clock time because the other side is a real server; loop time runs
        // ahead of it, by about 16.7 ms a frame for a sleep of 1 ms. A condition that already
        // holds returns without a step.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            engine::Loop::Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Sends a request and steps the loop until it is done.
    static std::unique_ptr<WebRequest> Send(std::unique_ptr<WebRequest> request)
    {
        // The request is owned here until the send completes, then handed back for its result.
        // EXPECT is used because a fatal assertion cannot stand in a function that returns a
        // value.
        tasks::Task<void> sent = request->SendWebRequest();
        EXPECT_TRUE(StepUntil([&] { return sent.IsCompleted(); }));
        return request;
    }

    // Fields are a list of pairs, not a map, so they are added in the order the caller gave.
    std::unique_ptr<WebRequest> Post(BackendRoute route, const std::vector<std::pair<std::string, std::string>>& fields)
    {
        web::WWWForm form;
        for (const auto& [name, value] : fields) {
            form.AddField(name, value);
        }
        return Send(WebRequest::Post(backend.Url(route), form));
    }

    // Each test gets its own backend, so scripts, holds and recorded requests do not carry over.
    LocalBackend backend;
};

TEST_F(LocalBackendTest, EveryRoute_AnswersWithAHealthyBackendsDefaultReply)
{
    struct Case
    {
        BackendRoute route;
        std::string body;
    };
    const Case cases[] = {
        {BackendRoute::WaitWindowSwitch, R"({"data":{"adFill":"1"}})"},
        {BackendRoute::RevenueThreshold, R"({"data":{"adRevenueStandards":"45"}})"},
        {BackendRoute::LogServer, ""},
        {BackendRoute::Login, R"({"code":200,"msg":"","data":{}})"},
        {BackendRoute::UserType, R"({"code":"200","msg":"","data":{"userType":0}})"},
        {BackendRoute::NonOrganicTag, R"({"code":200,"msg":"","data":{}})"},
        {BackendRoute::GameData, R"({"code":200,"msg":"","data":{"dailyBonus":1}})"},
        {BackendRoute::AbGroups, R"({"data":[{"tag":"t1","user":"A"}]})"},
        {BackendRoute::AbUpload, ""},
    };
    // Bodies are compared as text, which also pins the type of "code": a number for Login, the
    // string "200" for UserType. Only Login may answer with an Authorization header.
    for (const Case& c : cases) {
        SCOPED_TRACE(LocalBackend::PathOf(c.route));
        const auto request = Post(c.route, {{"packageName", "com.qx.bingo"}});
        EXPECT_EQ(request->result(), WebRequest::Result::Success);
        EXPECT_EQ(request->responseCode(), 200);
        EXPECT_EQ(request->text(), c.body);
        EXPECT_EQ(request->GetResponseHeader("Authorization").has_value(), c.route == BackendRoute::Login);
        EXPECT_EQ(backend.Requests(c.route).size(), 1u);
    }
    EXPECT_EQ(Post(BackendRoute::Login, {})->GetResponseHeader("Authorization"), LocalBackend::kToken);

    // Checked in parts rather than as one text: the date is held only to its 10 characters, so the
    // test does not depend on its value.
    const nlohmann::json rules = nlohmann::json::parse(Post(BackendRoute::AdPlayRules, {})->text());
    EXPECT_EQ(rules["code"], 200);
    EXPECT_EQ(rules["data"]["date"].get<std::string>().size(), 10u);
    ASSERT_EQ(rules["data"]["list"].size(), 2u);
    EXPECT_EQ(rules["data"]["list"][0]["id"], LocalBackend::kPrimaryRewardedUnit);

    // The framework's country service is plain JSON; the A/B lookup names a callback and gets it wrapped.
    EXPECT_EQ(Send(WebRequest::Get(backend.Url(BackendRoute::Country)))->text(), R"({"iso_code":"US"})");
    EXPECT_EQ(Send(WebRequest::Get(backend.Url(BackendRoute::Country) + "?callback=callback"))->text(),
              R"(callback({"iso_code":"US"}))");
}

TEST_F(LocalBackendTest, Requests_RecordTheirFormFieldsInOrder_WithEitherSpaceEncoding)
{
    for (const std::string body :
         {"deviceId=a+b&packageName=com.qx.bingo&data=%7B%22af_status%22%3A%22Non-organic%22%7D&version=1.0.0",
          "deviceId=a%20b&packageName=com.qx.bingo&data=%7B%22af_status%22%3A%22Non-organic%22%7D&version=1.0.0"}) {
        SCOPED_TRACE(body);
        // The raw body, exactly as a client may encode it.
        httplib::Client client("127.0.0.1", backend.server().port());
        const auto reply =
            client.Post(LocalBackend::PathOf(BackendRoute::UserType), {{"Authorization", LocalBackend::kToken}}, body,
                        "application/x-www-form-urlencoded");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
    }
    const std::vector<LocalBackend::Request> requests = backend.Requests(BackendRoute::UserType);
    ASSERT_EQ(requests.size(), 2u);
    for (const LocalBackend::Request& request : requests) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(LocalBackend::FieldNames(request),
                  (std::vector<std::string>{"deviceId", "packageName", "data", "version"}));
        // Both "a+b" and "a%20b" must decode to "a b", as form encoding allows either for a space.
        EXPECT_EQ(LocalBackend::Field(request, "deviceId"), "a b");
        EXPECT_EQ(LocalBackend::FieldJson(request, "data")["af_status"], "Non-organic");
        // Sent as "Authorization" and asked for in lower case: header names match regardless of
        // case.
        EXPECT_EQ(request.Header("authorization"), LocalBackend::kToken);
    }
}

TEST_F(LocalBackendTest, ScriptedReplies_GoOutPerRequest_WithTheirStatusHeadersAndBodies)
{
    LocalBackend::Reply tagged = LocalBackend::Json(R"({"code":200,"msg":"","data":{"userType":1}})");
    tagged.headers.push_back({"Authorization", "Bearer renewed"});
    // Replies are used up one per request and the last one repeats: four posts get the busy reply,
    // the 502, then the tagged reply twice.
    backend.Script(BackendRoute::UserType, {LocalBackend::Json(R"({"code":"500","msg":"busy","data":{}})", 200),
                                            LocalBackend::Json("<html>", 502), tagged});

    // The 500 is only in the body; the HTTP status is 200, so the client has to read the body to
    // notice it.
    const auto first = Post(BackendRoute::UserType, {});
    EXPECT_EQ(first->text(), R"({"code":"500","msg":"busy","data":{}})");
    const auto second = Post(BackendRoute::UserType, {});
    EXPECT_EQ(second->result(), WebRequest::Result::ProtocolError);
    EXPECT_EQ(second->responseCode(), 502);
    EXPECT_EQ(second->text(), "<html>");
    for (int i = 0; i < 2; ++i) {
        const auto later = Post(BackendRoute::UserType, {});
        EXPECT_EQ(later->GetResponseHeader("Authorization"), "Bearer renewed");
    }

    backend.Script(BackendRoute::GameData, LocalBackend::Dropped());
    // A dropped connection gives ConnectionError, with no HTTP status, unlike the 502 above, which
    // is a ProtocolError with a readable body.
    EXPECT_EQ(Post(BackendRoute::GameData, {})->result(), WebRequest::Result::ConnectionError);
    backend.Unscript(BackendRoute::GameData);
    EXPECT_EQ(Post(BackendRoute::GameData, {})->result(), WebRequest::Result::Success);
}

TEST_F(LocalBackendTest, AHeldReply_WaitsWhileStepsPassAFiveSecondLimit_UntilReleased)
{
    backend.HoldNext(BackendRoute::Login);
    web::WWWForm form;
    form.AddField("deviceId", "d");
    auto request = WebRequest::Post(backend.Url(BackendRoute::Login), form);
    tasks::Task<void> sent = request->SendWebRequest();
    // Waits until the server really holds this request. Without it, the later post to the same
    // route could be the one that gets held.
    ASSERT_TRUE(StepUntil([&] { return backend.HeldCount(BackendRoute::Login) == 1; }));

    // Five seconds of the loop's real time pass in stepped frames, not in waiting.
    bool timedOut = false;
    // The coroutine keeps a pointer to its lambda: the lambda must outlive it.
    auto waitFiveSeconds = [&]() -> tasks::Task<void> {
        co_await tasks::Delay(5.0, tasks::DelayType::Realtime);
        timedOut = !request->isDone();
    };
    tasks::Task<void> limit = waitFiveSeconds();
    const auto before = std::chrono::steady_clock::now();
    // Steps of 0.11 s pass 5 s on the 46th (5.06 s), and the cap of 50 leaves a few spare while
    // stopping a delay that never ends.
    for (int i = 0; i < 50 && !limit.IsCompleted(); ++i) {
        engine::Loop::Step(0.11);
    }
    EXPECT_TRUE(timedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));

    // Another request of the route passes while the first is held.
    EXPECT_EQ(Post(BackendRoute::Login, {})->result(), WebRequest::Result::Success);
    backend.Release(BackendRoute::Login);
    ASSERT_TRUE(StepUntil([&] { return sent.IsCompleted(); }));
    EXPECT_EQ(request->result(), WebRequest::Result::Success);
    EXPECT_EQ(request->GetResponseHeader("Authorization"), LocalBackend::kToken);
}

TEST_F(LocalBackendTest, ListensOnLoopbackOnly)
{
    // Even "localhost" is refused, as are the empty and the incomplete address, and the
    // constructor throws rather than falling back to a default.
    for (const char* host : {"0.0.0.0", "192.168.1.10", "::", "localhost", "", "127.0.0"}) {
        SCOPED_TRACE(host);
        EXPECT_THROW(LocalBackend(LocalBackend::Options{host}), std::invalid_argument);
    }
    // rfind with position 0 tests for a prefix; the port after it is left open.
    EXPECT_EQ(backend.Url(BackendRoute::Login).rfind("http://127.0.0.1:", 0), 0u);
}

} // namespace
} // namespace sdk::testing
