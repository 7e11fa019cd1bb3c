// The resource manager's content-update check at its initialisation: the statuses and events it raises,
// the question it asks before a download, and what each answer and failure leads to.

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/content/Resources.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/vantel/core/UpdateCheckFixture.h"
#include "vantel/core/config/ResourceConfig.h"
#include "vantel/core/resources/ResourceManager.h"
#include "vantel/core/resources/UpdatePrompt.h"
#include "vantel/core/resources/UpdateStatusKeeper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace QX::Vantel::testing {
namespace {

// Records events in the order they arrive, as text entries in the inherited log, so that a test
// can compare a whole run with one expected list. The tests add their own "initialised" entry to
// show which events came before the end of InitAsync and which came after.
class ContentUpdateCheckTest : public UpdateCheckTest
{
protected:
    void SetUp() override
    {
        UpdateCheckTest::SetUp();
        ResourceManager::OnUpdateStatusChanged().Subscribe([this](UpdateStatus status) { NoteStatus(status); });
        ResourceManager::OnUpdateComleted().Subscribe([this] { log.emplace_back("completed"); });
        ResourceManager::OnDownloadProgressChanged().Subscribe([this](float) { ++progressReports; });
    }
    void TearDown() override
    {
        // These events are static and outlive the fixture, while the handlers capture it. Without
        // clearing them, a later test would call into a destroyed object.
        ResourceManager::OnUpdateStatusChanged().Clear();
        ResourceManager::OnUpdateComleted().Clear();
        ResourceManager::OnDownloadProgressChanged().Clear();
        UpdateCheckTest::TearDown();
    }

    // Runs the check until its initialisation ends, then two more frames for the result.
    void RunCheck(ResourceManager& manager)
    {
        tasks::Task<void> init = manager.InitAsync();
        Drive(init);
        ASSERT_TRUE(init.IsSucceeded()) << "initialisation failed";
        log.emplace_back("initialised");
        engine::Loop::Step(0.01);
        engine::Loop::Step(0.01);
    }

    // Counted apart from the log, because the number of reports depends on how the download
    // proceeds and would upset the exact comparison.
    int progressReports = 0;
};

TEST_F(ContentUpdateCheckTest, NothingToAsk_EndsWithTheResultTwoFramesLater)
{
    struct Case
    {
        const char* name;
        bool enabled;
        UpdateStatus result;
        std::vector<std::string> log;
    };
    // The result follows the initialisation, and the completion event comes before the status that
    // names the result. Status 4 is Skip and 5 is NoUpdate; with the check switched off, Checking
    // (status 1) is not raised.
    const Case cases[] = {
        {"switched off", false, UpdateStatus::Skip, {"initialised", "completed", "status 4"}},
        {"all local", true, UpdateStatus::NoUpdate, {"status 1", "initialised", "completed", "status 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        if (c.enabled) {
            EnableCheck();
        }
        PutContent({{"a.txt", "A"}});
        ResourceManager manager;
        tasks::Task<void> init = manager.InitAsync();
        Drive(init);
        ASSERT_TRUE(init.IsSucceeded());
        log.emplace_back("initialised");
        // The two frames are stepped one at a time to pin the delay: after the first the manager
        // still shows its earlier status, and only the second brings the result.
        engine::Loop::Step(0.01);
        EXPECT_EQ(manager.UpdateStatus(), c.enabled ? UpdateStatus::Checking : UpdateStatus::None)
            << "no result one frame later";
        engine::Loop::Step(0.01);
        EXPECT_EQ(manager.UpdateStatus(), c.result);
        EXPECT_EQ(log, c.log);
        EXPECT_TRUE(questions.empty()) << "no question asked";
        ResourceManager::Reset();
        Content().Reset();
    }
}

TEST_F(ContentUpdateCheckTest, SomethingToDownload_AsksAndFollowsTheAnswer)
{
    struct Case
    {
        const char* name;
        int32_t answer;
        bool served;
        UpdateStatus result;
        std::vector<std::string> log;
    };
    // Only a YES raises status 2. Declining ends in Skip, and a failed download ends in
    // UpdateFail, yet in both the initialisation itself succeeds.
    const Case cases[] = {
        {"YES",
         UpdatePrompt::kDownloadAnswer,
         true,
         UpdateStatus::UpdateSuccess,
         {"status 1", "status 2", "initialised", "completed", "status 6"}},
        {"NO", -1, true, UpdateStatus::Skip, {"status 1", "initialised", "completed", "status 4"}},
        {"download fails",
         UpdatePrompt::kDownloadAnswer,
         false,
         UpdateStatus::UpdateFail,
         {"status 1", "status 2", "initialised", "completed", "status 3"}},
    };
    // The question contains a formatted number, so the culture is fixed for the whole loop; under
    // a German culture the same size would read 1,500M.
    const base::CultureScope english(base::Culture::EnUS());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        questions.clear();
        progressReports = 0;
        // A completion source can be completed only once, so each case needs a new one, in place
        // before the manager asks its question.
        answer = tasks::TaskCompletionSource<int32_t>();
        ResourceManager::Reset();
        EnableCheck();
        // 1572864 bytes are 1.5 times 1024 times 1024, which gives the 1.500M expected in the
        // question.
        PutUpdatableContent(server, std::string(1572864, 'b'), c.served);
        ResourceManager manager;
        tasks::Task<void> init = manager.InitAsync();
        // The initialisation cannot finish before it is answered, so the loop runs until a
        // question appears instead of driving the task to its end. The short sleep gives the local
        // server real time to reply, and the limit of 1000 frames keeps a missing question from
        // hanging the test.
        for (int frame = 0; frame < 1000 && questions.empty(); ++frame) {
            engine::Loop::Step(0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(questions, std::vector<std::string>{"检查到1.500M资源更新|下载|YES|NO"});
        // One more frame without an answer shows that the task is really waiting, not merely late.
        engine::Loop::Step(0.01);
        EXPECT_FALSE(init.IsCompleted()) << "the initialisation waits for the answer";
        answer.SetResult(c.answer);
        Drive(init);
        ASSERT_TRUE(init.IsSucceeded());
        log.emplace_back("initialised");
        engine::Loop::Step(0.01);
        engine::Loop::Step(0.01);
        EXPECT_EQ(manager.UpdateStatus(), c.result);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(progressReports > 0, c.answer == UpdatePrompt::kDownloadAnswer) << "progress only while downloading";
        ResourceManager::Reset();
        Content().Reset();
    }
}

TEST_F(ContentUpdateCheckTest, PromptFailure_FailsTheInitialisation)
{
    EnableCheck();
    // Two bytes are enough to make a download necessary; with nothing to fetch, the prompt would
    // not be reached.
    PutUpdatableContent(server, "bb", true);
    // The failure is set before the start, so the prompt's answer has already failed when the
    // manager awaits it.
    answer.SetException(std::make_exception_ptr(base::InvalidOperationException("no dialog")));
    ResourceManager manager;
    tasks::Task<void> init = manager.InitAsync();
    Drive(init);
    // An exception from the prompt reaches the caller of InitAsync and leaves the manager
    // uninitialised, unlike a failed download, which becomes a status.
    EXPECT_TRUE(init.IsFaulted());
    EXPECT_FALSE(manager.IsInited());
}

TEST_F(ContentUpdateCheckTest, Message_GivesMegabytesToThreeDecimalsInTheCurrentCulture)
{
    struct Case
    {
        int64_t bytes;
        const base::Culture& culture;
        const char* message;
    };
    // The size is divided by 1048576, and the culture picks the decimal separator. One byte is
    // about 0.00000095 and rounds to 0.000, so a shown size of zero does not mean that there is
    // nothing to download.
    const Case cases[] = {
        {1572864, base::Culture::EnUS(), "检查到1.500M资源更新"},
        {1572864, base::Culture::DeDE(), "检查到1,500M资源更新"},
        {1, base::Culture::EnUS(), "检查到0.000M资源更新"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const base::CultureScope scope(c.culture);
        EXPECT_EQ(UpdatePrompt::Message(c.bytes), c.message);
    }
}

TEST_F(ContentUpdateCheckTest, SameResultTwice_RaisesItsEventsOnce)
{
    // Local events stand apart from the static ones the fixture listens to, so the log receives
    // only what this keeper raises. They are declared before the keeper and therefore outlive it.
    base::Event<UpdateStatus> changed;
    base::Event<> completed;
    changed.Subscribe([this](UpdateStatus status) { NoteStatus(status); });
    completed.Subscribe([this] { log.emplace_back("completed"); });
    UpdateStatusKeeper keeper(changed, completed);
    keeper.SetUpdateResult(UpdateStatus::Updating); // not a result: ignored
    keeper.SetUpdateResult(UpdateStatus::NoUpdate);
    keeper.SetUpdateResult(UpdateStatus::NoUpdate);
    engine::Loop::Step(0.01);
    EXPECT_TRUE(log.empty());
    // The result is raised in the second frame. The third gives a duplicate from the repeated call
    // time to show up, so the exact list proves that there was none.
    engine::Loop::Step(0.01);
    engine::Loop::Step(0.01);
    EXPECT_EQ(log, (std::vector<std::string>{"completed", "status 5"}));
}

} // namespace
} // namespace QX::Vantel::testing
