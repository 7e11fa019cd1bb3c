/*
 * Checks that an audio source keeps its own timing on the real clock, whether or not a sound
 * device is present. Most tests run with no device, so they observe just the source's state and
 * position while frames of 1/8 s are stepped. The last fixture switches to SDL's dummy driver and
 * checks that device voices start and end with that timing. The driver name lives in an
 * environment variable shared by the whole process, so that fixture has to put it back.
 */
#include "platform/audio/AudioSource.h"

#include "AudioTest.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/GameObject.h"

#include <cstdlib>

namespace engine::testing {
namespace {

class AudioSourceTest : public AudioTest
{
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        clip = Own(AudioClip::Load("jingle", Wav({.frames = 4000}))); // 0.5 s
        GameObject* go = GameObject::Create("speaker");
        source = go->AddComponent<AudioSource>();
        source->SetClip(clip);
    }

    // Frames of 1/8 s until the source stops playing (at most 100).
    int FramesUntilSilent()
    {
        // The limit keeps a source that never stops, such as a looping one, from hanging the test.
        int frames = 0;
        while (source->isPlaying() && frames < 100) {
            Step();
            ++frames;
        }
        return frames;
    }

    AudioClip* clip = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, Play_FinishesAfterTheClipsLength_OnTheRealClock)
{
    struct Case
    {
        const char* name;
        float pitch;
        float timeScale;
        int frames;
    };
    // The frame count is the clip's 0.5 s divided by the absolute pitch and by 0.125 s: pitch 2
    // gives 2 frames, pitch 0.5 gives 8. The time scale has no part in it.
    const Case cases[] = {
        {"normal", 1.0f, 1.0f, 4},       {"time stopped: audio runs in real time", 1.0f, 0.0f, 4},
        {"double pitch", 2.0f, 1.0f, 2}, {"half pitch", 0.5f, 1.0f, 8},
        {"backwards", -1.0f, 1.0f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        source->SetPitch(c.pitch);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        // Backward playback starts at the clip's end and runs down to 0.
        EXPECT_FLOAT_EQ(source->time(), c.pitch < 0.0f ? 0.5f : 0.0f);
        Step();
        EXPECT_FLOAT_EQ(source->time(), c.pitch < 0.0f ? 0.5f - 0.125f : 0.125f * c.pitch);
        // The 1 stands for the step already made above.
        EXPECT_EQ(1 + FramesUntilSilent(), c.frames);
        EXPECT_FLOAT_EQ(source->time(), 0.0f);
    }
    EXPECT_EQ(TakeProblems(), 0u);
}

TEST_F(AudioSourceTest, Loop_KeepsPlayingAndWraps)
{
    source->SetLoop(true);
    source->Play();
    Step(5);
    EXPECT_TRUE(source->isPlaying());
    // Five steps are 0.625 s, which wraps past 0.5 s to 0.125 s.
    EXPECT_FLOAT_EQ(source->time(), 0.125f);
    source->SetLoop(false);
    // Turning the loop off lets the current pass finish: the 0.375 s left take three frames.
    EXPECT_EQ(FramesUntilSilent(), 3);
}

TEST_F(AudioSourceTest, PauseAndListenerPause_HoldThePosition)
{
    source->Play();
    Step();
    source->Pause();
    // The source's own pause makes isPlaying() false, unlike the listener's pause further down,
    // which holds the position but leaves it true.
    EXPECT_FALSE(source->isPlaying());
    Step(10);
    EXPECT_FLOAT_EQ(source->time(), 0.125f);
    source->UnPause();
    Step();
    EXPECT_FLOAT_EQ(source->time(), 0.25f);

    AudioListener::SetPause(true);
    Step(10);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    EXPECT_TRUE(source->isPlaying()) << "held, not paused by the source";
    // The listener is still paused here; the flag alone lets this source move on.
    source->SetIgnoreListenerPause(true);
    Step();
    EXPECT_FLOAT_EQ(source->time(), 0.375f);
    AudioListener::SetPause(false);
    // From 0.375 s a single frame reaches the end, so neither pause lost or added time.
    EXPECT_EQ(FramesUntilSilent(), 1);
}

TEST_F(AudioSourceTest, OneShots_PlayAlongsideTheClipToTheirOwnEnd)
{
    AudioClip* longer = Own(AudioClip::Load("fanfare", Wav({.frames = 8000}))); // 1 s
    source->PlayOneShot(longer, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f) << "a one-shot has no position of its own";
    source->Play();
    // Both began together. After 0.5 s the clip has ended and the 1 s one-shot has four frames
    // left.
    Step(4);
    EXPECT_TRUE(source->isPlaying()) << "the clip is done; the one-shot plays on";
    EXPECT_EQ(FramesUntilSilent(), 4);

    source->PlayOneShot(longer);
    // Stop ends running one-shots as well as the main clip.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(nullptr);
    // A null clip is reported as one problem and otherwise ignored.
    EXPECT_EQ(TakeProblems(), 1u);
}

TEST_F(AudioSourceTest, PlayDelayed_WaitsThenPlaysTheWholeClip)
{
    source->PlayDelayed(0.25f);
    // A source counts as playing while it waits for its delay.
    EXPECT_TRUE(source->isPlaying());
    Step(2);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // The two waiting frames are not taken from the clip, which still needs its full four.
    EXPECT_EQ(FramesUntilSilent(), 4);
}

TEST_F(AudioSourceTest, PlayOnAwakeAndDeactivation)
{
    GameObject* go = GameObject::Create("radio");
    go->SetActive(false);
    auto* radio = go->AddComponent<AudioSource>();
    radio->SetClip(clip);
    EXPECT_FALSE(radio->isPlaying());
    radio->Play();
    EXPECT_FALSE(radio->isPlaying());
    EXPECT_EQ(TakeProblems(), 1u) << "an inactive source cannot play";
    go->SetActive(true);
    EXPECT_TRUE(radio->isPlaying()) << "plays on awake";
    Step();
    go->SetActive(false);
    EXPECT_FALSE(radio->isPlaying());
    // Deactivation stops the source and rewinds it, instead of pausing at 0.125 s.
    EXPECT_FLOAT_EQ(radio->time(), 0.0f);
    radio->SetPlayOnAwake(false);
    go->SetActive(true);
    EXPECT_FALSE(radio->isPlaying());
}

TEST_F(AudioSourceTest, WithoutADevice_PlaysSilentlyWithTheSameTiming)
{
    source->Play();
    EXPECT_FALSE(AudioDevice::IsOpen());
    // The source plays by its own clock, so it can be playing while no voice exists.
    EXPECT_EQ(AudioDevice::ActiveVoiceCount(), 0);
    EXPECT_EQ(FramesUntilSilent(), 4);
    EXPECT_EQ(TakeProblems(), 0u) << "a missing device is no warning";
}

TEST_F(AudioSourceTest, ClipDestroyedWhilePlaying_TheSourceStops)
{
    // Not passed to Own, because the test destroys this clip itself.
    AudioClip* doomed = AudioClip::Load("doomed", Wav({}));
    source->SetClip(doomed);
    source->Play();
    Object::DestroyImmediate(doomed);
    Step();
    EXPECT_FALSE(source->isPlaying());
    // The source must drop its reference to the destroyed clip rather than keep returning it.
    EXPECT_EQ(source->clip(), nullptr);
}

TEST_F(AudioSourceTest, Instantiate_CopiesClipAndSettings_AndPlaysOnAwake)
{
    source->SetVolume(0.25f);
    source->SetLoop(true);
    source->SetPitch(2.0f);
    auto* copy = Object::Instantiate(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->clip(), clip);
    EXPECT_FLOAT_EQ(copy->volume(), 0.25f);
    EXPECT_TRUE(copy->loop());
    // The copy starts through play-on-awake; the original was never told to play.
    EXPECT_TRUE(copy->isPlaying());
    Step();
    // One frame at the copied pitch of 2 moves 0.25 s.
    EXPECT_FLOAT_EQ(copy->time(), 0.25f);
}

// SDL's dummy driver is a real device that needs no sound hardware: the mixer path runs as it would with
// speakers, and the timing stays the source's own.
class AudioDeviceTest : public AudioSourceTest
{
protected:
    void SetUp() override
    {
        // Set before the base SetUp, which picks the silent driver name when the variable is
        // unset. Closing the device makes the next opening use the new driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioDevice::Close();
        AudioSourceTest::SetUp();
    }
    void TearDown() override
    {
        AudioSourceTest::TearDown();
        // Closed once the fixture's objects are torn down, and before the silent name returns, so
        // later tests in this process do not find the dummy device open.
        AudioDevice::Close();
        setenv("SDL_AUDIODRIVER", kNoDriver, 1);
    }
};

TEST_F(AudioDeviceTest, WithADevice_VoicesFollowTheSourcesTiming)
{
    if (!AudioDevice::Open()) {
        GTEST_SKIP() << "built without SDL2_mixer";
    }
    source->Play();
    source->PlayOneShot(clip);
    // The main clip and the one-shot take a voice each.
    EXPECT_EQ(AudioDevice::ActiveVoiceCount(), 2);
    Step(3);
    EXPECT_EQ(AudioDevice::ActiveVoiceCount(), 2);
    Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioDevice::ActiveVoiceCount(), 0) << "the timing ends the voices";

    // A clip the mixer cannot decode (an Ogg stream without audio packets) keeps its timing, silently.
    AudioClip* header = Own(AudioClip::Load("header only", Ogg(2, 8000, 2000)));
    source->SetClip(header);
    source->Play();
    // The failed decode costs the voice and one logged problem, but the source still runs for 2000
    // / 8000 = 0.25 s, two frames.
    EXPECT_EQ(AudioDevice::ActiveVoiceCount(), 0);
    EXPECT_EQ(TakeProblems(), 1u);
    EXPECT_EQ(FramesUntilSilent(), 2);

    // A clip destroyed under its voice takes the voice along.
    AudioClip* doomed = AudioClip::Load("doomed", Wav({}));
    source->SetClip(doomed);
    // Looping rules out a natural end, so the voice can disappear only through the clip's
    // destruction.
    source->SetLoop(true);
    source->Play();
    EXPECT_EQ(AudioDevice::ActiveVoiceCount(), 1);
    Object::DestroyImmediate(doomed);
    // The voice is gone as soon as the clip is, before any frame; the source itself is checked
    // after the next step.
    EXPECT_EQ(AudioDevice::ActiveVoiceCount(), 0);
    Step();
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
} // namespace engine::testing
