/*
 * Checks the copy of each analytics event that is posted to a log server beside the SDK call.
 * Events enter through the tracking clients or directly through LogServer::SendData(), a local
 * backend takes the posts, and the tests compare its requests with the SDK record and the error
 * log. A count of posts in flight is shared by the sends: it enforces the limit, and must fall
 * back to zero after an answer, a timeout or an engine reset.
 */
#include "services/LogServer.h"

#include "platform/engine/Application.h"
#include "platform/engine/LogType.h"
#include "services/Device.h"
#include "services/EventTracking.h"
#include "tests/services/EventTrackingFixture.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace Harbinet {
namespace {

using support::BackendRoute;
using support::LocalBackend;

class LogServerTest : public testing::EventTrackingTest
{
protected:
    // A nullopt value stands for a parameter that is present but has no value. The entries are set
    // in the order given, which the record's member order depends on.
    static EventParams Params(std::vector<std::pair<std::string, std::optional<std::string>>> entries)
    {
        EventParams params;
        for (auto& [name, value] : entries) {
            params.Set(name, value);
        }
        return params;
    }

    // Joins plain errors and exceptions, so a test can count failures without knowing which way
    // they were logged. Errors come first and exceptions after them, so the order is not that of
    // time.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors = Logged(engine::LogType::Error);
        for (const std::string& text : Logged(engine::LogType::Exception)) {
            errors.push_back(text);
        }
        return errors;
    }
};

TEST_F(LogServerTest, MorvoClient_SendsUnknownToTheSdkAndNullToTheRecordInTheFormsOrder)
{
    Tracking({}, {});
    EventTracking::MorvoClient().SendEvent("ev_key", Params({{"a", "1"}, {"gone", std::nullopt}}));

    const std::vector<sdk::SdkRecord> mv = sdk::AnalyticsLog::Instance().Records("MV");
    ASSERT_EQ(mv.size(), 1u);
    // The same missing value takes two forms: the text "UNKNOWN" for the SDK and a JSON null in
    // the posted record.
    EXPECT_EQ(mv[0].args["parameters"].dump(), R"({"a":"1","gone":"UNKNOWN"})");

    const std::vector<LocalBackend::Request> posts = Posts(1);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(LocalBackend::FieldNames(posts[0]),
              (std::vector<std::string>{"deviceId", "packageName", "data", "version"}));
    EXPECT_EQ(LocalBackend::Field(posts[0], "deviceId"), Device::UUIDInKeychain());
    EXPECT_EQ(LocalBackend::Field(posts[0], "packageName"), engine::Application::identifier());
    EXPECT_EQ(LocalBackend::Field(posts[0], "version"), engine::Application::version());
    // The ordered json type keeps members as they were sent. The plain type sorts them by name,
    // which would hide a wrong order from the check below.
    const nlohmann::ordered_json record = nlohmann::ordered_json::parse(*LocalBackend::Field(posts[0], "data"));
    std::vector<std::string> members;
    for (const auto& [name, value] : record.items()) {
        members.push_back(name);
    }
    EXPECT_EQ(members, (std::vector<std::string>{"Version.SDK", "OperatingSystem", "DateTime", "Network", "EventID",
                                                 "a", "gone"}));
    EXPECT_EQ(record["Version.SDK"], "2.03152");
    EXPECT_EQ(record["Network"], "Morvo");
    EXPECT_EQ(record["EventID"], "ev_key");
    EXPECT_EQ(record["a"], "1");
    EXPECT_TRUE(record["gone"].is_null());
    // The whole text has to match, for example "05/11/2026 08:30:15.000-" with anything after the
    // dash.
    EXPECT_TRUE(std::regex_match(record["DateTime"].get<std::string>(),
                                 std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\.\d{3}-.*)")));
    Settle();
}

TEST_F(LogServerTest, NoCopy_WhenTheAddressIsEmptyOrTheKeyIsEmpty)
{
    // With the address left out the SDK still gets the event, but no post begins. In the second
    // half the address is there and the empty event key alone holds the copy back.
    Tracking({}, {}, false);
    EventTracking::MorvoClient().SendEvent("ev", Params({{"a", "1"}}));
    EventTracking::FlurryClient().SendEvent("ev", Params({}));
    EXPECT_EQ(LogServer::PostsInFlight(), 0u);
    EXPECT_EQ(sdk::AnalyticsLog::Instance().Records("MV").size(), 1u);

    Tracking({}, {});
    EventTracking::MorvoClient().SendEvent("", Params({{"a", "1"}}));
    Step(5);
    EXPECT_EQ(sdk::AnalyticsLog::Instance().Records("MV").size(), 1u);
    EXPECT_TRUE(Backend().Requests(BackendRoute::LogServer).empty());
}

// Each case must add exactly one error. A parameter called "EventID" clashes with the record's own
// member and stops the send before anything is posted; the other two fail after the request went
// out.
TEST_F(LogServerTest, FailedOrRefusedPosts_AreLoggedAndDropped)
{
    const struct
    {
        const char* name;
        EventParams params;
        LocalBackend::Reply reply;
        std::size_t posted;
    } cases[] = {
        {"a parameter named like a record member", Params({{"EventID", "x"}}), LocalBackend::Json("{}"), 0},
        {"the server answers with an error", Params({{"a", "1"}}), LocalBackend::Json("{}", 500), 1},
        {"the connection drops", Params({{"a", "1"}}), LocalBackend::Dropped(), 1},
    };
    Tracking({}, {});
    // The backend keeps its requests over the cases, so the expected number is a running total: 0,
    // then 1, then 2.
    std::size_t posted = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Backend().Script(BackendRoute::LogServer, c.reply);
        const std::size_t errors = Errors().size();
        // The task is let go, so a failure reaches the test through the log and not through a
        // result.
        LogServer::SendData(EventTrackingNetwork::Flurry, "ev", c.params).Forget();
        posted += c.posted;
        Posts(posted);
        Settle();
        EXPECT_EQ(Backend().Requests(BackendRoute::LogServer).size(), posted);
        EXPECT_EQ(Errors().size(), errors + 1);
    }
}

TEST_F(LogServerTest, PostsBeyondTheLimitAreDropped_AndAPostThatNeverEndsTimesOut)
{
    Tracking({}, {}, true, "", {}, {{"mLogServerMaxPosts", 1}, {"mLogServerTimeOut", 1}});
    Backend().HoldNext(BackendRoute::LogServer);
    LogServer::SendData(EventTrackingNetwork::Morvo, "first", Params({})).Forget();
    // The held first post fills the limit of 1, so this one is dropped at once. The count and the
    // error are read with no frame stepped in between, hence SendData() must decide before it
    // returns.
    LogServer::SendData(EventTrackingNetwork::Morvo, "second", Params({})).Forget();
    EXPECT_EQ(LogServer::PostsInFlight(), 1u);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("second"), std::string::npos);

    // Three seconds run past the timeout of 1. The backend still holds its answer, so it is the
    // timeout that ends the post and logs the second error.
    Settle(3.0);
    EXPECT_EQ(LogServer::PostsInFlight(), 0u);
    EXPECT_EQ(Errors().size(), 2u);
    Backend().Release(BackendRoute::LogServer);
}

// A post still under way when the engine resets must not count down the posts of the next run: the count
// would wrap round and every later copy would be dropped as over the limit.
TEST_F(LogServerTest, PostUnderWayAcrossAReset_DoesNotCountDownTheNextRun)
{
    Tracking({}, {}, true, "", {}, {{"mLogServerMaxPosts", 1}, {"mLogServerTimeOut", 1}});
    Backend().HoldNext(BackendRoute::LogServer);
    LogServer::SendData(EventTrackingNetwork::Morvo, "before", Params({})).Forget();
    ASSERT_EQ(LogServer::PostsInFlight(), 1u);

    engine::Loop::Reset();
    EXPECT_EQ(LogServer::PostsInFlight(), 0u);
    // The answer is let go after the reset, so the old post ends inside the new run. The three
    // seconds below also pass its timeout, so either way of ending would show up in the count.
    Backend().Release(BackendRoute::LogServer);
    Settle(3.0);
    EXPECT_EQ(LogServer::PostsInFlight(), 0u) << "the post of the run before counts down nothing";
}

} // namespace
} // namespace Harbinet
