#pragma once
// The chainable scene loader. Options are set by chained calls on the one instance and hold until the end
// of the next load, which StarLoadAsync starts without anything to await; listeners follow it through
// two static events. A load runs: (with a loading-screen scene: fade to black, that scene, fade back) the
// fake stage, the scene load held before activation (LoadComplete), activation (NewSceneLoaded; additive
// loads activate before the extra task, single loads after the bar reaches 1), the extra task with its
// share of the bar, the bar to 1, then the completion stage: fade to black, unload of the previous scene
// (additive), fade back started, options and state reset.
//
// The bar's target runs (1 - s) * f in the fake stage, (1 - s) * p during the load (only for p above f
// with fake loading), (1 - s) + s * x while the extra task reports x, then 1; s is the extra task's
// share, f the fake point. With smoothing the shown value moves toward the target at a constant speed of
// scaled time and is raised every frame; without it each change of the target is raised.
//
// A failed load ends its per-frame smoothing, fades back an overlay it left, logs the failure and resets
// the options; scenes loaded so far stay. One load at a time; main thread only.

#include "platform/base/Event.h"
#include "platform/content/SceneInstance.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/rx/Disposable.h"
#include "platform/tasks/Task.h"
#include "vantel/core/ModuleBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel {

class LoadingSceneManager final : public ModuleBase<LoadingSceneManager>
{
public:
    enum class LoadingStatus
    {
        LoadStarted = 0,
        LoadComplete = 1,
        NewSceneLoaded = 2
    };

    // A receiver of progress values 0..1.
    using Progress = std::function<void(float)>;
    // An extra step of a load: given a progress receiver, the task to await.
    using ExtraTask = std::function<tasks::Task<void>(Progress)>;

    LoadingSceneManager() = default;

    // The bar's value 0..1 (see the notes at the top of the file).
    static base::Event<float>& UpdateProgress();
    // Each change of the phase to a different value.
    static base::Event<LoadingStatus>& UpdateLoadingSceneStatus();

    // Each option call stores its value and returns the module's shared instance, for chaining.
    LoadingSceneManager& WithLoadSceneMode(engine::LoadSceneMode loadSceneMode);
    // Seconds of each fade of the load.
    LoadingSceneManager& WithFadeDuration(float fadeDuration);
    // Smooths the bar at speed progress per second (callers give a speed above 0).
    LoadingSceneManager& WithLerpProgress(float speed = 0.4f);
    // An extra task run after the scene has loaded, owning extraTaskProgress (0..1) of the bar.
    LoadingSceneManager& AttachExtraTask(ExtraTask extraTask, float extraTaskProgress = 0.5f);
    // A scene of the built-in list shown, between fades, while the load runs.
    LoadingSceneManager& WithLoadingScreenScene(std::string loadingScreenSceneName);
    // Loads through the remote-content system by key instead of the built-in scene list.
    LoadingSceneManager& UseAddressables();
    // First runs the bar up to fakeProgress (0..1) of the scene load's share. Without smoothing the bar
    // jumps there and the load goes straight on.
    LoadingSceneManager& UseFakeLoading(float fakeProgress = 0.7f);

    // Starts loading sceneToLoad (a built-in scene name, or a content key) and returns at once.
    void StarLoadAsync(std::string sceneToLoad);

    LoadingStatus CurrentLoadingStatus() const noexcept { return mLoadingStatus; }

    // The progress receiver handed to the remote-content system: with fake loading off, or a value above
    // the fake point, sets the target to (1 - share) * value; otherwise ignores it.
    void Report(float value);

    static void RegisterType(engine::TypeRegistry& registry);

    // Tests: stops a running load's smoothing, restores the defaults, forgets the events' subscribers and
    // hooks the scene-loaded handler again (an engine reset drops it).
    static void Reset();

protected:
    // Hooks the scene-loaded handler for the process and completes at once.
    [[nodiscard]] tasks::Task<void> InternalInitAsync() override;
    void InternalDispose(bool disposing) override;

private:
    void ResetDefault();
    void SetCurrentProgress(float value);
    void SetLoadingStatus(LoadingStatus status);
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    // Tracks the smoothed bar each frame; an earlier observer is ended first.
    void StartSmoothing();
    void StopSmoothing();

    [[nodiscard]] tasks::Task<void> ShowLoadingScreen();
    [[nodiscard]] tasks::Task<void> LeaveLoadingScreen();
    [[nodiscard]] tasks::Task<void> LoadSequence();
    [[nodiscard]] tasks::Task<void> RunLoad();
    [[nodiscard]] tasks::Task<void> FakeLoading();
    [[nodiscard]] tasks::Task<void> LoadBuiltInScene();
    [[nodiscard]] tasks::Task<void> LoadContentScene();
    // Shared by both loads once the scene is held: phases, extra task, bar, activation.
    [[nodiscard]] tasks::Task<void> FinishLoad(bool fromContent);
    [[nodiscard]] tasks::Task<void> Activate(bool fromContent);
    [[nodiscard]] tasks::Task<void> CompleteBar();
    [[nodiscard]] tasks::Task<void> LoadingComplete();
    // The failure of a load: see the notes at the top of the file.
    void Fail(const std::exception_ptr& failure);

    // Options.
    engine::LoadSceneMode mLoadSceneMode = engine::LoadSceneMode::Additive;
    float mFadeDuration = 0.3f;
    bool mLerpProgress = false;
    float mLerpSpeed = 0.4f;
    ExtraTask mExtraTask;
    float mExtraTaskProgress = 0.0f;
    std::optional<std::string> mLoadingScreenSceneName;
    bool mUseAddressables = false;
    bool mFakeLoading = false;
    float mFakeLoadingProgress = 0.0f;

    // Load state.
    std::string mSceneToLoad;
    std::optional<std::string> mCurrentScene;
    std::shared_ptr<engine::AsyncOperation> mAsyncOperation;
    content::SceneInstance mSceneInstance;
    bool mSceneActivated = false;
    float mCurrentProgress = 0.0f;
    float mCurrentLerpProgress = 0.0f;
    rx::Disposable mUpdateDisposable;
    LoadingStatus mLoadingStatus = LoadingStatus::LoadStarted;
};

} // namespace QX::Vantel
