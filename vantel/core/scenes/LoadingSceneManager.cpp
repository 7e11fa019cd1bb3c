/*
 * Drives one scene load as a chain of coroutines that share the options and load state held in the
 * members. StarLoadAsync enters LoadSequence directly, or goes by way of ShowLoadingScreen, whose
 * scene load reaches OnSceneLoaded and through it LeaveLoadingScreen and LoadSequence. RunLoad
 * then runs the stages in order, and an exception from them ends in Fail. The stages set a target
 * through SetCurrentProgress, which raises it or leaves that to the per-frame observer. Options
 * must be set before StarLoadAsync, because the stages read the members as they go and
 * ResetDefault clears them at the end.
 */
#include "vantel/core/scenes/LoadingSceneManager.h"

#include "platform/base/Exceptions.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/rx/Observable.h"
#include "platform/tasks/Waits.h"
#include "vantel/core/scenes/CameraFade.h"
#include "vantel/core/Logger.h"
#include "vantel/utils/MathUtils.h"

#include <exception>
#include <utility>

namespace QX::Vantel {

namespace {

// The scene a content key names: the key up to its first ".".
std::string SceneNameOfKey(const std::string& key)
{
    // For example "Arena.unity" gives "Arena", a key without a dot stays whole, and a key that
    // begins with a dot gives an empty name.
    const std::size_t dot = key.find('.');
    return dot == std::string::npos ? key : key.substr(0, dot);
}

} // namespace

base::Event<float>& LoadingSceneManager::UpdateProgress()
{
    static base::Event<float> event;
    return event;
}

base::Event<LoadingSceneManager::LoadingStatus>& LoadingSceneManager::UpdateLoadingSceneStatus()
{
    static base::Event<LoadingStatus> event;
    return event;
}

LoadingSceneManager& LoadingSceneManager::WithLoadSceneMode(engine::LoadSceneMode loadSceneMode)
{
    mLoadSceneMode = loadSceneMode;
    return *Get();
}

LoadingSceneManager& LoadingSceneManager::WithFadeDuration(float fadeDuration)
{
    mFadeDuration = fadeDuration;
    return *Get();
}

LoadingSceneManager& LoadingSceneManager::WithLerpProgress(float speed)
{
    mLerpProgress = true;
    mLerpSpeed = speed;
    return *Get();
}

LoadingSceneManager& LoadingSceneManager::AttachExtraTask(ExtraTask extraTask, float extraTaskProgress)
{
    mExtraTask = std::move(extraTask);
    mExtraTaskProgress = extraTaskProgress;
    return *Get();
}

LoadingSceneManager& LoadingSceneManager::WithLoadingScreenScene(std::string loadingScreenSceneName)
{
    mLoadingScreenSceneName = std::move(loadingScreenSceneName);
    return *Get();
}

LoadingSceneManager& LoadingSceneManager::UseAddressables()
{
    mUseAddressables = true;
    return *Get();
}

LoadingSceneManager& LoadingSceneManager::UseFakeLoading(float fakeProgress)
{
    mFakeLoading = true;
    mFakeLoadingProgress = fakeProgress;
    return *Get();
}

// With a loading screen the real load is not started here: it waits for that scene's loaded event,
// so InternalInitAsync must have hooked the handler before.
void LoadingSceneManager::StarLoadAsync(std::string sceneToLoad)
{
    mSceneToLoad = std::move(sceneToLoad);
    if (!mLoadingScreenSceneName) {
        LoadSequence().Forget();
        return;
    }
    ShowLoadingScreen().Forget();
}

// With a share of 0.5 and a fake point of 0.7, a value of 0.6 is ignored and 0.8 sets the target
// to 0.4. The fake stage left it at 0.35, so the bar does not step back.
void LoadingSceneManager::Report(float value)
{
    if (!mFakeLoading || value > mFakeLoadingProgress) {
        SetCurrentProgress((1.0f - mExtraTaskProgress) * value);
    }
}

void LoadingSceneManager::Reset()
{
    LoadingSceneManager& loader = *Get();
    loader.StopSmoothing();
    loader.ResetDefault();
    loader.mSceneToLoad.clear();
    loader.mAsyncOperation.reset();
    loader.mSceneInstance = {};
    loader.mSceneActivated = false;
    UpdateProgress().Clear();
    UpdateLoadingSceneStatus().Clear();
    const base::Action<engine::Scene, engine::LoadSceneMode> handler(&loader, &LoadingSceneManager::OnSceneLoaded);
    // Removed before it is added, so that a hook still in place is not doubled; two would start
    // LeaveLoadingScreen twice for one loading screen.
    engine::SceneManager::sceneLoaded().Unsubscribe(handler);
    engine::SceneManager::sceneLoaded().Subscribe(handler);
}

tasks::Task<void> LoadingSceneManager::InternalInitAsync()
{
    engine::SceneManager::sceneLoaded().Subscribe({this, &LoadingSceneManager::OnSceneLoaded});
    co_return;
}

void LoadingSceneManager::InternalDispose(bool) {}

// Writes the members directly, so listeners hear neither a progress of 0 nor LoadStarted. The
// status and progress have to go back all the same: the setters drop equal values, and the next
// load's LoadComplete or final 1 would otherwise go unraised. The smoothing observer is not ended
// here.
void LoadingSceneManager::ResetDefault()
{
    mLoadSceneMode = engine::LoadSceneMode::Additive;
    mFadeDuration = 0.3f;
    mLerpProgress = false;
    mLerpSpeed = 0.4f;
    mExtraTask = nullptr;
    mExtraTaskProgress = 0.0f;
    mLoadingScreenSceneName.reset();
    mUseAddressables = false;
    mFakeLoading = false;
    mFakeLoadingProgress = 0.0f;
    mCurrentScene.reset();
    mCurrentProgress = 0.0f;
    mCurrentLerpProgress = 0.0f;
    mLoadingStatus = LoadingStatus::LoadStarted;
}

void LoadingSceneManager::SetCurrentProgress(float value)
{
    // An exact comparison is enough to drop repeats. A first target of 0 equals the reset value
    // and is not raised.
    if (value == mCurrentProgress) {
        return;
    }
    mCurrentProgress = value;
    if (!mLerpProgress) {
        UpdateProgress().Invoke(value);
    }
}

void LoadingSceneManager::SetLoadingStatus(LoadingStatus status)
{
    if (status == mLoadingStatus) {
        return;
    }
    mLoadingStatus = status;
    UpdateLoadingSceneStatus().Invoke(status);
}

// Hears scene loads from anywhere in the process, so it acts only on the loading screen's name.
// That option is cleared after a load, and a later load of the same scene is then ignored.
void LoadingSceneManager::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode)
{
    if (mLoadingScreenSceneName && scene.name() == *mLoadingScreenSceneName) {
        LeaveLoadingScreen().Forget();
    }
}

void LoadingSceneManager::StartSmoothing()
{
    StopSmoothing();
    // At a speed of 0.4 the shown value needs 2.5 seconds of scaled time from 0 to 1. The callback
    // raises the value even when it has not moved.
    mUpdateDisposable = rx::EveryUpdate().Subscribe([this](int64_t) {
        mCurrentLerpProgress =
            Utils::MathUtils::Approach(mCurrentLerpProgress, mCurrentProgress, engine::Time::deltaTime() * mLerpSpeed);
        UpdateProgress().Invoke(mCurrentLerpProgress);
    });
}

// Also called when no observer runs, as after a load without smoothing.
void LoadingSceneManager::StopSmoothing()
{
    mUpdateDisposable.Dispose();
    mUpdateDisposable = {};
}

tasks::Task<void> LoadingSceneManager::ShowLoadingScreen()
{
    try {
        tasks::Task<void> fadeIn = CameraFade::FadeIn(mFadeDuration, false, 0.0f);
        co_await fadeIn;
        const std::string loadingScreen = mLoadingScreenSceneName.value_or(std::string());
        // The scene-loaded handler takes the load on from inside this call.
        engine::SceneManager::LoadScene(loadingScreen, engine::LoadSceneMode::Single);
        // The load call returns nothing to test, so a scene that cannot be found afterwards is
        // taken as an unknown name.
        if (!engine::SceneManager::GetSceneByName(loadingScreen).IsValid()) {
            throw base::ArgumentException("The loading-screen scene '" + loadingScreen +
                                          "' is not in the built-in scene list.");
        }
    } catch (...) {
        Fail(std::current_exception());
    }
}

tasks::Task<void> LoadingSceneManager::LeaveLoadingScreen()
{
    tasks::Task<void> fadeOut = CameraFade::FadeOut(mFadeDuration, false, 0.0f);
    co_await fadeOut;
    LoadSequence().Forget();
}

// Callers forget this task, so a failure has to be caught here to reach Fail.
tasks::Task<void> LoadingSceneManager::LoadSequence()
{
    try {
        tasks::Task<void> load = RunLoad();
        co_await load;
    } catch (...) {
        Fail(std::current_exception());
    }
}

tasks::Task<void> LoadingSceneManager::RunLoad()
{
    // Taken before the load, since Activate changes the active scene; LoadingComplete needs the
    // old name to unload it.
    mCurrentScene = engine::SceneManager::GetActiveScene().name();
    if (mLerpProgress) {
        StartSmoothing();
    }
    if (mLoadingScreenSceneName) {
        // Started inside the loading screen's fade-out, before it removes the overlay: a clear wait.
        tasks::Task<void> settle = CameraFade::FadeOut(0.2f, false, 0.0f);
        co_await settle;
    }
    if (mFakeLoading) {
        tasks::Task<void> fake = FakeLoading();
        co_await fake;
    }
    if (mUseAddressables) {
        tasks::Task<void> load = LoadContentScene();
        co_await load;
    } else {
        tasks::Task<void> load = LoadBuiltInScene();
        co_await load;
    }
    tasks::Task<void> complete = LoadingComplete();
    co_await complete;
    // ResetDefault has put the shown value back to 0, so the observer must end now or its next
    // frame would raise that 0 to listeners.
    StopSmoothing();
}

tasks::Task<void> LoadingSceneManager::FakeLoading()
{
    SetCurrentProgress((1.0f - mExtraTaskProgress) * mFakeLoadingProgress);
    if (!mLerpProgress) {
        // Only the smoothed bar moves toward the fake point; an unsmoothed one is there already.
        co_return;
    }
    // The observer started in RunLoad moves the shown value; this loop only watches it arrive.
    while (!engine::Mathf::Approximately(mCurrentLerpProgress, mCurrentProgress)) {
        co_await tasks::NextFrame();
    }
}

tasks::Task<void> LoadingSceneManager::LoadBuiltInScene()
{
    mAsyncOperation = engine::SceneManager::LoadSceneAsync(mSceneToLoad, mLoadSceneMode);
    if (!mAsyncOperation) {
        throw base::ArgumentException("The scene '" + mSceneToLoad + "' is not in the built-in scene list.");
    }
    // A local owner keeps the operation alive across the waits, even if Reset empties the member
    // meanwhile.
    const std::shared_ptr<engine::AsyncOperation> operation = mAsyncOperation;
    // Holds the loaded scene back until Activate lets it in; the loop below therefore takes 0.9,
    // not 1, as loaded.
    operation->SetAllowSceneActivation(false);
    while (operation->progress() < 0.9f) {
        // With a share of 0.5, a progress of 0.8 sets the target to 0.4. The rest of the bar is
        // left to the extra task and CompleteBar.
        if (!mFakeLoading || operation->progress() > mFakeLoadingProgress) {
            SetCurrentProgress(operation->progress() * (1.0f - mExtraTaskProgress));
        }
        co_await tasks::NextFrame();
    }
    tasks::Task<void> finish = FinishLoad(false);
    co_await finish;
}

tasks::Task<void> LoadingSceneManager::LoadContentScene()
{
    Progress report = [this](float value) { Report(value); };
    tasks::Task<content::SceneInstance> loading =
        content::ContentSystem::Main().LoadSceneAsync(mSceneToLoad, mLoadSceneMode, false, 100, std::move(report));
    // Kept in a member because Activate needs it later, for a single load only after the extra
    // task and the bar.
    mSceneInstance = co_await loading;
    tasks::Task<void> finish = FinishLoad(true);
    co_await finish;
}

tasks::Task<void> LoadingSceneManager::FinishLoad(bool fromContent)
{
    SetLoadingStatus(LoadingStatus::LoadComplete);
    // Still true from an earlier load, as ResetDefault does not clear it; left so, a single load
    // would skip its activation below.
    mSceneActivated = false;
    // An additive scene joins the present ones, so it can go live before the extra task. A single
    // load would replace the scenes now showing, the bar's among them, and so waits until the bar
    // is full.
    if (mLoadSceneMode == engine::LoadSceneMode::Additive) {
        tasks::Task<void> activating = Activate(fromContent);
        co_await activating;
    }
    if (mExtraTask) {
        const float share = mExtraTaskProgress;
        // With a share of 0.4, a reported 0.5 gives 0.4 * 0.5 + 0.6 = 0.8. The report runs over
        // the top of the bar, from 0.6 to 1.
        Progress receiver = [this, share](float value) { SetCurrentProgress(share * value + (1.0f - share)); };
        tasks::Task<void> extra = mExtraTask(std::move(receiver));
        co_await extra;
    }
    tasks::Task<void> bar = CompleteBar();
    co_await bar;
    if (!mSceneActivated) {
        tasks::Task<void> activating = Activate(fromContent);
        co_await activating;
    }
}

tasks::Task<void> LoadingSceneManager::Activate(bool fromContent)
{
    std::string sceneName;
    if (fromContent) {
        const content::SceneInstance instance = mSceneInstance;
        tasks::Task<void> activating = instance.ActivateAsync();
        co_await activating;
        sceneName = SceneNameOfKey(mSceneToLoad);
    } else {
        const std::shared_ptr<engine::AsyncOperation> operation = mAsyncOperation;
        operation->SetAllowSceneActivation(true);
        while (!operation->isDone()) {
            co_await tasks::NextFrame();
        }
        sceneName = mSceneToLoad;
    }
    // The scene is looked up by name, so this comes after activation has finished. The status is
    // raised last, when listeners can already find the new scene active.
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(sceneName));
    mSceneActivated = true;
    SetLoadingStatus(LoadingStatus::NewSceneLoaded);
}

tasks::Task<void> LoadingSceneManager::CompleteBar()
{
    SetCurrentProgress(1.0f);
    if (!mLerpProgress) {
        co_return;
    }
    // Needs the observer to be running. Its speed is in scaled time, so at a time scale of 0 the
    // shown value, and the load with it, stands still.
    while (!engine::Mathf::Approximately(mCurrentLerpProgress, 1.0f)) {
        co_await tasks::NextFrame();
    }
}

tasks::Task<void> LoadingSceneManager::LoadingComplete()
{
    tasks::Task<void> fadeIn = CameraFade::FadeIn(mFadeDuration, false, 0.0f);
    co_await fadeIn;
    if (mLoadSceneMode == engine::LoadSceneMode::Additive) {
        // The loading screen was loaded in single mode and replaced the scene before it, so it is
        // the one left to unload. Without one, it is the scene that was active at the start.
        const std::string previous =
            mLoadingScreenSceneName ? *mLoadingScreenSceneName : mCurrentScene.value_or(std::string());
        const std::shared_ptr<engine::AsyncOperation> unloading = engine::SceneManager::UnloadSceneAsync(previous);
        // Thrown while the screen is black; Fail then fades it back.
        if (!unloading) {
            throw base::InvalidOperationException("The scene '" + previous + "' could not be unloaded.");
        }
        while (!unloading->isDone()) {
            co_await tasks::NextFrame();
        }
    }
    // Started before ResetDefault, which would replace the caller's fade duration with 0.3. It is
    // not awaited, so the load ends while the screen is still clearing.
    CameraFade::FadeOut(mFadeDuration, false, 0.0f).Forget();
    ResetDefault();
}

void LoadingSceneManager::Fail(const std::exception_ptr& failure)
{
    StopSmoothing();
    // Copied first, because ResetDefault puts the duration back to its default before the fade
    // below uses it.
    const float fadeDuration = mFadeDuration;
    const std::string scene = mSceneToLoad;
    ResetDefault();
    // A failure behind the black screen would otherwise leave it black.
    if (CameraFade::Instance() != nullptr && CameraFade::Alpha() > 0.0f && !CameraFade::IsFading()) {
        // Reached only when the black stands still; a fade under way is left alone, since two
        // would write the same opacity.
        CameraFade::FadeOut(fadeDuration, false, 0.0f).Forget();
    }
    const std::string message = "Loading the scene '" + scene + "' failed.";
    try {
        // Rethrown only to learn its type: a standard exception is logged with its details,
        // anything else with the message alone.
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        Logger::Error(message, exception);
    } catch (...) {
        Logger::Error(message);
    }
}

} // namespace QX::Vantel
