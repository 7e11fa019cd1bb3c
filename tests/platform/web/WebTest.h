#pragma once
// A clean engine and a local HTTP server for each web test. Frames are stepped with a virtual clock while
// requests travel over real loopback sockets, so waiting for a request steps frames until it is done,
// bounded both by a frame count and by wall-clock time.

#include "platform/engine/Debug.h"
#include "platform/engine/Loop.h"
#include "platform/tasks/UnobservedHandler.h"
#include "platform/web/TransferPump.h"
#include "platform/web/WebRequest.h"
#include "tests/support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

namespace web::testing {

class WebTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Loop::Reset();
        engine::Debug::SetConsoleEnabled(false);
        tasks::SetUnobservedHandler([this](std::exception_ptr failure) { unobserved.push_back(failure); });
    }

    void TearDown() override
    {
        server.Stop();
        engine::Loop::Reset();
        tasks::SetUnobservedHandler({});
        engine::Debug::SetConsoleEnabled(true);
        EXPECT_EQ(TransferPump::Instance().ActiveCount(), 0u) << "a transfer outlived its test";
        EXPECT_TRUE(unobserved.empty()) << "a task failed without anyone looking";
    }

    // Steps frames of 1/60 s until `done` holds; false when neither 20000 frames nor `limit` sufficed.
    static bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (int frame = 0; frame < 20000; ++frame) {
            if (done()) {
                return true;
            }
            engine::Loop::Step(1.0 / 60.0);
            if (std::chrono::steady_clock::now() > deadline) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }

    // Sends `request` and steps frames until it is done; false when it did not finish in time.
    static bool Run(WebRequest& request, std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        tasks::Task<void> sent = request.SendWebRequest();
        return StepUntil([&] { return sent.IsCompleted(); }, limit) && request.isDone();
    }

    support::LocalHttpServer server;
    std::vector<std::exception_ptr> unobserved;
};

} // namespace web::testing
