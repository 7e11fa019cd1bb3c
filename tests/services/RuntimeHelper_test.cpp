/*
 * Checks how actions handed to RuntimeHelper::RunOnMainThread() wait in a queue and are run later
 * by the frame loop. The queueing tests give it lambdas that record into local vectors, advance
 * frames with Step() and compare what ran and in which order. Init() creates the dispatcher, and
 * actions queued before it are kept until then. The lambdas capture those locals by reference, so
 * a test has to step until its queue is empty before it returns.
 */
#include "services/RuntimeHelper.h"

#include "ServicesFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"

#include <mutex>
#include <stdexcept>
#include <thread>

namespace Harbinet::testing {
namespace {

class RuntimeHelperTest : public ServicesTest
{
};

TEST_F(RuntimeHelperTest, Init_MakesOneDispatcherOnItsOwnObject)
{
    EXPECT_FALSE(RuntimeHelper::Instance());
    RuntimeHelper::Init();
    const engine::Ref<RuntimeHelper> made = RuntimeHelper::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->gameObject()->name(), "HB_RuntimeHelper");
    RuntimeHelper::Init();
    EXPECT_EQ(RuntimeHelper::Instance().get(), made.get());
}

TEST_F(RuntimeHelperTest, RunOnMainThread_WithoutAnAction_IsAnArgumentError)
{
    try {
        RuntimeHelper::RunOnMainThread({});
        ADD_FAILURE() << "no exception";
    } catch (const base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "action");
    }
}

TEST_F(RuntimeHelperTest, Actions_RunInTheNextFrame_EachOnItsOwn_AndOnesQueuedMeanwhileInTheFrameAfter)
{
    std::vector<std::string> ran;
    RuntimeHelper::RunOnMainThread([&] { ran.push_back("before the dispatcher"); });
    Step();
    EXPECT_TRUE(ran.empty()) << "kept until the dispatcher exists";
    RuntimeHelper::Init();
    RuntimeHelper::RunOnMainThread([&] {
        ran.push_back("first");
        RuntimeHelper::RunOnMainThread([&] { ran.push_back("queued by an action"); });
    });
    RuntimeHelper::RunOnMainThread([&] {
        // Recorded before the throw, so the list shows that this action ran, and the entry after
        // it shows that its exception was logged without dropping the rest of the batch.
        ran.push_back("failing");
        throw std::runtime_error("action failed");
    });
    RuntimeHelper::RunOnMainThread([&] { ran.push_back("after the failure"); });
    EXPECT_TRUE(ran.empty()) << "never inside the call";
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"before the dispatcher", "first", "failing", "after the failure"}));
    const std::vector<std::string> exceptions = Logged(engine::LogType::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("action failed"), std::string::npos);
    Step();
    EXPECT_EQ(ran.back(), "queued by an action");
    Step();
    EXPECT_EQ(ran.size(), 5u) << "each action runs once";
}

TEST_F(RuntimeHelperTest, ActionsFromSeveralThreads_RunOnTheMainThread_InTheOrderTheyWereQueued)
{
    RuntimeHelper::Init();
    constexpr int kThreads = 4;
    constexpr int kPerThread = 250;
    std::mutex orderMutex;
    std::vector<int> queuedOrder;
    std::vector<int> ranOrder;
    const std::thread::id mainThread = std::this_thread::get_id();
    // This flag and ranOrder have no lock: the actions that write them are expected to run inside
    // Step(), on the thread that reads them at the end.
    bool allOnMain = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                const int id = t * kPerThread + i;
                // The order of the queue's lock is what decides, so record it under a lock taken around it.
                std::lock_guard lock(orderMutex);
                queuedOrder.push_back(id);
                RuntimeHelper::RunOnMainThread([&, id] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    ranOrder.push_back(id);
                });
            }
        });
    }
    // Frames run while the threads queue, so batches are drained beside the writers.
    const auto queued = [&] {
        std::lock_guard lock(orderMutex);
        return queuedOrder.size();
    };
    // A writer holds orderMutex until its action is queued, so seeing a count of 1000 here means
    // that the last action is in the queue too.
    while (queued() < static_cast<std::size_t>(kThreads * kPerThread)) {
        Step();
    }
    for (std::thread& th : threads) {
        th.join();
    }
    // One more frame for actions queued after the last batch was taken.
    Step();
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(ranOrder, queuedOrder);
}

} // namespace
} // namespace Harbinet::testing
