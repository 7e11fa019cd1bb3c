/*
 * Tests the Animation component, which plays clips by name, on a door with two clips of 1 s. The
 * fixture builds the object inactive; activating it starts the default clip "open", and the tests
 * then advance frames of 1/8 s and read the clip states and the probe's hits.
 */
#include "platform/anim/Animation.h"

#include "AnimTest.h"

namespace engine::testing {
namespace {

class AnimationTest : public AnimTest
{
protected:
    void SetUp() override
    {
        AnimTest::SetUp();
        GameObject* go = GameObject::Create("door");
        // Inactive during set-up, so that the default clip does not start before both clips and
        // the event are in place.
        go->SetActive(false);
        probe = go->AddComponent<EventProbe>();
        animation = go->AddComponent<Animation>();
        open = Own(AnimationClip::Create("open", 1.0f));
        open->AddEvent({.time = 0.5f, .functionName = "OnStep"});
        shut = Own(AnimationClip::Create("shut", 1.0f));
        animation->AddClip(shut, "shut");
        // The default clip needs no AddClip: the tests find it under its own name, "open".
        animation->SetClip(open);
    }

    Animation* animation = nullptr;
    EventProbe* probe = nullptr;
    AnimationClip* open = nullptr;
    AnimationClip* shut = nullptr;
};

TEST_F(AnimationTest, WrapModes_DecideWhatHappensAtTheEnd)
{
    struct Case
    {
        WrapMode mode;
        bool playingAfter;
        float timeAfter; // after 1.625 s
        std::size_t events;
    };
    // At 1.625 s the 1 s clip is past its end. Once stops and rewinds to 0; the others play on
    // with a time that is not wrapped. Loop passes the event at 0.5 and 1.5 s; PingPong meets it
    // at 1.5 s on the way back; ClampForever holds the end and sends nothing more.
    const Case cases[] = {
        {WrapMode::Once, false, 0.0f, 1},
        {WrapMode::Loop, true, 1.625f, 2},
        {WrapMode::PingPong, true, 1.625f, 2},
        {WrapMode::ClampForever, true, 1.625f, 1},
    };
    animation->gameObject()->SetActive(true); // plays the default clip
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Each case must start from time 0 with no hits, whatever the mode before it left behind.
        animation->Stop();
        probe->hits.clear();
        animation->SetWrapMode(c.mode);
        ASSERT_TRUE(animation->Play("open"));
        Step(13);
        EXPECT_EQ(animation->IsPlaying("open"), c.playingAfter);
        EXPECT_FLOAT_EQ(animation->GetState("open")->time(), c.timeAfter);
        EXPECT_EQ(probe->hits.size(), c.events);
    }
}

TEST_F(AnimationTest, Play_StopsTheOtherClipsOfItsLayerAndKeepsItsTimeWhilePlaying)
{
    animation->gameObject()->SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("open")) << "plays automatically";
    Step(2);
    EXPECT_TRUE(animation->Play("shut"));
    EXPECT_FALSE(animation->IsPlaying("open"));
    Step(2);
    EXPECT_TRUE(animation->Play("shut"));
    EXPECT_FLOAT_EQ(animation->GetState("shut")->time(), 0.25f) << "already playing: not rewound";

    // Play stops clips of the same layer, so moving "open" to layer 1 lets both play at once.
    // StopAll then reaches across layers.
    animation->GetState("open")->SetLayer(1);
    EXPECT_TRUE(animation->Play("open"));
    EXPECT_TRUE(animation->IsPlaying("shut")) << "another layer";
    EXPECT_TRUE(animation->Play("open", PlayMode::StopAll));
    EXPECT_FALSE(animation->IsPlaying("shut"));
    EXPECT_FALSE(animation->Play("missing"));
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationTest, CrossFade_MovesTheWeightsThenStopsTheOldClip)
{
    animation->gameObject()->SetActive(true);
    animation->CrossFade("shut", 0.5f);
    // Two frames are 0.25 s, half of the 0.5 s fade, so both weights stand at 0.5.
    Step(2);
    EXPECT_FLOAT_EQ(animation->GetState("shut")->weight(), 0.5f);
    EXPECT_FLOAT_EQ(animation->GetState("open")->weight(), 0.5f);
    EXPECT_TRUE(animation->IsPlaying("open"));
    Step(2);
    EXPECT_FLOAT_EQ(animation->GetState("shut")->weight(), 1.0f);
    // "open" is at 0.5 s of its 1 s here, so it was stopped by the finished fade and not by
    // reaching its end.
    EXPECT_FALSE(animation->IsPlaying("open"));
    EXPECT_TRUE(animation->IsPlaying("shut"));
}

} // namespace
} // namespace engine::testing
