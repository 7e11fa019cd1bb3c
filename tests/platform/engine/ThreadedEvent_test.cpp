/*
 * Compares the two ways to raise an event when a handler throws: InvokeEach passes the exception
 * to a callback and goes on, while Invoke lets it out and stops.
 */
#include "platform/engine/ThreadedEvent.h"

#include "platform/base/Exceptions.h"

#include <exception>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(ThreadedEventTest, InvokeEach_ReportsAThrowingHandler_AndCallsTheRest)
{
    ThreadedEvent<int> event;
    std::vector<std::string> calls;
    event.Subscribe([&calls](int value) { calls.push_back("first " + std::to_string(value)); });
    event.Subscribe([](int) { throw base::InvalidOperationException("second failed"); });
    event.Subscribe([&calls](int value) { calls.push_back("third " + std::to_string(value)); });

    std::vector<std::string> failures;
    // The failure arrives as an exception_ptr, which can only be read by throwing it again and
    // catching it here.
    const auto report = [&failures](std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            failures.push_back(e.what());
        }
    };
    event.InvokeEach(report, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "third 7"}));
    EXPECT_EQ(failures, std::vector<std::string>{"second failed"});

    calls.clear();
    // The same three handlers are still subscribed, so the missing "third 8" shows where the call
    // ended.
    EXPECT_THROW(event.Invoke(8), base::InvalidOperationException);
    EXPECT_EQ(calls, std::vector<std::string>{"first 8"}) << "Invoke still ends at the throwing handler";
}

} // namespace
} // namespace engine
