/*
 * Plays a 2 s, 30 fps clip on a video player and checks its state, position, frame number and
 * callbacks. Handlers write to a journal that is never emptied within a test, so the expected
 * lists and sizes cover everything since SetUp. Steps of 1/8 s make the full length sixteen steps
 * on the real clock, or more when game time is slowed.
 */
#include "platform/anim/VideoPlayer.h"

#include "AnimTest.h"

namespace engine::testing {
namespace {

class VideoPlayerTest : public AnimTest
{
protected:
    void SetUp() override
    {
        AnimTest::SetUp();
        clip = Own(VideoClip::Create("switch_m4", 2.0, 640, 360, 30.0));
        GameObject* go = GameObject::Create("screen");
        // Inactive until a test activates it, so play-on-awake can be observed or switched off
        // first.
        go->SetActive(false);
        player = go->AddComponent<VideoPlayer>();
        player->SetClip(clip);
        player->started().Subscribe([this](VideoPlayer&) { journal.push_back("started"); });
        player->loopPointReached().Subscribe([this](VideoPlayer& p) {
            // The text carries the real time of the callback, so comparing the journal also checks
            // when the end was reached.
            journal.push_back("end at " + std::to_string(Time::unscaledTimeAsDouble()));
            (void)p;
        });
        player->errorReceived().Subscribe([this](VideoPlayer&, const std::string&) { journal.push_back("error"); });
    }
    void TearDown() override
    {
        Time::SetTimeScale(1.0f);
        AnimTest::TearDown();
    }

    VideoClip* clip = nullptr;
    VideoPlayer* player = nullptr;
    std::vector<std::string> journal;
};

TEST_F(VideoPlayerTest, PlayOnAwake_FinishesAfterTheClipsLength_OnTheRealClock)
{
    Time::SetTimeScale(0.0f); // the video's default clock ignores the time scale
    player->gameObject()->SetActive(true);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(player->isPrepared());
    Step(15);
    EXPECT_TRUE(player->isPlaying());
    // 15 steps are 1.875 s, and 1.875 * 30 = 56.25, rounded down to frame 56.
    EXPECT_EQ(player->frame(), 56);
    Step();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(journal, (std::vector<std::string>{"started", "end at " + std::to_string(2.0)}));
    // 2 s at 30 fps are 60 frames numbered from 0, so the end position is held at 59 instead of
    // 60.
    EXPECT_EQ(player->frame(), 59) << "the last frame";
    Step(8);
    EXPECT_EQ(journal.size(), 2u);

    player->Play();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 0.0) << "played again from the start";
}

TEST_F(VideoPlayerTest, GameTimeAndLooping)
{
    // Otherwise activation would start playback before the clock and looping are set.
    player->SetPlayOnAwake(false);
    player->gameObject()->SetActive(true);
    player->SetTimeUpdateMode(VideoTimeUpdateMode::GameTime);
    player->SetLooping(true);
    Time::SetTimeScale(0.5f);
    player->Play();
    // 32 steps are 4 s of real time, halved to 2 s of game time: exactly one pass.
    Step(32);
    EXPECT_EQ(journal.size(), 2u) << "started, then one loop point after 4 s of real time";
    Step(32);
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
}

TEST_F(VideoPlayerTest, PauseStopAndErrors)
{
    player->gameObject()->SetActive(true);
    Step(4);
    player->Pause();
    Step(4);
    // The four steps made while paused add nothing to the first 0.5 s.
    EXPECT_DOUBLE_EQ(player->time(), 0.5);
    EXPECT_TRUE(player->isPaused());
    // Play after a pause resumes at 0.5 s, yet it raises started again; that is the second
    // "started" in the journal below.
    player->Play();
    Step(4);
    EXPECT_DOUBLE_EQ(player->time(), 1.0);
    player->Stop();
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
    EXPECT_FALSE(player->isPrepared());
    // A stopped player is no longer prepared and reports -1, not frame 0.
    EXPECT_EQ(player->frame(), -1);

    player->SetClip(nullptr);
    // A missing clip and a URL that cannot be opened are both reported through the error callback,
    // one error per Play, and nothing is thrown.
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    player->SetSource(VideoSource::Url);
    player->SetUrl("file:///nowhere.mp4");
    player->Play();
    EXPECT_EQ(journal, (std::vector<std::string>{"started", "started", "error", "error"}));

    player->SetSource(VideoSource::VideoClip);
    player->SetClip(clip);
    player->Play();
    player->gameObject()->SetActive(false);
    EXPECT_FALSE(player->isPlaying()) << "deactivation stops the player";
}

} // namespace
} // namespace engine::testing
