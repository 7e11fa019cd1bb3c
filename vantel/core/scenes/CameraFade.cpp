/*
 * Runs full-screen black fades by changing one shared opacity each frame while an overlay
 * component draws a black texture with it. FadeIn and FadeOut first call Init, so that an overlay
 * and the scene hook exist, and then Run, which adds a RunningFade to the state and subscribes
 * Tick, after the delay if there is one. Tick moves that fade's clock, derives the opacity from it
 * and at the end completes the task that Run returned. OnGUI only reads the opacity, so a fade
 * still counts and finishes when its overlay is gone.
 */
#include "vantel/core/scenes/CameraFade.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/graphics/Texture2D.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/GUI.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace QX::Vantel {

namespace {

// One running fade: its start timer, its per-frame observer, its own clock and its completion.
struct RunningFade
{
    rx::Disposable timer;
    rx::Disposable frames;
    tasks::TaskCompletionSource<void> done;
    float clock = 0.0f;
};

struct FadeState
{
    engine::Ref<CameraFade> instance;
    bool isFading = false;
    float alpha = 0.0f;
    engine::Ref<engine::Texture2D> crossfadeTexture;
    engine::Color tempColor = engine::Color::white();
    bool sceneHooked = false;
    // Owners of the running fades; their callbacks hold them weakly.
    std::vector<std::shared_ptr<RunningFade>> running;
};

FadeState& State()
{
    static FadeState state;
    return state;
}

// Matches by address and may drop the last owner, so the caller must hold its own shared pointer
// for as long as it uses the fade.
void Forget(const RunningFade& fade)
{
    std::erase_if(State().running, [&fade](const std::shared_ptr<RunningFade>& owned) { return owned.get() == &fade; });
}

// With a fadeTime of 0.5 and two frames of 0.25, a fade-in's clock goes 0.25, 0.5 and the opacity
// 0.5, 1; a fade-out's clock goes 0.25, 0 and the opacity 0.5, 0. Nothing clamps the result, so a
// last clock of 0.75 leaves 1.5.
void Tick(const std::weak_ptr<RunningFade>& weak, float fadeTime, bool fadeIn)
{
    std::shared_ptr<RunningFade> fade = weak.lock();
    if (!fade) {
        return;
    }
    FadeState& state = State();
    const float dt = engine::Time::unscaledDeltaTime();
    bool finished = false;
    if (fadeIn) {
        fade->clock += dt;
        // A zero fade time cannot divide, so the opacity jumps to its end once the clock has
        // moved; a frame time of 0 leaves the fade running.
        if (fadeTime > 0.0f) {
            state.alpha = fade->clock / fadeTime;
        } else if (fade->clock > 0.0f) {
            state.alpha = 1.0f;
        }
        finished = fadeTime > 0.0f ? state.alpha >= 1.0f : fade->clock > 0.0f;
    } else {
        fade->clock -= dt;
        if (fadeTime > 0.0f) {
            state.alpha = fade->clock / fadeTime;
        } else if (fade->clock < 0.0f) {
            state.alpha = 0.0f;
        }
        finished = fadeTime > 0.0f ? state.alpha <= 0.0f : fade->clock < 0.0f;
    }
    if (!finished) {
        return;
    }
    fade->frames.Dispose();
    Forget(*fade);
    // Cleared before the awaiters run, so that a fade started by one of them can set it again and
    // keep it set.
    state.isFading = false;
    // Awaiters run on inside this call, while the overlay still exists.
    fade->done.TrySetResult();
    // A fade-in keeps its overlay, because the screen has to stay black until a later fade clears
    // it.
    if (!fadeIn) {
        if (CameraFade* overlay = state.instance.get()) {
            engine::Object::Destroy(overlay->gameObject());
        }
    }
}

} // namespace

tasks::Task<void> CameraFade::FadeIn(float fadeTime, bool isForceAlpha, float delay)
{
    Init();
    if (isForceAlpha) {
        State().alpha = 0.0f;
    }
    return Run(fadeTime, delay, true);
}

tasks::Task<void> CameraFade::FadeOut(float fadeTime, bool isForceAlpha, float delay)
{
    Init();
    if (isForceAlpha) {
        State().alpha = 1.0f;
    }
    return Run(fadeTime, delay, false);
}

tasks::Task<void> CameraFade::FadeInToOut(float _fadeInTime, float afterInDelayTime, float _fadeOutTime, float delay,
                                          bool isForceAlpha)
{
    tasks::Task<void> fadeIn = FadeIn(_fadeInTime, isForceAlpha, delay);
    co_await fadeIn;
    co_await tasks::Delay(afterInDelayTime, tasks::DelayType::Scaled);
    tasks::Task<void> fadeOut = FadeOut(_fadeOutTime, isForceAlpha, delay);
    co_await fadeOut;
}

bool CameraFade::IsFading()
{
    return State().isFading;
}

float CameraFade::Alpha()
{
    return State().alpha;
}

CameraFade* CameraFade::Instance()
{
    return State().instance.get();
}

tasks::Task<void> CameraFade::Run(float fadeTime, float delay, bool fadeIn)
{
    FadeState& state = State();
    // Set before the delay, so IsFading is already true while the fade waits to start.
    state.isFading = true;
    auto fade = std::make_shared<RunningFade>();
    state.running.push_back(fade);
    const float time = std::max(fadeTime, 0.0f);
    // Weak, because the fade owns the subscriptions that hold these callbacks; a shared pointer
    // here would let the fade keep itself alive.
    std::weak_ptr<RunningFade> weak = fade;
    auto begin = [weak, time, fadeIn]() {
        std::shared_ptr<RunningFade> started = weak.lock();
        if (!started) {
            return;
        }
        // A fade-out counts down from the full time and a fade-in up from 0; neither continues
        // from the current opacity.
        started->clock = fadeIn ? 0.0f : time;
        started->frames = rx::EveryUpdate().Subscribe([weak, time, fadeIn](int64_t) { Tick(weak, time, fadeIn); });
    };
    if (delay > 0.0f) {
        fade->timer = rx::Timer(delay, tasks::DelayType::Unscaled).Subscribe([begin](int64_t) { begin(); });
    } else {
        begin();
    }
    return fade->done.GetTask();
}

void CameraFade::Init()
{
    FadeState& state = State();
    // Empty before the first fade, and again once a fade-out or a scene load has destroyed the
    // overlay. The texture is checked separately, since it outlives the overlay and serves the
    // next one.
    if (!state.instance) {
        engine::GameObject* go = engine::GameObject::Create("[CameraFade]");
        state.instance = engine::Ref<CameraFade>(go->AddComponent<CameraFade>());
        state.tempColor = ui::GUI::color();
        if (!state.crossfadeTexture) {
            engine::Texture2D* texture = engine::Texture2D::Create(1, 1, engine::TextureFormat::RGB24, false);
            texture->SetPixel(0, 0, engine::Color::black());
            texture->Apply();
            state.crossfadeTexture = engine::Ref<engine::Texture2D>(texture);
        }
    }
    if (!state.sceneHooked) {
        engine::SceneManager::sceneLoaded().Subscribe(&CameraFade::OnSceneLoaded);
        state.sceneHooked = true;
    }
}

// Outside a fade nothing is rebuilt, so a black overlay lost in a scene load comes back only with
// the next fade.
void CameraFade::OnSceneLoaded(engine::Scene, engine::LoadSceneMode)
{
    if (State().isFading) {
        Init();
    }
}

void CameraFade::OnGUI()
{
    FadeState& state = State();
    engine::Color color = state.tempColor;
    color.a = state.alpha;
    ui::GUI::SetColor(color);
    if (state.crossfadeTexture && state.alpha != 0.0f) {
        const engine::Rect screen(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height()));
        ui::GUI::DrawTexture(screen, state.crossfadeTexture.get());
    }
}

void CameraFade::Reset()
{
    FadeState& state = State();
    std::vector<std::shared_ptr<RunningFade>> running;
    // Moved out first, so that the last loop does not walk a list to which a resumed awaiter may
    // add a new fade.
    running.swap(state.running);
    for (const std::shared_ptr<RunningFade>& fade : running) {
        fade->timer.Dispose();
        fade->frames.Dispose();
    }
    if (CameraFade* overlay = state.instance.get()) {
        engine::Object::DestroyImmediate(overlay->gameObject());
    }
    if (engine::Texture2D* texture = state.crossfadeTexture.get()) {
        engine::Object::DestroyImmediate(texture);
    }
    if (state.sceneHooked) {
        engine::SceneManager::sceneLoaded().Unsubscribe(&CameraFade::OnSceneLoaded);
    }
    state = FadeState{};
    // Awaiters of the stopped fades end now rather than wait for ever.
    for (const std::shared_ptr<RunningFade>& fade : running) {
        fade->done.TrySetCanceled();
    }
}

} // namespace QX::Vantel
