// The audio step: which clip it plays on which channel, how long it lasts, and what its stop and reset
// stop, before and after its first play.

#include "vantel/ui/FeedbackAudioSource.h"

#include "AudioFixture.h"
#include "platform/engine/GameObject.h"
#include "vantel/ui/Feedbacks.h"

#include <gtest/gtest.h>

#include <memory>

namespace QX::Vantel::Audio::testing {
namespace {

using namespace QX::Vantel::Runtime::Feedbacks;

// Plays the step through a real Feedbacks player rather than calling it directly, so that the
// returned task shows how long the step lasts.
class FeedbackAudioSourceTest : public AudioTest
{
protected:
    static Feedbacks* MakePlayer(std::shared_ptr<Feedback> step)
    {
        Feedbacks* player = engine::GameObject::Create("Effect")->AddComponent<Feedbacks>();
        player->PlayAsSequence = true;
        // The caller keeps its own shared pointer to the step and reads CachedPlaying from it
        // after each play.
        player->AddFeedback(std::move(step));
        Step();
        return player;
    }
};

TEST_F(FeedbackAudioSourceTest, ChoosesItsClip_PlaysItOnItsChannel_AndLastsItsLength)
{
    Install();
    engine::AudioClip* single = Clip("single", 0.5);
    engine::AudioClip* listed = Clip("listed", 0.25);
    engine::AudioClip* longer = Clip("longer", 1.0);
    const struct
    {
        const char* name;
        Audio::AudioType channel;
        bool random;
        std::vector<engine::Ref<engine::AudioClip>> list;
        // Null where the pick is random and either clip will do.
        engine::AudioClip* played;
        float duration;
    } cases[] = {
        {"plain sound", Audio::AudioType::Sound, false, {listed}, single, 0.5f},
        {"random from an empty list: the clip", Audio::AudioType::UISound, true, {}, single, 0.0f},
        {"random from one entry: that entry", Audio::AudioType::Music, true, {listed}, listed, 0.25f},
        {"random from two: the longest is the duration",
         Audio::AudioType::Sound,
         true,
         {listed, longer},
         nullptr,
         1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto step = std::make_shared<FeedbackAudioSource>();
        step->m_AudioType = c.channel;
        step->AudioClip = single;
        step->m_UseRandomAudioClips = c.random;
        step->m_RandomAudioClips = c.list;
        Feedbacks* player = MakePlayer(step);
        EXPECT_FLOAT_EQ(step->FeedbackDuration(), c.duration);
        // Several plays give the random choice more than one draw and show that the step can be
        // played again.
        for (int play = 0; play < 3; ++play) {
            tasks::Task<void> run = player->PlayFeedbacks();
            Audio& audio = Find(step->CachedPlaying);
            EXPECT_EQ(audio.Type(), c.channel);
            engine::AudioClip* clip = audio.Clip();
            if (c.played != nullptr) {
                EXPECT_EQ(clip, c.played);
            }
            // Stops one frame short of the clip's length, where the play must still be running.
            // The two frames after that go one past the end.
            Step(static_cast<int>(clip->length() / kDt) - 1);
            EXPECT_FALSE(run.IsCompleted()) << "the play lasts the clip's length";
            Step(2);
            EXPECT_TRUE(run.IsSucceeded());
        }
        // Ends the case's sounds without a fade, so that none is still playing in the next case.
        AudioManager::StopAll(0.0f);
        Step();
    }
}

TEST_F(FeedbackAudioSourceTest, StopAndReset_StopTheLastPlay_AndNothingBeforeTheFirst)
{
    Install();
    const int32_t music = AudioManager::PlayMusic(Clip("music", 10.0), 1.0f, true);
    // The music must hold id 0: a step whose unset id were 0 would then stop it by mistake. The
    // unset value is -1.
    ASSERT_EQ(music, 0);
    auto step = std::make_shared<FeedbackAudioSource>();
    step->AudioClip = Clip("ding", 5.0);
    Feedbacks* player = MakePlayer(step);
    EXPECT_EQ(step->CachedPlaying, -1);
    player->ResetFeedbacks();
    player->StopFeedbacks();
    Step(2);
    EXPECT_TRUE(Find(music).IsPlaying()) << "no play yet: the music is not stopped";

    tasks::Task<void> run = player->PlayFeedbacks();
    // The id is kept before the stop, so that the same audio can be looked up afterwards.
    const int32_t ding = step->CachedPlaying;
    ASSERT_NE(ding, music);
    player->StopFeedbacks();
    Step(2);
    EXPECT_TRUE(run.IsCanceled());
    // Either outcome counts as stopped: the audio is already gone, or it still exists but no
    // longer plays.
    EXPECT_TRUE(AudioManager::GetAudio(ding) == nullptr || !Find(ding).IsPlaying())
        << "the stop stops the play's audio";
    EXPECT_TRUE(Find(music).IsPlaying());
}

TEST_F(FeedbackAudioSourceTest, NoClip_CompletesAtOnce)
{
    Install();
    auto step = std::make_shared<FeedbackAudioSource>();
    Feedbacks* player = MakePlayer(step);
    tasks::Task<void> run = player->PlayFeedbacks();
    // No frame is stepped before this check: without a clip the task is complete when it is
    // returned, and no audio id is stored.
    EXPECT_TRUE(run.IsSucceeded());
    EXPECT_EQ(step->CachedPlaying, -1);
}

} // namespace
} // namespace QX::Vantel::Audio::testing
