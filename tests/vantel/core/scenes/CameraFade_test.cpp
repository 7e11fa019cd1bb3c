/*
 * Drives the static camera fade frame by frame at 0.125 s a frame and reads back its opacity, its
 * running flag, its overlay object and what it draws. A fade is a task that advances with the
 * engine loop, so the exact opacities and frame counts follow from the frame time divided by the
 * fade time. Fades and their delays run on unscaled time, while the black pause between fading in
 * and out runs on scaled time. A finished fade-in leaves its overlay in place, and a finished
 * fade-out destroys it.
 */
#include "vantel/core/scenes/CameraFade.h"

#include "tests/vantel/core/SceneLoadFixture.h"
#include "platform/engine/Screen.h"
#include "platform/graphics/Texture2D.h"
#include "platform/tasks/Task.h"

#include <gtest/gtest.h>
#include <vector>

namespace QX::Vantel::testing {
namespace {

using CameraFadeTest = SceneLoadTest;

// Awaits a fade and notes whether the overlay was still there when the awaiter ran on.
tasks::Task<void> AwaitAndProbe(tasks::Task<void> fade, bool* overlayAtResume)
{
    // The result is written through a pointer after this await, so the caller's variable must
    // outlive the task.
    co_await fade;
    *overlayAtResume = CameraFade::Instance() != nullptr;
}

// Steps until the task ends; the frames it took, or -1 when it did not end within limit.
int FramesUntil(const tasks::Task<void>& task, int limit = 50)
{
    // A frame is stepped before the task is looked at, so the smallest answer is 1, even for a
    // task that had already ended.
    for (int frame = 1; frame <= limit; ++frame) {
        engine::Loop::Step(SceneLoadTest::kDt);
        if (task.IsCompleted()) {
            return frame;
        }
    }
    return -1;
}

TEST_F(CameraFadeTest, FadeIn_OnUnscaledFrames_ClimbsToBlackDrawsOverTheScreenAndKeepsTheOverlay)
{
    engine::Time::SetTimeScale(0.0f);
    tasks::Task<void> fade = CameraFade::FadeIn(0.5f);
    EXPECT_TRUE(CameraFade::IsFading());
    ASSERT_NE(CameraFade::Instance(), nullptr);
    EXPECT_EQ(CameraFade::Instance()->gameObject()->name(), "[CameraFade]");

    std::vector<float> alphas;
    // The cap of ten frames keeps a fade that never ends from hanging the test.
    while (!fade.IsCompleted() && alphas.size() < 10) {
        Step();
        alphas.push_back(CameraFade::Alpha());
    }
    // Each frame adds 0.125 / 0.5 = 0.25, so the fade reaches black on the fourth frame.
    EXPECT_EQ(alphas, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f})) << "time scale 0 does not stop a fade";
    EXPECT_TRUE(fade.IsSucceeded());
    EXPECT_FALSE(CameraFade::IsFading());

    Step(3);
    ASSERT_NE(CameraFade::Instance(), nullptr) << "a finished fade-in stays black";
    ui::GUI::RunPass();
    ASSERT_EQ(ui::GUI::drawList().size(), 1u);
    const ui::GuiDrawCommand& draw = ui::GUI::drawList()[0];
    EXPECT_EQ(draw.position, engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                          static_cast<float>(engine::Screen::height())));
    EXPECT_FLOAT_EQ(draw.color.a, 1.0f);
    auto* texture = dynamic_cast<engine::Texture2D*>(draw.texture.get());
    ASSERT_NE(texture, nullptr);
    // One black pixel stretched over the whole screen is enough; the opacity comes from the draw
    // colour, not from the texture.
    EXPECT_EQ(texture->width(), 1);
    EXPECT_EQ(texture->format(), engine::TextureFormat::RGB24);
    EXPECT_EQ(texture->mipmapCount(), 1);
    EXPECT_EQ(texture->GetPixel(0, 0), engine::Color::black());
}

TEST_F(CameraFadeTest, FadeOut_Completes_AwaiterRunsBeforeTheOverlayIsDestroyedAtTheEndOfTheFrame)
{
    bool overlayAtResume = false;
    tasks::Task<void> probe = AwaitAndProbe(CameraFade::FadeOut(0.25f), &overlayAtResume);
    const CameraFade* overlay = CameraFade::Instance();
    ASSERT_NE(overlay, nullptr);

    // 0.25 s at 0.125 s a frame is two frames. The awaiter runs on within the second, while the
    // overlay still exists, and the overlay is gone once that step returns.
    EXPECT_EQ(FramesUntil(probe), 2);
    EXPECT_TRUE(probe.IsSucceeded());
    EXPECT_TRUE(overlayAtResume);
    EXPECT_LE(CameraFade::Alpha(), 0.0f);
    EXPECT_EQ(CameraFade::Instance(), nullptr) << "destroyed at the end of the completing frame";
    ui::GUI::RunPass();
    EXPECT_TRUE(ui::GUI::drawList().empty());
}

TEST_F(CameraFadeTest, Fade_RunsOnItsOwnClock_NotFromTheCurrentOpacity)
{
    struct Case
    {
        const char* name;
        bool blackFirst;
        bool fadeIn;
        bool isForceAlpha;
        float alphaAtCall;
        float alphaAfterOneFrame;
    };
    // Unforced, the opacity at the call is whatever the last fade left; forced, it is set to the
    // start value at once. Either way the first frame computes from the fade's own clock: 0.125 /
    // 0.5 = 0.25 going in, 1 - 0.25 = 0.75 going out.
    const Case cases[] = {
        {"fade-in on black climbs again from clear", true, true, false, 1.0f, 0.25f},
        {"forced fade-in on black is clear at once", true, true, true, 0.0f, 0.25f},
        {"fade-out on clear jumps to nearly black", false, false, false, 0.0f, 0.75f},
        {"forced fade-out on clear is black at once", false, false, true, 1.0f, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraFade::Reset();
        if (c.blackFirst) {
            // A fade of exactly one frame's length is the quickest way to a black start.
            tasks::Task<void> black = CameraFade::FadeIn(0.125f);
            ASSERT_EQ(FramesUntil(black), 1);
        }
        tasks::Task<void> fade =
            c.fadeIn ? CameraFade::FadeIn(0.5f, c.isForceAlpha) : CameraFade::FadeOut(0.5f, c.isForceAlpha);
        EXPECT_FLOAT_EQ(CameraFade::Alpha(), c.alphaAtCall);
        Step();
        EXPECT_FLOAT_EQ(CameraFade::Alpha(), c.alphaAfterOneFrame);
        // One of the four frames that make up 0.5 s has already run, so three remain, whatever the
        // opacity was at the call.
        EXPECT_EQ(FramesUntil(fade), 3);
    }
}

TEST_F(CameraFadeTest, ZeroFadeTime_EndsOnTheFirstFrameThatHasTime)
{
    for (const bool fadeIn : {true, false}) {
        SCOPED_TRACE(fadeIn ? "fade-in" : "fade-out");
        tasks::Task<void> fade = fadeIn ? CameraFade::FadeIn(0.0f) : CameraFade::FadeOut(0.0f);
        // With no fade time and no frame time there is no progress to compute, so the fade waits
        // for a frame that takes time.
        Step(1, 0.0);
        EXPECT_FALSE(fade.IsCompleted()) << "a frame without time does not end it";
        Step();
        EXPECT_TRUE(fade.IsSucceeded());
        EXPECT_FLOAT_EQ(CameraFade::Alpha(), fadeIn ? 1.0f : 0.0f);
        EXPECT_FALSE(CameraFade::IsFading());
    }
}

TEST_F(CameraFadeTest, Delay_HoldsTheFadeBackOnUnscaledTime)
{
    engine::Time::SetTimeScale(0.0f);
    tasks::Task<void> fade = CameraFade::FadeIn(0.25f, false, 0.5f);
    // Three frames are 0.375 s, still inside the delay of 0.5 s. The fade already counts as
    // running while it waits.
    Step(3);
    EXPECT_FLOAT_EQ(CameraFade::Alpha(), 0.0f) << "still waiting";
    EXPECT_TRUE(CameraFade::IsFading());
    const int frames = FramesUntil(fade);
    ASSERT_NE(frames, -1);
    // 0.75 s in all makes at least six frames. It is a lower bound, since the change from delay to
    // fade may take a frame more.
    EXPECT_GE(3 + frames, 6) << "0.5 s of delay and 0.25 s of fade at 0.125 s a frame";
    EXPECT_FLOAT_EQ(CameraFade::Alpha(), 1.0f);
}

TEST_F(CameraFadeTest, SceneLoadDuringAFade_MakesTheOverlayAgainAtOnce_ButNotAfterIt)
{
    tasks::Task<void> fade = CameraFade::FadeIn(0.5f);
    Step();
    engine::SceneManager::LoadScene("Level");
    ASSERT_NE(CameraFade::Instance(), nullptr);
    // The old overlay went with its scene, so the one found here was made in the new scene, and
    // the fade carries on in it to full black.
    EXPECT_EQ(CameraFade::Instance()->gameObject()->scene().name(), "Level");
    ASSERT_NE(FramesUntil(fade), -1);
    EXPECT_FLOAT_EQ(CameraFade::Alpha(), 1.0f);

    engine::SceneManager::LoadScene("Loading");
    EXPECT_EQ(CameraFade::Instance(), nullptr) << "the overlay is not kept across scene loads";
    ui::GUI::RunPass();
    EXPECT_TRUE(ui::GUI::drawList().empty());
}

TEST_F(CameraFadeTest, FadeInToOut_HoldsBlackForAPauseOfScaledTime)
{
    struct Case
    {
        const char* name;
        float timeScale;
        bool ends;
    };
    const Case cases[] = {{"running time", 1.0f, true}, {"time stopped", 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraFade::Reset();
        engine::Time::SetTimeScale(c.timeScale);
        tasks::Task<void> fade = CameraFade::FadeInToOut(0.25f, 0.5f, 0.25f);
        Step(2);
        EXPECT_FLOAT_EQ(CameraFade::Alpha(), 1.0f);
        // The first two frames fade in; these three are 0.375 s of the 0.5 s pause.
        Step(3);
        EXPECT_FLOAT_EQ(CameraFade::Alpha(), 1.0f) << "black through the pause";
        // Twenty frames are 2.5 s, far more than the rest of the sequence needs. With time stopped
        // the pause never runs out, so -1 is the expected answer and the screen stays black.
        const int frames = FramesUntil(fade, 20);
        if (c.ends) {
            EXPECT_NE(frames, -1);
            EXPECT_LE(CameraFade::Alpha(), 0.0f);
            EXPECT_EQ(CameraFade::Instance(), nullptr);
        } else {
            EXPECT_EQ(frames, -1);
            EXPECT_FLOAT_EQ(CameraFade::Alpha(), 1.0f);
        }
    }
}

} // namespace
} // namespace QX::Vantel::testing
