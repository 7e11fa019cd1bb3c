/*
 * Runs whole scene loads through the loading manager and checks the order of its announcements,
 * the values of its progress bar, the scenes left open and the fade that covers the change.
 * Options are chained on the loader before a load starts and go back to their defaults when it
 * ends. The fixture records progress and status events from static subscriptions, and a gate lets
 * a test hold the extra task open and look at the half-finished load. Additive loads activate the
 * scene before the extra task and then unload the previous one; single loads wait for the task and
 * a full bar.
 */
#include "vantel/core/scenes/LoadingSceneManager.h"

#include "tests/vantel/core/SceneLoadFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "vantel/core/scenes/CameraFade.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace QX::Vantel::testing {
namespace {

using Status = LoadingSceneManager::LoadingStatus;

// Waits for the gate, as a login would.
tasks::Task<void> WaitForGate(tasks::TaskCompletionSource<void> gate)
{
    // The gate is passed by value, but the copy shares its completion with the fixture's gate, so
    // opening or failing that one ends this task.
    co_await gate;
}

class LoadingSceneManagerTest : public SceneLoadTest
{
protected:
    void SetUp() override
    {
        SceneLoadTest::SetUp();
        // These subscriptions are dropped by LoadingSceneManager::Reset, so a test that resets in
        // its body has to subscribe again.
        LoadingSceneManager::UpdateProgress().Subscribe([this](float value) {
            progress.push_back(value);
            journal.push_back("progress " + std::to_string(value));
        });
        LoadingSceneManager::UpdateLoadingSceneStatus().Subscribe([this](Status status) {
            statuses.push_back(status);
            journal.push_back(status == Status::LoadComplete ? "LoadComplete" : "NewSceneLoaded");
        });
    }

    // An extra task that notes its start, keeps its progress receiver and ends when the gate opens.
    LoadingSceneManager::ExtraTask GatedTask()
    {
        return [this](LoadingSceneManager::Progress report) {
            journal.push_back("extra task");
            // Keeping the receiver also serves as the signal that the extra task has started: the
            // tests wait until it is no longer empty.
            receiver = std::move(report);
            return WaitForGate(gate);
        };
    }

    // Runs until the load has activated its scene, ended, and its fade back has finished.
    bool FinishLoad()
    {
        // LoadStarted is also the status before a load begins, so it proves nothing alone. Only
        // together with a recorded NewSceneLoaded does it mean the load has ended. The missing
        // overlay shows that the fade back has finished too.
        return RunUntil([this] {
            return std::find(statuses.begin(), statuses.end(), Status::NewSceneLoaded) != statuses.end() &&
                   Loader().CurrentLoadingStatus() == Status::LoadStarted && !CameraFade::IsFading() &&
                   CameraFade::Instance() == nullptr;
        });
    }

    bool LoggedFailureOf(const std::string& scene) const
    {
        const std::vector<std::string> errors = Messages(engine::LogType::Error);
        return std::any_of(errors.begin(), errors.end(), [&scene](const std::string& message) {
            // Matches the text of the message with the scene name in it, so a change to the
            // wording of the log also has to be made here.
            return message.find("Loading the scene '" + scene + "' failed.") != std::string::npos;
        });
    }

    std::vector<float> progress;
    std::vector<Status> statuses;
    std::vector<std::string> journal;
    tasks::TaskCompletionSource<void> gate;
    LoadingSceneManager::Progress receiver;
};

TEST_F(LoadingSceneManagerTest, DefaultLoad_AddsTheSceneUnloadsThePreviousBehindBlack_AndTheNextLoadAnnouncesAgain)
{
    // Outside the range of an opacity, so a missing unload event fails the comparison below.
    float alphaAtUnload = -1.0f;
    engine::SceneManager::sceneUnloaded().Subscribe(
        [&alphaAtUnload](engine::Scene) { alphaAtUnload = CameraFade::Alpha(); });

    Loader().StarLoadAsync("Level");
    EXPECT_TRUE(statuses.empty()) << "nothing announced before the load has run";
    ASSERT_TRUE(RunUntil([] { return !IsLoaded("Launch"); }));
    // Without smoothing the event is raised only when the target changes, so three values are the
    // whole history of the bar.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 1.0f})) << "each change of the target, unsmoothed";
    EXPECT_EQ(statuses, (std::vector<Status>{Status::LoadComplete, Status::NewSceneLoaded}));
    EXPECT_EQ(ActiveScene(), "Level");
    EXPECT_GE(alphaAtUnload, 1.0f) << "the previous scene goes while the screen is black";
    // The status goes back without an event, which is why the list of announcements still has two
    // entries.
    EXPECT_EQ(Loader().CurrentLoadingStatus(), Status::LoadStarted) << "reset without an announcement";
    EXPECT_EQ(statuses.size(), 2u);
    // The fade back starts on a later frame than the unload, so one step is needed before it can
    // be seen.
    Step();
    EXPECT_TRUE(CameraFade::IsFading()) << "the fade back runs after the load";
    ASSERT_TRUE(FinishLoad());

    // Left in place, the first load's NewSceneLoaded would be counted again in the comparison for
    // the second load.
    statuses.clear();
    Loader().StarLoadAsync("Loading");
    ASSERT_TRUE(RunUntil([] { return !IsLoaded("Level"); }));
    EXPECT_EQ(statuses, (std::vector<Status>{Status::LoadComplete, Status::NewSceneLoaded}));
    EXPECT_EQ(ActiveScene(), "Loading");
    EXPECT_TRUE(Messages(engine::LogType::Error).empty());
}

TEST_F(LoadingSceneManagerTest, Report_MapsContentProgressOntoTheLoadsShareOfTheBar)
{
    struct Case
    {
        const char* name;
        float share;
        std::optional<float> fakePoint;
        std::vector<float> reports;
        std::vector<float> expected;
    };
    // Content progress fills what the extra task's share leaves free. With a share of 0.4, a
    // report of 0.5 gives 0.5 * 0.6 = 0.3. With a fake point of 0.75, reports of 0.5 and 0.75 are
    // dropped, and 0.8 gives 0.8 * 0.6 = 0.48.
    const Case cases[] = {
        {"no share, no fake point", 0.0f, std::nullopt, {0.25f, 0.5f}, {0.25f, 0.5f}},
        {"share 0.4", 0.4f, std::nullopt, {0.5f, 1.0f}, {0.3f, 0.6f}},
        {"fake point 0.75: up to it ignored", 0.4f, 0.75f, {0.5f, 0.75f, 0.8f}, {0.48f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the options of the previous case and also the fixture's subscription. Without the
        // new one below no value would be recorded.
        LoadingSceneManager::Reset();
        progress.clear();
        LoadingSceneManager::UpdateProgress().Subscribe([this](float value) { progress.push_back(value); });
        // A null task is enough here: the share alone decides the scaling, and no load is started.
        Loader().AttachExtraTask(nullptr, c.share);
        if (c.fakePoint) {
            Loader().UseFakeLoading(*c.fakePoint);
        }
        for (const float report : c.reports) {
            Loader().Report(report);
        }
        // Fatal on a wrong count, because the loop below indexes both lists together.
        ASSERT_EQ(progress.size(), c.expected.size());
        for (std::size_t i = 0; i < progress.size(); ++i) {
            EXPECT_FLOAT_EQ(progress[i], c.expected[i]);
        }
    }
}

TEST_F(LoadingSceneManagerTest, ExtraTask_AdditiveRunsAfterActivation_AndOwnsTheTopShareOfTheBar)
{
    Loader().AttachExtraTask(GatedTask(), 0.4f).StarLoadAsync("Level");
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(receiver); }));
    EXPECT_EQ(statuses, (std::vector<Status>{Status::LoadComplete, Status::NewSceneLoaded}))
        << "an additive load is active before its extra task";
    EXPECT_EQ(ActiveScene(), "Level");
    ASSERT_FALSE(progress.empty());
    // The scene load has 0.6 of the bar and ends below 0.9 of that, 0.54. The small allowance is
    // for float rounding.
    EXPECT_LT(progress.back(), 0.9f * 0.6f + 1e-6f) << "the load ends below 0.9 of its share";

    // The task's reports fill the bar above the load's share: 0.6 + report * 0.4, so 0.5 gives
    // 0.8.
    const struct
    {
        float report;
        float target;
    } steps[] = {{0.0f, 0.6f}, {0.5f, 0.8f}, {1.0f, 1.0f}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.report);
        receiver(step.report);
        // No frame is stepped between the report and this check: without smoothing the event is
        // raised inside the call.
        EXPECT_FLOAT_EQ(progress.back(), step.target);
    }
    EXPECT_TRUE(IsLoaded("Launch")) << "nothing is unloaded before the extra task ends";
    gate.SetResult();
    ASSERT_TRUE(FinishLoad());
    EXPECT_FALSE(IsLoaded("Launch"));
}

TEST_F(LoadingSceneManagerTest, SingleMode_ActivatesOnlyAfterTheExtraTaskAndAFullBar_AndUnloadsNothing)
{
    Loader().WithLoadSceneMode(engine::LoadSceneMode::Single).AttachExtraTask(GatedTask(), 0.4f).StarLoadAsync("Level");
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(receiver); }));
    // Unlike an additive load, a single one has only finished loading at this point; activating it
    // would close the scene that is still open.
    EXPECT_EQ(statuses, (std::vector<Status>{Status::LoadComplete}));
    EXPECT_FALSE(IsLoaded("Level")) << "held until the bar is full";
    // Five more frames with the gate closed show that the scene is being held back and is not just
    // late.
    Step(5);
    EXPECT_FALSE(IsLoaded("Level"));

    // Cleared while the load is held, so the journal below contains only what follows the opening
    // of the gate.
    journal.clear();
    gate.SetResult();
    ASSERT_TRUE(FinishLoad());
    // The exact list fixes the order: the bar reaches 1 before the scene is activated, and nothing
    // is reported between or after.
    EXPECT_EQ(journal, (std::vector<std::string>{"progress " + std::to_string(1.0f), "NewSceneLoaded"}));
    EXPECT_EQ(ActiveScene(), "Level");
    EXPECT_TRUE(IsLoaded("Level"));
    EXPECT_TRUE(Messages(engine::LogType::Error).empty()) << "no unload was tried";
}

TEST_F(LoadingSceneManagerTest, Smoothing_MovesAtAConstantScaledSpeed_StandsStillAtTimeScaleZero_AndEndsWithTheLoad)
{
    engine::Time::SetTimeScale(0.0f);
    Loader().WithLerpProgress(0.5f).UseFakeLoading(0.5f).StarLoadAsync("Level");
    // Smoothing raises the event on every frame, even when the value stands still. At time scale 0
    // that makes ten zeros for ten frames.
    Step(10);
    ASSERT_EQ(progress.size(), 10u) << "raised every frame, changed or not";
    EXPECT_TRUE(std::all_of(progress.begin(), progress.end(), [](float value) { return value == 0.0f; }));
    EXPECT_TRUE(statuses.empty()) << "the fake stage waits for the bar";

    engine::Time::SetTimeScale(1.0f);
    std::size_t fakeReachedAt = 0;
    std::size_t loadCompleteAt = 0;
    // Both handlers store the length of the progress list as a time mark, so the two marks can be
    // compared. Ten values are already recorded, so 0 can stand for not reached.
    LoadingSceneManager::UpdateLoadingSceneStatus().Subscribe([this, &loadCompleteAt](Status status) {
        if (status == Status::LoadComplete) {
            loadCompleteAt = progress.size();
        }
    });
    LoadingSceneManager::UpdateProgress().Subscribe([this, &fakeReachedAt](float value) {
        // An exact comparison works because the bar stops on the fake point: the load may not go
        // on until the bar has caught up with it.
        if (fakeReachedAt == 0 && value == 0.5f) {
            fakeReachedAt = progress.size();
        }
    });
    ASSERT_TRUE(FinishLoad());
    // The largest allowed rise per frame is speed times frame time: 0.5 * 0.125 = 0.0625, so the
    // bar needs at least eight frames to reach the fake point.
    const float maxStep = 0.5f * static_cast<float>(kDt);
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GE(progress[i], progress[i - 1]);
        EXPECT_LE(progress[i] - progress[i - 1], maxStep + 1e-6f);
    }
    EXPECT_EQ(progress.back(), 1.0f);
    ASSERT_NE(fakeReachedAt, 0u);
    EXPECT_LT(fakeReachedAt, loadCompleteAt) << "the fake point is reached before the scene loads";

    const std::size_t raised = progress.size();
    // Smoothing would raise a value on each of these frames if it were still running, so an
    // unchanged count proves it has stopped.
    Step(5);
    EXPECT_EQ(progress.size(), raised) << "the per-frame smoothing ended with the load";
}

TEST_F(LoadingSceneManagerTest, LoadingScreen_ShownBetweenFades_ThenTheSceneIsAddedAndTheLoadingScreenUnloaded)
{
    std::vector<std::string> loaded;
    engine::SceneManager::sceneLoaded().Subscribe(
        [&loaded](engine::Scene scene, engine::LoadSceneMode) { loaded.push_back(scene.name()); });
    bool fadingWithoutOverlay = false;

    Loader().WithLoadingScreenScene("Loading").StarLoadAsync("Level");
    // With a loading screen the fade starts within the call itself, before any frame has run and
    // while the old scene is still open.
    EXPECT_TRUE(CameraFade::IsFading()) << "first the screen turns black";
    EXPECT_TRUE(IsLoaded("Launch"));
    ASSERT_TRUE(RunUntil([&fadingWithoutOverlay] {
        // The flag is gathered inside the wait condition because the state lasts only a short
        // while. Once seen it stays set.
        fadingWithoutOverlay = fadingWithoutOverlay || (CameraFade::IsFading() && CameraFade::Instance() == nullptr);
        // At the start the status is already LoadStarted and the loading screen is not yet open;
        // the fade in progress is what keeps the wait from ending at once.
        return Loader().CurrentLoadingStatus() == Status::LoadStarted && !IsLoaded("Loading") &&
               !CameraFade::IsFading() && CameraFade::Instance() == nullptr;
    }));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Loading", "Level"}));
    // The loading screen takes the place of the open scenes, so the final unload concerns the
    // loading screen and not Launch.
    EXPECT_FALSE(IsLoaded("Launch")) << "the loading screen replaced the open scenes";
    EXPECT_EQ(ActiveScene(), "Level");
    EXPECT_TRUE(fadingWithoutOverlay) << "the short fade after the loading screen draws nothing";
    EXPECT_EQ(statuses, (std::vector<Status>{Status::LoadComplete, Status::NewSceneLoaded}));
    EXPECT_TRUE(Messages(engine::LogType::Error).empty());
}

TEST_F(LoadingSceneManagerTest, ContentScene_KeyUpToItsFirstDotNamesTheActiveScene)
{
    const std::string scene = R"({"format": 1, "kind": "scene", "roots": [{"name": "Board"}]})";
    PutContent({{"Level02.v1.scene", scene}});
    // The key has two dots. Cutting at the first gives Level02, the name the scene must have to be
    // found and made active; cutting at the last would give Level02.v1.
    Loader().UseAddressables().UseFakeLoading(0.5f).StarLoadAsync("Level02.v1.scene");
    ASSERT_TRUE(FinishLoad());
    EXPECT_EQ(ActiveScene(), "Level02");
    EXPECT_FALSE(IsLoaded("Launch"));
    EXPECT_EQ(statuses, (std::vector<Status>{Status::LoadComplete, Status::NewSceneLoaded}));
    ASSERT_GE(progress.size(), 3u);
    // No extra task is attached, so neither value is scaled down by a share.
    EXPECT_FLOAT_EQ(progress[0], 0.5f) << "the fake point first";
    EXPECT_FLOAT_EQ(progress[1], 0.6f) << "then content progress past the fake point";
    EXPECT_TRUE(Messages(engine::LogType::Error).empty());
}

TEST_F(LoadingSceneManagerTest, FailedLoad_EndsSmoothingResetsOptionsFadesBackAndLogs_KeepingTheScenesLoadedSoFar)
{
    struct Case
    {
        const char* name;
        std::string scene;
        bool failExtraTask;
        bool unloadPreviousMeanwhile;
        std::vector<Status> statuses;
        std::vector<std::string> loadedAfter;
    };
    // A failure leaves the scenes as they were at that moment. An unknown scene never gets to an
    // announcement. A failing extra task comes after activation, so both scenes stay open. In the
    // last case the load fails at its own unload of the previous scene.
    const Case cases[] = {
        {"unknown scene", "Nowhere", false, false, {}, {"Launch"}},
        {"extra task fails", "Level", true, false, {Status::LoadComplete, Status::NewSceneLoaded}, {"Launch", "Level"}},
        {"previous scene already gone",
         "Level",
         false,
         true,
         {Status::LoadComplete, Status::NewSceneLoaded},
         {"Level"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case can end with Level open, so each one starts by replacing whatever is loaded with
        // Launch.
        engine::SceneManager::LoadScene("Launch");
        LoadingSceneManager::Reset();
        CameraFade::Reset();
        logs.clear();
        statuses.clear();
        progress.clear();
        // A receiver left from the previous case would end the wait below before the new extra
        // task had started.
        receiver = nullptr;
        // The previous gate may already be completed or failed, and a new task waiting on it would
        // end immediately.
        gate = tasks::TaskCompletionSource<void>();
        LoadingSceneManager::UpdateProgress().Subscribe([this](float value) { progress.push_back(value); });
        LoadingSceneManager::UpdateLoadingSceneStatus().Subscribe(
            [this](Status status) { statuses.push_back(status); });

        // Smoothing and a share are both set away from their defaults, so the final check can tell
        // whether the failed load put them back.
        Loader().WithLerpProgress(1.0f).AttachExtraTask(GatedTask(), 0.2f).StarLoadAsync(c.scene);
        // The unknown scene fails before its extra task is started, so waiting for the receiver
        // would run to the limit.
        if (c.scene == "Level") {
            ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(receiver); }));
            if (c.unloadPreviousMeanwhile) {
                // The load is waiting on the gate here, so the previous scene disappears before
                // the load gets to its own unload.
                engine::SceneManager::UnloadSceneAsync("Launch");
                ASSERT_TRUE(RunUntil([] { return !IsLoaded("Launch"); }));
            }
            if (c.failExtraTask) {
                gate.SetException(std::make_exception_ptr(base::InvalidOperationException("login failed")));
            } else {
                gate.SetResult();
            }
        }
        ASSERT_TRUE(RunUntil([this, &c] { return LoggedFailureOf(c.scene); }));
        EXPECT_EQ(statuses, c.statuses);
        EXPECT_EQ(Loader().CurrentLoadingStatus(), Status::LoadStarted);
        for (const char* scene : {"Launch", "Level"}) {
            const bool expected = std::find(c.loadedAfter.begin(), c.loadedAfter.end(), scene) != c.loadedAfter.end();
            EXPECT_EQ(IsLoaded(scene), expected) << scene;
        }
        const std::size_t raised = progress.size();
        // The count of progress events is taken before the fade back and compared after it, so
        // smoothing that went on behind the fade would show.
        ASSERT_TRUE(RunUntil([] { return !CameraFade::IsFading(); }));
        Step(3);
        EXPECT_EQ(progress.size(), raised) << "the per-frame smoothing ended";
        EXPECT_EQ(CameraFade::Instance(), nullptr) << "no black overlay is left";

        progress.clear();
        Loader().Report(0.5f);
        // A share of 0.2 left over would give 0.5 * 0.8 = 0.4, and smoothing left on would not
        // raise the full value at once. An unchanged 0.5 rules out both.
        EXPECT_EQ(progress, (std::vector<float>{0.5f})) << "options back at their defaults";
    }
}

} // namespace
} // namespace QX::Vantel::testing
