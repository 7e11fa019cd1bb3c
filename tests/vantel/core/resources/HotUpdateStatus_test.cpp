// The content-update check as an application status: the statuses and events it raises, the stricter
// ends of its failures, the catalog updates it applies, and its entry through the status manager.

#include "vantel/core/resources/HotUpdateStatus.h"

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/vantel/core/UpdateCheckFixture.h"
#include "vantel/core/ApplicationStatusManager.h"
#include "vantel/core/resources/UpdatePrompt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace QX::Vantel::testing {
namespace {

using Reply = support::LocalHttpServer::Reply;

// Runs the status against a scripted prompt and a local server. The events are written to log in
// the order they are raised, so a test compares one list and checks order and count together.
class HotUpdateStatusTest : public UpdateCheckTest
{
protected:
    void TearDown() override
    {
        // The manager is static state. Resetting it before the base teardown keeps a status made
        // in one test from reaching the next.
        ApplicationStatusManager::Reset();
        UpdateCheckTest::TearDown();
    }

    // A new status whose events are written to log; progress reports in a row count once.
    std::unique_ptr<HotUpdateStatus> MakeStatus()
    {
        auto status = std::make_unique<HotUpdateStatus>();
        Watch(*status);
        return status;
    }
    void Watch(HotUpdateStatus& status)
    {
        // The handlers capture this fixture, so a watched status must not raise events after the
        // fixture is gone. Watch has to be called before the status is entered, because the first
        // event is raised during entry.
        status.OnUpdateStatusChanged.Subscribe([this](UpdateStatus value) { NoteStatus(value); });
        status.OnUpdateComleted.Subscribe([this] { log.emplace_back("completed"); });
        status.OnDownloadProgressChanged.Subscribe([this](float) {
            // How many reports arrive depends on timing, so a run of them is logged as one entry:
            // three reports and an end give "progress", "completed". A report after another event
            // would be logged again.
            if (log.empty() || log.back() != "progress") {
                log.emplace_back("progress");
            }
        });
    }

    // Steps frames of dt until done holds, at most maxFrames; each lets a millisecond of wall-clock time pass
    // for the local server's replies.
    static void StepUntil(const std::function<bool()>& done, double dt = 0.01, int maxFrames = 2000)
    {
        // done is tested before each step, so no frame runs if it already holds. Running out of
        // frames is not reported here; the caller has to check the outcome itself.
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            engine::Loop::Step(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    static void StepUntilResult(const HotUpdateStatus& status)
    {
        // Relies on the order of the enum: the end results, logged below as 3 to 6, are greater
        // than Updating, and the states of a running check are not.
        StepUntil([&] { return status.UpdateStatus() > UpdateStatus::Updating; });
        // A fatal assertion leaves only this helper, not the test that called it, so the caller's
        // next lines still run.
        ASSERT_GT(status.UpdateStatus(), UpdateStatus::Updating) << "no result";
    }
};

TEST_F(HotUpdateStatusTest, Enter_NothingToAsk_EndsWithTheResultTwoFramesLater)
{
    struct Case
    {
        const char* name;
        bool enabled;
        UpdateStatus result;
        std::vector<std::string> log;
    };
    // In both logs "completed" stands before the final status: the completion event is raised
    // first, then the status change. Switched off, the check never reports status 1, because it
    // skips without checking.
    const Case cases[] = {
        {"switched off", false, UpdateStatus::Skip, {"completed", "status 4"}},
        {"all local", true, UpdateStatus::NoUpdate, {"status 1", "completed", "status 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Clears the content system left by the previous case. The switched-off case also needs
        // this for its final check that nothing was initialized.
        Content().Reset();
        if (c.enabled) {
            EnableCheck();
            PutContent({{"a.txt", "A"}});
        }
        std::unique_ptr<HotUpdateStatus> status = MakeStatus();
        status->OnEnterStatus({});
        EXPECT_EQ(log, c.enabled ? std::vector<std::string>{"status 1"} : std::vector<std::string>{})
            << "the check runs as the status is entered";
        // The result takes exactly two frames. After the first, the status may still be at its
        // initial value or at Checking, which is why the comparison is less-or-equal.
        engine::Loop::Step(0.01);
        EXPECT_LE(status->UpdateStatus(), UpdateStatus::Checking) << "no result one frame later";
        engine::Loop::Step(0.01);
        EXPECT_EQ(status->UpdateStatus(), c.result);
        EXPECT_EQ(log, c.log);
        EXPECT_TRUE(questions.empty()) << "no question asked";
        if (!c.enabled) {
            EXPECT_FALSE(Content().IsInitialized()) << "switched off, nothing is started";
        }
    }
}

TEST_F(HotUpdateStatusTest, Enter_StartOrCatalogCheckFails_EndsInUpdateFail)
{
    struct Case
    {
        const char* name;
        bool contentStarts;
        std::vector<std::string> log;
    };
    // The two failures differ in how far the check gets. If content cannot start, status 1 is
    // never raised; a refused catalog fails after it. Both end with "completed" and then status 3.
    const Case cases[] = {
        {"content cannot start", false, {"completed", "status 3"}},
        {"catalog check refused", true, {"status 1", "completed", "status 3"}},
    };
    EnableCheck();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Content().Reset();
        // The path lies beside the content root, and the test writes no file there, so starting
        // the content system from it fails.
        const std::string absent = (contentRoot().parent_path() / "absent.json").string();
        if (c.contentStarts) {
            PutRemoteContent({{"a.txt", "A"}}, server.Url("/catalog.json"), server.Url("/files"));
            server.Route("GET", "/catalog.json", Reply{404, "", "text/plain"});
        } else {
            setenv("BINGO_CONTENT_CATALOG", absent.c_str(), 1);
        }
        std::unique_ptr<HotUpdateStatus> status = MakeStatus();
        status->OnEnterStatus({});
        StepUntilResult(*status);
        // The environment belongs to the whole process, so the variable must go before the next
        // case. This line runs even when no result came, since the assertion in StepUntilResult
        // leaves only that helper.
        unsetenv("BINGO_CONTENT_CATALOG");
        EXPECT_EQ(status->UpdateStatus(), UpdateStatus::UpdateFail);
        EXPECT_EQ(log, c.log);
        EXPECT_TRUE(questions.empty());
    }
}

TEST_F(HotUpdateStatusTest, Enter_CatalogNeverAnswers_FailsAfterFiveSecondsOfFrameTime)
{
    EnableCheck();
    PutRemoteContent({{"a.txt", "A"}}, server.Url("/catalog.json"), server.Url("/files"));
    Reply silent{200, "{}", "application/json"};
    // The delay is real time, while the loops below step frames without sleeping. The reply is
    // therefore still outstanding when 5.5 s of frame time have passed, and only the timeout can
    // end the check.
    silent.delay = std::chrono::milliseconds(10000);
    server.Route("GET", "/catalog.json", silent);
    std::unique_ptr<HotUpdateStatus> status = MakeStatus();
    status->OnEnterStatus({});
    for (int frame = 0; frame < 45; ++frame) { // 4.5 s
        engine::Loop::Step(0.1);
    }
    EXPECT_EQ(status->UpdateStatus(), UpdateStatus::Checking) << "still waiting before five seconds";
    // Ten more frames bring the total to 5.5 s. Testing at 4.5 s and 5.5 s leaves half a second on
    // each side of the limit, so rounding in the summed frame times does not matter.
    for (int frame = 0; frame < 10; ++frame) {
        engine::Loop::Step(0.1);
    }
    EXPECT_EQ(status->UpdateStatus(), UpdateStatus::UpdateFail);
    EXPECT_EQ(log, (std::vector<std::string>{"status 1", "completed", "status 3"}));
}

TEST_F(HotUpdateStatusTest, Enter_SomethingToDownload_AsksAndFollowsTheAnswer)
{
    struct Case
    {
        const char* name;
        bool catalogUpdate;
        int32_t answer;
        bool served;
        UpdateStatus result;
        std::vector<std::string> log;
    };
    // Without a catalog update the log goes from status 1 straight to the end result; only the
    // last case passes through status 2. A refused download ends as Skip with no progress, and a
    // failed one still reports progress first.
    const Case cases[] = {
        {"YES",
         false,
         UpdatePrompt::kDownloadAnswer,
         true,
         UpdateStatus::UpdateSuccess,
         {"status 1", "progress", "completed", "status 6"}},
        {"NO", false, -1, true, UpdateStatus::Skip, {"status 1", "completed", "status 4"}},
        {"download fails",
         false,
         UpdatePrompt::kDownloadAnswer,
         false,
         UpdateStatus::UpdateFail,
         {"status 1", "progress", "completed", "status 3"}},
        {"catalog update, YES",
         true,
         UpdatePrompt::kDownloadAnswer,
         true,
         UpdateStatus::UpdateSuccess,
         {"status 1", "status 2", "progress", "completed", "status 6"}},
    };
    // The size in the question is formatted text. A fixed culture keeps the decimal point, where
    // another could write 1,500M and break the comparison.
    const base::CultureScope english(base::Culture::EnUS());
    EnableCheck();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        questions.clear();
        // A completion source can be completed only once, so each case needs a new one before its
        // status is entered.
        answer = tasks::TaskCompletionSource<int32_t>();
        Content().Reset();
        // 1572864 bytes divided by 1048576 is 1.5, which the question shows as 1.500M. The last
        // argument is the inverse of catalogUpdate.
        PutUpdatableContent(server, std::string(1572864, 'b'), c.served, !c.catalogUpdate);
        std::unique_ptr<HotUpdateStatus> status = MakeStatus();
        status->OnEnterStatus({});
        // The answer is held back until the question has been asked, so the check really waits at
        // the prompt.
        StepUntil([&] { return !questions.empty(); });
        ASSERT_EQ(questions, std::vector<std::string>{"检查到1.500M资源更新|下载|YES|NO"});
        answer.SetResult(c.answer);
        StepUntilResult(*status);
        EXPECT_EQ(status->UpdateStatus(), c.result);
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(HotUpdateStatusTest, PromptFails_EndsTheCheckAsAnUnobservedFailure)
{
    RestartEngine();
    EnableCheck();
    PutUpdatableContent(server, "bb", true);
    // The failure is set before the status is entered, so the prompt's task has already failed
    // when the check awaits it.
    answer.SetException(std::make_exception_ptr(base::InvalidOperationException("no dialog")));
    std::unique_ptr<HotUpdateStatus> status = MakeStatus();
    status->OnEnterStatus({});
    StepUntil([&] { return !questions.empty(); });
    // A few more frames let the failure travel from the prompt through the check to the handler.
    for (int frame = 0; frame < 5; ++frame) {
        engine::Loop::Step(0.01);
    }
    // A failing prompt is not turned into UpdateFail: the check stops where it was, and the
    // failure shows up only in the engine's log.
    EXPECT_EQ(status->UpdateStatus(), UpdateStatus::Checking) << "no result";
    bool reported = false;
    for (const auto& entry : logs) {
        reported = reported || entry.message.find("no dialog") != std::string::npos;
    }
    EXPECT_TRUE(reported) << "the failure reaches the unobserved-failure handler";
}

TEST_F(HotUpdateStatusTest, StatusGoneWhileAsking_RaisesNothingAfterwards)
{
    EnableCheck();
    PutUpdatableContent(server, "bb", true);
    std::unique_ptr<HotUpdateStatus> status = MakeStatus();
    status->OnEnterStatus({});
    StepUntil([&] { return !questions.empty(); });
    ASSERT_EQ(questions.size(), 1u);
    // The status is destroyed while its check is suspended at the question. The log is then
    // cleared of the events raised so far, so any entry left at the end was raised after
    // destruction.
    status.reset();
    log.clear();
    answer.SetResult(UpdatePrompt::kDownloadAnswer);
    for (int frame = 0; frame < 20; ++frame) {
        engine::Loop::Step(0.01);
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(HotUpdateStatusTest, StatusManager_MakesItByItsRegisteredTypeAndEntersIt)
{
    // The lookup uses the registered name as a string, so renaming the type's registration makes
    // this test fail although the code still compiles.
    const engine::TypeInfo* type = engine::TypeRegistry::Main().Find("QX.Vantel.HotUpdateStatus");
    ASSERT_NE(type, nullptr);
    ApplicationStatusManager& manager = *ApplicationStatusManager::Get();
    auto* status = dynamic_cast<HotUpdateStatus*>(manager.CreateStatus(*type));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(manager.GetStatus<HotUpdateStatus>(), status);
    Watch(*status);
    manager.EnterStatus(status, true, {std::string("unused")});
    engine::Loop::Step(0.01);
    engine::Loop::Step(0.01);
    // The check was not enabled in this test, so entry through the manager takes the same
    // two-frame path to Skip as the direct entry with the check switched off.
    EXPECT_EQ(status->UpdateStatus(), UpdateStatus::Skip);
    EXPECT_EQ(log, (std::vector<std::string>{"completed", "status 4"}));
}

} // namespace
} // namespace QX::Vantel::testing
