/*
 * Sends real requests to a local server and checks how each one ends: result, error text, status,
 * headers and body. Transfers advance only while the engine steps, so tests either call Run, which
 * waits for the end, or keep the task of SendWebRequest and step frames with StepUntil until some
 * condition holds. Run returning true means only that the request ended, so failing transfers
 * assert it too. Many tests also check the count of active transfers in TransferPump, which must
 * return to zero however a request ends.
 */
#include "platform/web/WebRequest.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/web/TransferPump.h"
#include "platform/web/UrlPolicy.h"
#include "platform/web/WWWForm.h"
#include "tests/platform/web/WebTest.h"
#include "tests/support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace web::testing {
namespace {

using namespace std::chrono_literals;
using Reply = support::LocalHttpServer::Reply;
using Field = support::LocalHttpServer::Field;
using Result = WebRequest::Result;

class WebRequestTest : public WebTest
{
};

// Pseudo-random bytes: nothing compresses them and they are no valid text.
std::string NoiseBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    // The seed is fixed, so every run gets the same bytes. It must not be zero: shifting and
    // xoring zero gives zero again, and the whole body would be null bytes.
    uint32_t state = 0x9E3779B9u;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state & 0xFF);
    }
    return bytes;
}

// The request is taken by value, so it lives in the coroutine's frame: it stays valid across the
// wait and is destroyed with the task.
tasks::Task<std::string> FetchText(std::unique_ptr<WebRequest> request)
{
    co_await request->SendWebRequest();
    // A failed request does not throw from the await; it comes back as text, so a comparison with
    // the expected body shows the reason.
    co_return request->result() == Result::Success ? request->text() : "failed: " + request->error();
}

// Once its own request is done, destroys `victim`.
tasks::Task<void> FetchThenDestroy(std::string url, std::unique_ptr<WebRequest>& victim)
{
    auto request = WebRequest::Get(std::move(url));
    co_await request->SendWebRequest();
    // The reference means that the caller's pointer must outlive this task. The reset runs as part
    // of the resumed coroutine, while the completion that woke it is still being delivered.
    victim.reset();
}

TEST_F(WebRequestTest, Get_Answered_GivesCodeHeadersAndBodyAndSendsHeaders)
{
    server.Route("GET", "/hello",
                 Reply{.body = "h\xC3\xA9llo",
                       .contentType = "text/plain; charset=utf-8",
                       .headers = {{"X-Tag", "a"}, {"X-Tag", "b"}}});
    // The server's decoder turns a+b into a, space, b and %26 into an ampersand, so the query must
    // arrive exactly as escaped here: escaping it again or undoing it early would change the
    // fields.
    auto request = WebRequest::Get(server.Url("/hello?q=a+b&x=%26"));
    request->SetRequestHeader("X-Client", "7");

    ASSERT_TRUE(Run(*request));

    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "h\xC3\xA9llo");
    EXPECT_EQ(std::string(request->data().begin(), request->data().end()), "h\xC3\xA9llo");
    // Repeated response headers are joined in order with a comma, and the name matches in any
    // letter case.
    EXPECT_EQ(request->GetResponseHeader("x-tag"), "a, b");
    EXPECT_EQ(request->GetResponseHeader("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(request->GetResponseHeader("X-Missing"), std::nullopt);
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);

    const auto seen = server.Requests();
    // An ASSERT, because indexing an empty list below would be undefined behaviour.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].path, "/hello");
    EXPECT_EQ(seen[0].query, (std::vector<Field>{{"q", "a b"}, {"x", "&"}}));
    EXPECT_EQ(seen[0].Header("x-client"), "7");
}

TEST_F(WebRequestTest, Post_Form_ServerReceivesFieldsInTheirOrder)
{
    server.Route("POST", "/login", Reply{.body = "{\"code\":\"200\"}", .contentType = "application/json"});
    WWWForm form;
    form.AddField("deviceType", "android");
    form.AddField("packageName", "com.qx.bingo");
    form.AddField("version", "1.0.0");
    // Holds the characters that have a meaning in form encoding; if one were sent unescaped, the
    // server would see different fields or a changed value.
    form.AddField("data", "{\"a\":\"& = + % ?\"}");
    form.AddField("n", -12);
    form.AddField("\xC3\xBC", "\xE4\xB8\xAD\xE6\x96\x87");
    form.AddField("deviceType", "again");
    auto request = WebRequest::Post(server.Url("/login"), form);

    ASSERT_TRUE(Run(*request));

    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->text(), "{\"code\":\"200\"}");
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[0].form, (std::vector<Field>{{"deviceType", "android"},
                                                {"packageName", "com.qx.bingo"},
                                                {"version", "1.0.0"},
                                                {"data", "{\"a\":\"& = + % ?\"}"},
                                                {"n", "-12"},
                                                {"\xC3\xBC", "\xE4\xB8\xAD\xE6\x96\x87"},
                                                {"deviceType", "again"}}));
}

TEST_F(WebRequestTest, Status_FourHundredAndAbove_IsProtocolErrorWithBodyKept)
{
    struct Case
    {
        int status;
        Result result;
        const char* error;
    };
    const Case cases[] = {
        {200, Result::Success, ""},
        {204, Result::Success, ""},
        {400, Result::ProtocolError, "HTTP/1.1 400 Bad Request"},
        {404, Result::ProtocolError, "HTTP/1.1 404 Not Found"},
        {500, Result::ProtocolError, "HTTP/1.1 500 Internal Server Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // A 204 response carries no body by definition, so none is set up or expected for it.
        const std::string body = c.status == 204 ? "" : "reply " + std::to_string(c.status);
        // Setting the route again replaces the reply of the previous round.
        server.Route("GET", "/status", Reply{.status = c.status, .body = body});
        auto request = WebRequest::Get(server.Url("/status"));

        ASSERT_TRUE(Run(*request));

        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(request->error(), c.error);
        EXPECT_EQ(request->text(), body);
    }
}

TEST_F(WebRequestTest, Redirect_OnLoopback_FollowedToTheLastResponse)
{
    server.Route("GET", "/old", Reply{.status = 302, .body = "see /new", .headers = {{"Location", "/new"}}});
    server.Route("GET", "/new", Reply{.body = "moved", .headers = {{"X-Final", "yes"}}});
    auto request = WebRequest::Get(server.Url("/old"));

    ASSERT_TRUE(Run(*request));

    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "moved");
    EXPECT_EQ(request->GetResponseHeader("X-Final"), "yes");
    // Headers must be cleared when the next response starts; otherwise a caller would see values
    // from a response that is not the final one.
    EXPECT_EQ(request->GetResponseHeader("Location"), std::nullopt) << "headers of the redirect itself leaked";
    // One request for /old and one for /new.
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(WebRequestTest, Redirect_FromPlainHttpToAnotherHost_RefusedBeforeConnecting)
{
    // 0.0.0.0 is not a loopback address, yet a connection to it stays on this machine (it reaches the
    // server itself), so the test cannot leak traffic even if the policy breaks.
    const std::string elsewhere = "http://0.0.0.0:" + std::to_string(server.port()) + "/x";
    server.Route("GET", "/away", Reply{.status = 302, .headers = {{"Location", elsewhere}}});
    server.Route("GET", "/x", Reply{.body = "reached"});
    auto request = WebRequest::Get(server.Url("/away"));

    ASSERT_TRUE(Run(*request));

    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), UrlPolicy::kInsecure);
    // The target has a route on this very server, so following the redirect would raise the count
    // to 2 and end in success.
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(WebRequestTest, Send_UrlThePolicyRefuses_EndsAtOnceWithoutTraffic)
{
    struct Case
    {
        const char* url;
        const char* error;
    };
    // Kept in a named string because the table below stores only its c_str() pointer.
    const std::string elsewhere = "http://0.0.0.0:" + std::to_string(server.port()) + "/api";
    const Case cases[] = {
        {elsewhere.c_str(), UrlPolicy::kInsecure},
        {"ftp://127.0.0.1/file", "Unsupported protocol"},
        {"no address at all", "Malformed URL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::Get(c.url);

        // No frame is stepped in this test: a refused URL has to be settled before SendWebRequest
        // returns.
        tasks::Task<void> sent = request->SendWebRequest();

        // The task only tells that the request is over. Failures are read from result() and
        // error(), so the task succeeds even here.
        EXPECT_TRUE(sent.IsSucceeded());
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(request->result(), Result::ConnectionError);
        EXPECT_EQ(request->error(), c.error);
        EXPECT_EQ(TransferPump::Instance().ActiveCount(), 0u);
    }
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(WebRequestTest, Send_ServerNotListening_ConnectionRefused)
{
    // Built while the server still runs, then the server stops, so that nothing listens at the
    // address any more.
    const std::string url = server.Url("/gone");
    server.Stop();
    auto request = WebRequest::Get(url);

    ASSERT_TRUE(Run(*request));

    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Cannot connect to destination host");
    // Zero, since no response ever arrived.
    EXPECT_EQ(request->responseCode(), 0);
}

TEST_F(WebRequestTest, Send_SelfSignedCertificate_RefusedByVerification)
{
    support::LocalHttpServer tls(support::LocalHttpServer::Options{.tls = true});
    tls.Route("GET", "/secret", Reply{.body = "should not be read"});
    auto request = WebRequest::Get(tls.Url("/secret"));

    ASSERT_TRUE(Run(*request));

    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "SSL certificate verification failed");
    EXPECT_EQ(request->text(), "");
    // Verification fails during the TLS handshake, before the HTTP request is written, so the
    // server never counts one.
    EXPECT_EQ(tls.RequestCount(), 0u);
}

TEST_F(WebRequestTest, Timeout_ServerTooSlow_AbortsWithRequestTimeout)
{
    server.Route("GET", "/slow", Reply{.body = "late", .delay = 5s});
    auto request = WebRequest::Get(server.Url("/slow"));
    request->SetTimeout(1);

    // The 4 s limit of Run lies between the 1 s timeout and the 5 s reply, so passing proves that
    // the timeout ended the request and not the late answer.
    ASSERT_TRUE(Run(*request, 4s));

    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
    EXPECT_EQ(request->text(), "");
    // The request did reach the server; only its reply was too late.
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(TransferPump::Instance().ActiveCount(), 0u);
}

TEST_F(WebRequestTest, Send_FramesKeepStepping_WhileTheAnswerIsDelayed)
{
    server.Route("GET", "/later", Reply{.body = "done", .delay = 300ms});
    auto request = WebRequest::Get(server.Url("/later"));
    tasks::Task<void> sent = request->SendWebRequest();
    // Taken after the send, so only frames that pass during the wait are counted. If the wait
    // happened inside a call, the difference would stay near zero.
    const int64_t firstFrame = engine::Time::frameCount();

    ASSERT_TRUE(StepUntil([&] { return sent.IsCompleted(); }));

    EXPECT_GT(engine::Time::frameCount() - firstFrame, 10) << "frames waited for the network";
    EXPECT_EQ(request->text(), "done");
}

TEST_F(WebRequestTest, Abort_UnderWay_EndsAbortedAndTheTaskSucceeds)
{
    server.Route("GET", "/slow", Reply{.body = "late", .delay = 5s});
    auto request = WebRequest::Get(server.Url("/slow"));
    request->Abort(); // before sending: nothing happens
    tasks::Task<void> sent = request->SendWebRequest();
    // Waiting for the server to see the request makes sure that the abort hits a transfer in
    // progress and not one still connecting.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));

    request->Abort();

    // No frame is stepped after the abort, so it has to finish the task on the spot. Aborting
    // through the request is an ordinary end with an error; only a token makes the task cancelled.
    EXPECT_TRUE(sent.IsSucceeded());
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(TransferPump::Instance().ActiveCount(), 0u);
    request->Abort(); // once done: nothing happens
    EXPECT_EQ(request->error(), "Request aborted");
}

TEST_F(WebRequestTest, Cancel_TokenUnderTimeLimit_AbortsAndTheTaskEndsCancelled)
{
    server.Route("GET", "/slow", Reply{.body = "late", .delay = 5s});
    auto request = WebRequest::Get(server.Url("/slow"));
    tasks::CancellationTokenSource limit;
    // Far shorter than the 5 s reply, so the token and not the answer ends the wait.
    limit.CancelAfter(0.5, tasks::DelayType::Scaled);

    tasks::Task<void> sent = request->SendWebRequest(limit.Token());
    ASSERT_TRUE(StepUntil([&] { return sent.IsCompleted(); }));

    EXPECT_TRUE(sent.IsCanceled());
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(TransferPump::Instance().ActiveCount(), 0u);

    tasks::CancellationTokenSource already;
    already.Cancel();
    auto never = WebRequest::Get(server.Url("/slow"));
    // With a token that is already cancelled the returned task is cancelled at once, without a
    // frame, yet the request still records an error like any other aborted one.
    EXPECT_TRUE(never->SendWebRequest(already.Token()).IsCanceled());
    EXPECT_EQ(never->error(), "Request aborted");
}

TEST_F(WebRequestTest, Destroy_UnderWay_AwaitingTaskEndsCancelled)
{
    server.Route("GET", "/slow", Reply{.body = "late", .delay = 5s});
    auto request = WebRequest::Get(server.Url("/slow"));
    // Ownership moves into the coroutine on the next line, so this is the only way left to look at
    // the request. It dangles as soon as the task is dropped.
    WebRequest* raw = request.get();
    tasks::Task<std::string> fetch = FetchText(std::move(request));
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
    ASSERT_FALSE(raw->isDone());

    // The coroutine owns the request; dropping the task destroys its frame and with it the request.
    fetch = tasks::Task<std::string>();
    // The request is gone by now, so the pump is asked instead: a transfer left behind would still
    // point to destroyed memory.
    EXPECT_EQ(TransferPump::Instance().ActiveCount(), 0u);

    // The reverse ownership: the test holds both, and the task outlives its request. It must then
    // end cancelled, as code waiting on it would otherwise never resume.
    auto owned = WebRequest::Get(server.Url("/slow"));
    tasks::Task<void> sent = owned->SendWebRequest();
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 2; }));
    owned.reset();
    EXPECT_TRUE(sent.IsCanceled());
    EXPECT_EQ(TransferPump::Instance().ActiveCount(), 0u);
}

TEST_F(WebRequestTest, Completion_ContinuationDestroysAnotherFinishedRequest_NoHarm)
{
    server.Route("GET", "/a", Reply{.body = "a"});
    server.Route("GET", "/b", Reply{.body = "b"});
    // Declared before the task that holds a reference to it, since locals are destroyed in reverse
    // order and the pointer must outlive that task.
    auto second = WebRequest::Get(server.Url("/b"));
    tasks::Task<void> secondSent = second->SendWebRequest();
    tasks::Task<void> first = FetchThenDestroy(server.Url("/a"), second);
    // Let both answers arrive before the frame that reads them.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 2; }));
    // A count of 2 shows only that the server received both requests. Sleeping without stepping
    // gives the replies time to reach the sockets unread, so that one frame can find both
    // transfers finished.
    std::this_thread::sleep_for(100ms);

    ASSERT_TRUE(StepUntil([&] { return first.IsCompleted(); }));

    EXPECT_TRUE(first.IsSucceeded());
    EXPECT_EQ(second, nullptr);
    // Only completion is checked: the second task may have finished with its answer or been
    // cancelled by the destruction, depending on which transfer was handled first.
    EXPECT_TRUE(secondSent.IsCompleted());
    EXPECT_EQ(TransferPump::Instance().ActiveCount(), 0u);
}

TEST_F(WebRequestTest, ManyAtOnce_EachGetsItsOwnBody)
{
    constexpr int kCount = 24;
    std::vector<tasks::Task<std::string>> fetches;
    for (int i = 0; i < kCount; ++i) {
        const std::string path = "/item/" + std::to_string(i);
        // The delays cycle through 0, 20, 40 and 60 ms (i = 7 gives 7 % 4 * 20 = 60), so replies
        // come back in a different order from the requests.
        server.Route("GET", path, Reply{.body = "body of " + path, .delay = std::chrono::milliseconds(i % 4 * 20)});
        fetches.push_back(FetchText(WebRequest::Get(server.Url(path))));
    }

    ASSERT_TRUE(StepUntil([&] {
        return std::all_of(fetches.begin(), fetches.end(), [](const auto& fetch) { return fetch.IsCompleted(); });
    }));

    for (int i = 0; i < kCount; ++i) {
        // Each body names its own path, so an answer delivered to the wrong request is noticed.
        EXPECT_EQ(fetches[static_cast<std::size_t>(i)].Result(), "body of /item/" + std::to_string(i));
    }
}

TEST_F(WebRequestTest, Body_SeveralMegabytes_ArrivesIntactSpreadOverFrames)
{
    // 6 shifted left by 20 is 6,291,456 bytes. Noise makes a lost, doubled or swapped block
    // visible, which a repeating pattern could hide.
    const std::string payload = NoiseBytes(6u << 20);
    server.Route("GET", "/big", Reply{.body = payload, .contentType = "application/octet-stream"});
    auto request = WebRequest::Get(server.Url("/big"));
    tasks::Task<void> sent = request->SendWebRequest();
    uint64_t before = 0;
    uint64_t largestStep = 0;
    int framesWithData = 0;
    float lastProgress = 0.0f;
    bool progressFell = false;

    ASSERT_TRUE(StepUntil(
        [&] {
            // This condition is the probe: it runs between frames and compares the byte count with
            // the previous sample. It also samples when the task has completed, so the final bytes
            // are included.
            const uint64_t now = request->downloadedBytes();
            if (now > before) {
                ++framesWithData;
                largestStep = std::max(largestStep, now - before);
            }
            before = now;
            progressFell = progressFell || request->downloadProgress() < lastProgress;
            lastProgress = request->downloadProgress();
            return sent.IsCompleted();
        },
        20s));

    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->downloadedBytes(), payload.size());
    EXPECT_EQ(request->GetResponseHeader("Content-Length"), std::to_string(payload.size()));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both bodies, several megabytes
    // each, on a mismatch.
    EXPECT_TRUE(request->text() == payload) << "the body differs from what was sent";
    // One frame takes a bounded share, so a large body never stalls a frame.
    EXPECT_GE(framesWithData, static_cast<int>(payload.size() / (2 * TransferPump::kBytesPerPoll)));
    // Two polls' worth may arrive between samples. The frame count above follows from the same
    // bound: with steps of at most this size, the payload needs at least its size divided by it.
    EXPECT_LE(largestStep, 2 * TransferPump::kBytesPerPoll);
    EXPECT_FALSE(progressFell);
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, Connection_DroppedMidBody_ConnectionErrorKeepsOnlyWhatArrived)
{
    const std::string payload = NoiseBytes(100000);
    // With 0 the headers arrive but no body at all; with 40000 the connection ends partway through
    // the 100000 bytes announced.
    for (const std::size_t dropAfter : {std::size_t{0}, std::size_t{40000}}) {
        SCOPED_TRACE(dropAfter);
        server.Route("GET", "/cut",
                     Reply{.body = payload, .contentType = "application/octet-stream", .dropAfterBytes = dropAfter});
        auto request = WebRequest::Get(server.Url("/cut"));

        ASSERT_TRUE(Run(*request));

        EXPECT_EQ(request->result(), Result::ConnectionError);
        EXPECT_EQ(request->error(), "Connection closed before the response was complete");
        EXPECT_EQ(request->responseCode(), 200);
        // An upper bound and not an exact count, because bytes that were sent just before the drop
        // may never be delivered.
        EXPECT_LE(request->downloadedBytes(), dropAfter);
        // What was kept must be a prefix of the payload. An empty text passes, which covers the
        // case of 0.
        EXPECT_EQ(payload.compare(0, request->text().size(), request->text()), 0);
        EXPECT_LT(request->downloadProgress(), 1.0f + 1e-6f);
    }
}

TEST_F(WebRequestTest, Body_UndecodableCompression_IsDataProcessingError)
{
    // The header promises gzip but the body is plain text, so the transfer itself completes with
    // status 200 and only the decoding fails. That is why the result differs from a connection or
    // protocol error.
    server.Route("GET", "/packed",
                 Reply{.body = "this is not gzip",
                       .contentType = "application/octet-stream",
                       .headers = {{"Content-Encoding", "gzip"}}});
    auto request = WebRequest::Get(server.Url("/packed"));

    ASSERT_TRUE(Run(*request));

    EXPECT_EQ(request->result(), Result::DataProcessingError);
    EXPECT_EQ(request->error(), "Cannot decode the response body");
    EXPECT_EQ(request->responseCode(), 200);
}

TEST_F(WebRequestTest, EngineReset_UnderWay_AbortsTheTransfer)
{
    server.Route("GET", "/slow", Reply{.body = "late", .delay = 5s});
    auto request = WebRequest::Get(server.Url("/slow"));
    tasks::Task<void> sent = request->SendWebRequest();
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));

    // The reset has to abort the transfer itself: no frame is stepped between it and the checks
    // below.
    engine::Loop::Reset();

    EXPECT_EQ(TransferPump::Instance().ActiveCount(), 0u);
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    // A request sent afterwards is driven again.
    server.Route("GET", "/fast", Reply{.body = "ok"});
    auto next = WebRequest::Get(server.Url("/fast"));
    ASSERT_TRUE(Run(*next));
    EXPECT_EQ(next->text(), "ok");
}

TEST_F(WebRequestTest, Misuse_Throws)
{
    auto request = WebRequest::Get(server.Url("/x"));
    // Header names may hold only certain ASCII characters: the list tries an empty name, a space,
    // a colon, which would end the name early, a line break and a non-ASCII letter.
    const char* badNames[] = {"", "Bad Name", "X:Y", "X\r\nY", "\xC3\xBC"};
    for (const char* name : badNames) {
        SCOPED_TRACE(name);
        EXPECT_THROW(request->SetRequestHeader(name, "v"), base::ArgumentException);
    }
    // A carriage return or line feed would end the header line, and the rest of the value would be
    // sent as a header of its own.
    for (const char* value : {"a\r\nInjected: 1", "a\nb", "a\rb"}) {
        SCOPED_TRACE(value);
        EXPECT_THROW(request->SetRequestHeader("X-Value", value), base::ArgumentException);
    }
    // The length is given because a plain C string would stop at the null character and the value
    // would be just a, which is valid.
    EXPECT_THROW(request->SetRequestHeader("X-Nul", std::string_view("a\0b", 3)), base::ArgumentException);
    EXPECT_THROW(request->SetTimeout(-1), base::ArgumentOutOfRangeException);

    request->SetRequestHeader("X-Value", "1");
    // Names match in any letter case, so the second call replaces the value and does not add
    // another header.
    request->SetRequestHeader("x-value", "2");
    EXPECT_EQ(request->GetRequestHeader("X-VALUE"), "2");

    tasks::Task<void> sent = request->SendWebRequest();
    // From the send on, the request is fixed: a second send and any change of headers or timeout
    // are refused.
    EXPECT_THROW((void)request->SendWebRequest(), base::InvalidOperationException);
    EXPECT_THROW(request->SetRequestHeader("X-Late", "1"), base::InvalidOperationException);
    EXPECT_THROW(request->SetTimeout(3), base::InvalidOperationException);
    ASSERT_TRUE(StepUntil([&] { return sent.IsCompleted(); }));
    // The route /x does not exist, so the server answers 404. Ending this way also shows that the
    // refused calls did not disturb the running transfer.
    EXPECT_EQ(request->result(), Result::ProtocolError);
}

} // namespace
} // namespace web::testing
