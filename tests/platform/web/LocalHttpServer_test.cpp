/*
 * Tests the HTTP server that other web tests rely on: how it picks a reply for a route and how it
 * decodes form and query fields. Replies are fetched with a real WebRequest and reduced to one
 * string of status and body, while the decoder is called directly and needs no running server.
 */
#include "tests/support/LocalHttpServer.h"

#include "platform/web/WebRequest.h"
#include "tests/platform/web/WebTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace web::testing {
namespace {

using Reply = support::LocalHttpServer::Reply;
using Field = support::LocalHttpServer::Field;
class LocalHttpServerTest : public WebTest
{
protected:
    // Sends a GET and answers "<status> <body>".
    std::string Fetch(const std::string& path)
    {
        auto request = WebRequest::Get(server.Url(path));
        // Run tells whether the request ended, so a hang shows up as a readable mismatch and not
        // as a half-filled answer. A 500 or 503 counts as ended.
        if (!Run(*request)) {
            return "unfinished";
        }
        return std::to_string(request->responseCode()) + " " + request->text();
    }
};

TEST_F(LocalHttpServerTest, Route_Sequence_AnswersInTurnThenRepeatsTheLast)
{
    server.Route("GET", "/flaky",
                 std::vector<Reply>{{.status = 500, .body = "down"}, {.status = 503, .body = "busy"}, {.body = "up"}});

    EXPECT_EQ(Fetch("/flaky"), "500 down");
    EXPECT_EQ(Fetch("/flaky"), "503 busy");
    EXPECT_EQ(Fetch("/flaky"), "200 up");
    EXPECT_EQ(Fetch("/flaky"), "200 up");
    EXPECT_EQ(Fetch("/elsewhere"), "404 Not Found");

    // A new route replaces the old one and starts its sequence afresh.
    server.Route("GET", "/flaky", [](const support::LocalHttpServer::Request& request) {
        return Reply{.body = "handled " + request.path};
    });
    EXPECT_EQ(Fetch("/flaky"), "200 handled /flaky");
    // Requests without a route count too: four to the sequence, one to /elsewhere and one to the
    // handler make six.
    EXPECT_EQ(server.RequestCount(), 6u);
}

TEST(LocalHttpServerDecodeTest, DecodeFields_EncodedLists_FieldsInOrder)
{
    struct Case
    {
        const char* encoded;
        std::vector<Field> fields;
    };
    // Pairs split at the first equals sign only, so eq=a=b gives the value a=b. Empty pieces
    // between ampersands are dropped, a missing value becomes empty, and a malformed escape such
    // as %zz stays as written.
    const Case cases[] = {
        {"", {}},
        {"a=1&b=x+y%21", {{"a", "1"}, {"b", "x y!"}}},
        {"b=2&a=1&b=3", {{"b", "2"}, {"a", "1"}, {"b", "3"}}},
        {"flag&=v&k=", {{"flag", ""}, {"", "v"}, {"k", ""}}},
        {"a=1&&b=2&", {{"a", "1"}, {"b", "2"}}},
        {"x=%zz%4", {{"x", "%zz%4"}}},
        {"%C3%BC=%E4%B8%AD", {{"\xC3\xBC", "\xE4\xB8\xAD"}}},
        {"eq=a=b", {{"eq", "a=b"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(support::LocalHttpServer::DecodeFields(c.encoded), c.fields);
    }
}

} // namespace
} // namespace web::testing
