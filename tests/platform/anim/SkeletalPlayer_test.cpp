/*
 * Steps a skeletal animation player through its tracks and checks playback times together with the
 * order in which start, pop, complete and end are raised. The player's handlers append one line
 * per callback to a shared journal, and the tests step frames, take the journal and compare it
 * with the expected lines. A step adds 1/8 s of real time, which binary floats hold exactly, so
 * four steps land exactly on the 0.5 s end of "idle" and eight on the 1 s end of "appear". A test
 * has to activate the object or initialize the player itself before it steps.
 */
#include "platform/anim/SkeletalPlayer.h"

#include "AnimTest.h"
#include "platform/base/Exceptions.h"

namespace engine::testing {
namespace {

// "appear" lasts 1 s with an event "pop" at 0.25 s; "idle" lasts 0.5 s.
class SkeletalPlayerTest : public AnimTest
{
protected:
    void SetUp() override
    {
        AnimTest::SetUp();
        set = Own(SkeletalAnimationSet::Create("bubble"));
        set->AddAnimation({"appear", 1.0f, {{.time = 0.25f, .name = "pop"}}});
        set->AddAnimation({"idle", 0.5f, {}});
        GameObject* go = GameObject::Create("bubble");
        // Kept inactive while the component is added and configured, so a test can still change
        // settings, such as the initial animation, before the player comes alive.
        go->SetActive(false);
        player = go->AddComponent<SkeletalPlayer>();
        player->SetAnimationSet(set);
        player->start().Subscribe([this](SkeletalPlayback& e) { journal.push_back("start " + e.animationName()); });
        player->complete().Subscribe(
            [this](SkeletalPlayback& e) { journal.push_back("complete " + e.animationName()); });
        player->end().Subscribe([this](SkeletalPlayback& e) { journal.push_back("end " + e.animationName()); });
        player->event().Subscribe([this](SkeletalPlayback& e, const SkeletalEvent& event) {
            journal.push_back(event.name + " in " + e.animationName());
        });
    }

    void TearDown() override
    {
        // The time scale is global and the clock test halves it; restoring it here keeps later
        // tests at normal speed.
        Time::SetTimeScale(1.0f);
        AnimTest::TearDown();
    }

    std::vector<std::string> Take()
    {
        // Swapping empties the journal, so the next expectation sees just the lines written since
        // this call.
        std::vector<std::string> taken;
        taken.swap(journal);
        return taken;
    }

    using Lines = std::vector<std::string>;
    SkeletalAnimationSet* set = nullptr;
    SkeletalPlayer* player = nullptr;
    Lines journal;
};

TEST_F(SkeletalPlayerTest, LoopingTrack_CompletesEveryPass)
{
    player->gameObject()->SetActive(true);
    SkeletalPlayer::Playback entry = player->SetAnimation(0, "idle", true);
    // The start is raised inside SetAnimation, before any frame has been stepped.
    EXPECT_EQ(Take(), (Lines{"start idle"}));
    EXPECT_FLOAT_EQ(entry->duration(), 0.5f) << "from the set";
    // Three steps reach 0.375 s, short of the 0.5 s pass; the fourth reaches it and completes.
    Step(3);
    EXPECT_TRUE(Take().empty());
    Step();
    EXPECT_EQ(Take(), (Lines{"complete idle"}));
    Step(4);
    EXPECT_EQ(Take(), (Lines{"complete idle"}));
    // time() runs on over the passes while passTime() wraps: eight steps give 1.0 s in total,
    // which is 0 s into the third pass.
    EXPECT_FLOAT_EQ(entry->time(), 1.0f);
    EXPECT_FLOAT_EQ(entry->passTime(), 0.0f);
    EXPECT_EQ(player->GetCurrent(0), entry);
}

TEST_F(SkeletalPlayerTest, QueuedAnimation_TakesOverAtTheEndOfThePreviousOne)
{
    player->gameObject()->SetActive(true);
    SkeletalPlayer::Playback appear = player->SetAnimation(0, "appear", false);
    SkeletalPlayer::Playback idle = player->AddAnimation(0, "idle", true, 0.0f);
    // A delay of 0 asks for the end of the previous entry, so it is replaced by the 1 s duration
    // of "appear".
    EXPECT_FLOAT_EQ(idle->delay(), 1.0f);
    Take();
    // 0.375 s is past the event at 0.25 s but before the end of "appear".
    Step(3);
    EXPECT_EQ(Take(), (Lines{"pop in appear"}));
    // Eight steps in total reach 1.0 s. The old entry completes and ends before the new one
    // starts, all within one frame, and with no time left over "idle" begins at 0.
    Step(5);
    EXPECT_EQ(Take(), (Lines{"complete appear", "end appear", "start idle"}));
    EXPECT_TRUE(appear->hasEnded());
    EXPECT_EQ(player->GetCurrent(0), idle);
    EXPECT_FLOAT_EQ(idle->time(), 0.0f);

    // After a looping entry, a queued one waits for the end of the current pass.
    Step();
    SkeletalPlayer::Playback again = player->AddAnimation(0, "appear", false, 0.0f);
    // The delay counts from the start of "idle", not from now: with 0.125 s played, the current
    // pass still ends at 0.5 s.
    EXPECT_FLOAT_EQ(again->delay(), 0.5f);
    SkeletalPlayer::Playback later = player->AddAnimation(0, "idle", false, 0.25f);
    EXPECT_FLOAT_EQ(later->delay(), 0.25f) << "a positive delay is kept as given";
}

TEST_F(SkeletalPlayerTest, CompleteHandlerSettingAnotherAnimation_TakesEffectAtOnce)
{
    player->gameObject()->SetActive(true);
    SkeletalPlayer::Playback appear = player->SetAnimation(0, "appear", false);
    // This handler sits on the entry, not on the player, and runs first. Its SetAnimation ends
    // "appear" on the spot, which is why the journal has no "complete appear".
    appear->complete().Subscribe([this](SkeletalPlayback&) { player->SetAnimation(0, "idle", true); });
    Take();
    Step(8);
    EXPECT_EQ(Take(), (Lines{"pop in appear", "end appear", "start idle"}))
        << "the player's own complete is not raised for an entry replaced by its handler";
    EXPECT_EQ(player->GetCurrent(0)->animationName(), "idle");
    // "idle" was started by the handler at time 0, so it needs four full steps for its first pass.
    Step(4);
    EXPECT_EQ(Take(), (Lines{"complete idle"}));
}

TEST_F(SkeletalPlayerTest, Initialize_SetsTheStartingAnimationAgain)
{
    player->SetInitialAnimation("appear");
    player->SetInitialLoop(true);
    // Works on the inactive object too: the start is raised before activation.
    player->Initialize(true);
    EXPECT_EQ(Take(), (Lines{"start appear"}));
    player->gameObject()->SetActive(true);
    Step(4);
    SkeletalPlayer::Playback first = player->GetCurrent(0);
    EXPECT_FLOAT_EQ(first->time(), 0.5f);
    // Without the overwrite flag an initialized player keeps its entry and position; with it the
    // old entry ends and a new one starts from 0.
    player->Initialize(false);
    EXPECT_EQ(player->GetCurrent(0), first) << "already initialized";
    player->Initialize(true);
    EXPECT_NE(player->GetCurrent(0), first);
    EXPECT_FLOAT_EQ(player->GetCurrent(0)->time(), 0.0f);
    EXPECT_TRUE(first->hasEnded());
    Take();
    EXPECT_THROW(player->SetAnimation(0, "missing", false), base::ArgumentException);
    EXPECT_THROW(player->SetAnimation(-1, "idle", false), base::ArgumentOutOfRangeException);
}

TEST_F(SkeletalPlayerTest, Clock_PlayerTimeScaleAndFrameTimeScale)
{
    player->gameObject()->SetActive(true);
    Time::SetTimeScale(0.5f);
    player->SetTimeScale(2.0f);
    SkeletalPlayer::Playback entry = player->SetAnimation(0, "appear", false);
    entry->SetTimeScale(0.5f);
    // Real time is multiplied by all three scales: 8 * 0.125 s * 0.5 (frame) * 2 (player) * 0.5
    // (entry) = 0.5 s.
    Step(8);
    EXPECT_FLOAT_EQ(entry->time(), 0.5f);
    player->SetUnscaledTime(true);
    // Unscaled time drops the frame's factor alone: 2 * 0.125 s * 2 * 0.5 = 0.25 s, added to the
    // 0.5 s already played.
    Step(2);
    EXPECT_FLOAT_EQ(entry->time(), 0.75f);
}

TEST_F(SkeletalPlayerTest, ClearTrack_EndsThePlaybackAndAnEmptyTrackStartsLate)
{
    player->gameObject()->SetActive(true);
    SkeletalPlayer::Playback late = player->AddAnimation(1, "idle", false, 0.25f);
    // On an empty track the entry becomes current at once and the delay shifts its end instead:
    // 0.25 s + 0.5 s = 0.75 s, or six steps.
    EXPECT_EQ(Take(), (Lines{"start idle"}));
    Step(5);
    EXPECT_TRUE(Take().empty()) << "0.625 s: the pass ends 0.25 s late";
    Step();
    EXPECT_EQ(Take(), (Lines{"complete idle"}));
    // A finished entry that does not loop stays on its track; its end is raised when the track is
    // cleared.
    player->ClearTrack(1);
    EXPECT_EQ(Take(), (Lines{"end idle"}));
    EXPECT_EQ(player->GetCurrent(1), nullptr);
    EXPECT_TRUE(late->hasEnded());
    // Clearing a track that holds nothing raises no event.
    player->ClearTrack(7);
    EXPECT_TRUE(Take().empty());
}

} // namespace
} // namespace engine::testing
