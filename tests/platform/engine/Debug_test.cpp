/*
 * Checks the path of a log message: to stderr, to the threaded event on the calling thread, and to
 * the plain event when that thread is the main one. LogCapture collects both events, and gtest's
 * stderr capture collects the console text. Two separate switches are exercised, one stopping
 * everything and one only the console. The last tests cover logging from several threads at once
 * and handlers that log or throw.
 */
#include "platform/engine/Debug.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "tests/platform/engine/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace engine {
namespace {

using test::LogCapture;

class DebugTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Application::Reset();
        // Makes the test's thread the main thread; without this the plain event, which is not
        // raised for other threads, would be missing.
        Application::InitializeMainThread();
    }
    void TearDown() override
    {
        // Both switches are static, so a test that turns one off would otherwise silence the tests
        // after it.
        Debug::SetLogEnabled(true);
        Debug::SetConsoleEnabled(true);
        Application::Reset();
    }
};

// One way of logging and what it must produce. The call is stored rather than made, so that it
// runs once the capture is in place.
struct LogCase
{
    const char* name;
    std::function<void()> log;
    LogType type;
    std::string condition;
    bool hasStackTrace;
    std::string console; // the start of what stderr shows
};

// Shared by the test that expects output and the one that expects none, so a kind added here is
// covered by both.
std::vector<LogCase> AllKinds()
{
    // An exception's condition is its type name and message. Formatting follows the .NET style:
    // {1:D2} turns 7 into 07, and doubled braces stand for single ones, so "{0}{{}}" with x gives
    // "x{}". Plain logs and warnings carry no stack trace; errors, exceptions and failed asserts
    // do.
    return {
        {"log", [] { Debug::Log("plain"); }, LogType::Log, "plain", false, "plain\n"},
        {"warning", [] { Debug::LogWarning("careful"); }, LogType::Warning, "careful", false, "Warning: careful\n"},
        {"error", [] { Debug::LogError("broken"); }, LogType::Error, "broken", true, "Error: broken\n  at "},
        {"exception", [] { Debug::LogException(base::InvalidOperationException("bad state")); }, LogType::Exception,
         "base::InvalidOperationException: bad state", true,
         "Exception: base::InvalidOperationException: bad state\n  at "},
        {"caught non-exception",
         [] {
             // An int has no message to read, so the fallback text "Unknown exception" is
             // expected.
             try {
                 throw 42;
             } catch (...) {
                 Debug::LogException(std::current_exception());
             }
         },
         LogType::Exception, "Unknown exception", true, "Exception: Unknown exception\n"},
        {"log format", [] { Debug::LogFormat("{0} of {1:D2}", 3, 7); }, LogType::Log, "3 of 07", false, "3 of 07\n"},
        {"warning format", [] { Debug::LogWarningFormat("{0}{{}}", "x"); }, LogType::Warning, "x{}", false,
         "Warning: x{}\n"},
        {"error format", [] { Debug::LogErrorFormat("code {0}", -1); }, LogType::Error, "code -1", true,
         "Error: code -1\n  at "},
        {"failed assert", [] { Debug::Assert(false, "must hold"); }, LogType::Assert, "must hold", true,
         "Assert: must hold\n"},
        {"failed assert without message", [] { Debug::Assert(false); }, LogType::Assert, "Assertion failed", true,
         "Assert: Assertion failed\n"},
    };
}

TEST_F(DebugTest, EachKind_ReachesConsoleThenBothEventsOnTheMainThread)
{
    for (const LogCase& c : AllKinds()) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> order;
        LogCapture capture; // silences the console; switched back on below to see what it shows
        Debug::SetConsoleEnabled(true);
        testing::internal::CaptureStderr();
        c.log();
        const std::string console = testing::internal::GetCapturedStderr();

        // rfind from position 0 matches only at the very start, which leaves the stack trace lines
        // after it free to vary.
        EXPECT_EQ(console.rfind(c.console, 0), 0u) << console;
        const auto messages = capture.Messages();
        // One call gives two entries, one for each event.
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_TRUE(messages[0].threaded) << "the threaded event comes first";
        EXPECT_FALSE(messages[1].threaded);
        for (const auto& message : messages) {
            EXPECT_EQ(message.type, c.type);
            EXPECT_EQ(message.condition, c.condition);
            EXPECT_EQ(!message.stackTrace.empty(), c.hasStackTrace) << message.stackTrace;
        }
    }
}

TEST_F(DebugTest, SetLogEnabledFalse_NothingReachesConsoleOrEvents)
{
    LogCapture capture;
    Debug::SetConsoleEnabled(true);
    Debug::SetLogEnabled(false);
    testing::internal::CaptureStderr();
    for (const LogCase& c : AllKinds())
        c.log();
    // Write is also called directly, so the switch has to hold there and not just in the calls
    // built for each kind.
    Debug::Write(LogType::Error, "direct", "trace");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(capture.Messages().empty());

    Debug::SetLogEnabled(true);
    // The opposite setting: logging on and console off still raises both events for the one
    // message.
    Debug::SetConsoleEnabled(false);
    Debug::Log("back on");
    EXPECT_EQ(capture.Messages().size(), 2u);
}

TEST_F(DebugTest, SilencedConsole_EventsStillRaised)
{
    LogCapture capture; // leaves the console off
    testing::internal::CaptureStderr();
    Debug::LogError("quiet");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(capture.Messages().size(), 2u);
}

TEST_F(DebugTest, LogFromAnotherThread_RaisesOnlyTheThreadedEventOnThatThread)
{
    LogCapture capture;
    std::thread::id worker;
    std::thread([&] {
        worker = std::this_thread::get_id();
        Debug::LogWarning("from a worker");
    }).join();

    // Read after the join, so the worker has finished logging. One entry instead of two means the
    // plain event was neither raised on the worker nor passed on to the main thread.
    const auto messages = capture.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].threaded);
    EXPECT_EQ(messages[0].thread, worker);
    EXPECT_EQ(messages[0].condition, "from a worker");
}

TEST_F(DebugTest, ManyThreadsLogging_WhileHandlersComeAndGo_EveryMessageArrivesOnce)
{
    constexpr int kThreads = 4;
    constexpr int kMessages = 500;
    LogCapture capture;
    std::atomic<bool> stop{false};
    // Subscribes and unsubscribes without pause while the writers log, so the list of handlers
    // changes while events are being raised. The capture's own subscription must miss nothing
    // meanwhile.
    std::thread churn([&] {
        int key = 0;
        // Created once with a key and reused, so that -= takes off the same handler that += put
        // on.
        auto handler = base::Action<const std::string&, const std::string&, LogType>::WithKey(
            &key, [](const std::string&, const std::string&, LogType) {});
        while (!stop.load()) {
            Application::logMessageReceivedThreaded() += handler;
            Application::logMessageReceivedThreaded() -= handler;
        }
    });
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < kMessages; ++i)
                Debug::Log("thread " + std::to_string(t));
        });
    }
    // The writers are joined before stop is set, which keeps the churn going for as long as any of
    // them logs.
    for (auto& writer : writers)
        writer.join();
    stop.store(true);
    churn.join();

    // 4 threads with 500 messages each make 2000; fewer would mean a lost message, more a repeated
    // one. None of the writers is the main thread, so the plain event stays at zero.
    EXPECT_EQ(capture.Of(LogType::Log, true).size(), static_cast<std::size_t>(kThreads * kMessages));
    EXPECT_TRUE(capture.Of(LogType::Log, false).empty());
}

TEST_F(DebugTest, Handler_ThatLogsOrThrows_NeitherRecursesNorFailsTheCaller)
{
    LogCapture capture;
    int calls = 0;
    // Runs once, for "outer". Its own LogError reaches the console but raises no event, or the
    // handler would call itself without end. Its exception is caught and printed, and does not
    // come out of Debug::Log.
    Application::logMessageReceived() += [&](const std::string&, const std::string&, LogType) {
        ++calls;
        Debug::LogError("from inside a handler");
        throw std::runtime_error("handler failed");
    };
    Debug::SetConsoleEnabled(true);
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(Debug::Log("outer"));
    const std::string console = testing::internal::GetCapturedStderr();

    EXPECT_EQ(calls, 1);
    EXPECT_NE(console.find("from inside a handler"), std::string::npos) << "nested messages still reach the console";
    EXPECT_NE(console.find("handler failed"), std::string::npos);
    // The two entries are the threaded and the plain event for "outer"; neither the nested error
    // nor the handler's exception adds one.
    EXPECT_EQ(capture.Messages().size(), 2u) << "only the outer message is raised";
}

} // namespace
} // namespace engine
