/*
 * Publishes one message through each of MessageManager's two contexts and expects it in a handler
 * subscribed on the matching process-wide broker, so a context backed by a broker of its own would
 * leave the log short.
 */
#include "vantel/core/events/MessageManager.h"

#include "platform/rx/Disposable.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"
#include "tests/platform/tasks/FrameDriver.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct LevelUp
{
    int level = 0;
};

TEST(MessageManager, Contexts_AreTheProcessWideBrokers)
{
    tasks::testing::FrameDriver frames;
    std::vector<std::string> seen;
    rx::Disposable plain = rx::MessageBroker::Default().Receive<LevelUp>(
        [&](const LevelUp& m) { seen.push_back(std::to_string(m.level)); });
    rx::Disposable awaited =
        rx::AsyncMessageBroker::Default().Subscribe<LevelUp>([&](const LevelUp& m) -> tasks::Task<void> {
            co_await tasks::NextFrame();
            seen.push_back("async " + std::to_string(m.level));
        });

    MessageManager::MessageContext().Publish(LevelUp{2});
    tasks::Task<void> published = MessageManager::AsyncMessageContext().PublishAsync(LevelUp{3});
    // The awaited handler is suspended in NextFrame, so the publishing task and its log entry need
    // one driven frame to finish.
    frames.Step();
    EXPECT_TRUE(published.IsSucceeded());
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "async 3"}));
    plain.Dispose();
    awaited.Dispose();
}

} // namespace
