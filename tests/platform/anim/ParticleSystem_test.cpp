/*
 * Tests the particle system's life cycle: bursts, looping, stopping, pausing, child systems,
 * clocks and stop actions. Make builds a system on an inactive object, the test finishes the
 * settings and activates it, and the particle count is compared after frames of 1/8 s. Emission
 * over time is switched off, so the counts come from bursts or from direct Emit calls and can be
 * stated exactly.
 */
#include "platform/anim/ParticleSystem.h"

#include "AnimTest.h"
#include "platform/engine/Transform.h"

namespace engine::testing {
namespace {

class ParticleSystemTest : public AnimTest
{
protected:
    void TearDown() override
    {
        // The clock test changes the global time scale; later tests need it back at 1.
        Time::SetTimeScale(1.0f);
        AnimTest::TearDown();
    }

    // A system on an inactive object: configured first, activated by the test.
    static ParticleSystem* Make(float duration, bool loop, float lifetime, std::vector<ParticleSystem::Burst> bursts)
    {
        GameObject* go = GameObject::Create("sparks");
        // An active object would start playing as soon as the component is added, before its
        // duration and bursts are set.
        go->SetActive(false);
        auto* system = go->AddComponent<ParticleSystem>();
        system->main().duration = duration;
        system->main().loop = loop;
        system->main().startLifetime = lifetime;
        system->emission().rateOverTime = 0.0f;
        system->emission().bursts = std::move(bursts);
        return system;
    }
};

TEST_F(ParticleSystemTest, NonLooping_EmitsItsBurstsThenStopsAfterItsDuration)
{
    ParticleSystem* system = Make(1.0f, false, 0.5f, {{0.0f, 2}, {0.25f, 5}});
    system->main().stopAction = ParticleSystemStopAction::Callback;
    int stops = 0;
    system->stopped().Subscribe([&stops](ParticleSystem&) { ++stops; });
    system->gameObject()->SetActive(true); // plays on awake
    EXPECT_TRUE(system->isPlaying());

    // Steps of 1/8 s: the count after each one.
    const int counts[] = {2, 2, 7, 7, 5, 5, 0, 0};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(system->isPlaying());
        Step();
        EXPECT_EQ(system->particleCount(), counts[i]);
    }
    EXPECT_TRUE(system->isStopped()) << "the duration is over and every particle has died";
    EXPECT_FALSE(system->IsAlive());
    EXPECT_EQ(stops, 1);
    // More frames after the end must not report the stop a second time.
    Step(4);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, Looping_RepeatsItsBurstsEveryCycle)
{
    ParticleSystem* system = Make(0.5f, true, 0.2f, {{0.0f, 3}});
    system->gameObject()->SetActive(true);
    // A cycle of 0.5 s is four steps. The particles live 0.2 s: one step later they are 0.125 s
    // old, two steps later 0.25 s and gone. The fifth and ninth steps begin new cycles.
    const int counts[] = {3, 3, 0, 0, 3, 3, 0, 0, 3};
    for (int expected : counts) {
        Step();
        EXPECT_EQ(system->particleCount(), expected);
    }
    EXPECT_TRUE(system->isPlaying());
}

TEST_F(ParticleSystemTest, StopPauseAndClear)
{
    ParticleSystem* system = Make(5.0f, true, 1.0f, {{0.0f, 4}});
    system->gameObject()->SetActive(true);
    Step();
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->IsAlive()) << "its particles live on";
    Step(4);
    EXPECT_EQ(system->particleCount(), 4);
    // Eight steps after their emission the particles reach their lifetime of 1 s. Stopping ended
    // new bursts but let these finish.
    Step(4);
    EXPECT_EQ(system->particleCount(), 0);

    // Playing after a full stop starts again at time 0, so the burst at 0 goes out once more.
    system->Play();
    Step();
    system->Pause();
    Step(20);
    EXPECT_TRUE(system->isPaused());
    // The 20 paused steps last 2.5 s, longer than the particles live, yet neither their age nor
    // the system's time has moved.
    EXPECT_EQ(system->particleCount(), 4);
    EXPECT_FLOAT_EQ(system->time(), 0.125f);
    system->Play();
    EXPECT_TRUE(system->isPlaying());
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
    // Emit adds particles even though the system is stopped.
    system->Emit(3);
    EXPECT_EQ(system->particleCount(), 3);
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, Children_FollowPlayAndStopUnlessLeftOut)
{
    ParticleSystem* parent = Make(5.0f, true, 1.0f, {});
    ParticleSystem* child = Make(5.0f, true, 1.0f, {});
    // Neither system starts by itself, so the child can play only because its parent was told to.
    child->main().playOnAwake = false;
    parent->main().playOnAwake = false;
    child->transform()->SetParent(parent->transform());
    parent->gameObject()->SetActive(true);
    child->gameObject()->SetActive(true);
    EXPECT_FALSE(child->isPlaying());

    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Stop(false);
    EXPECT_TRUE(child->isPlaying());
    // IsAlive includes children unless false is passed. The parent has no particles of its own, so
    // alone it counts as dead once stopped.
    EXPECT_TRUE(parent->IsAlive()) << "a child still plays";
    EXPECT_FALSE(parent->IsAlive(false));
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, Clock_ScaledUnscaledAndSimulationSpeed)
{
    struct Case
    {
        const char* name;
        float timeScale;
        bool unscaled;
        float simulationSpeed;
        int stepsToBurst;
    };
    // The burst is due at 0.25 s and goes out in the step that passes this time. Steps of 0.125 s
    // reach it after two and send it in the third; at half scale four steps reach it and the fifth
    // sends; at double speed one step reaches it and the second sends.
    const Case cases[] = {
        {"scaled", 1.0f, false, 1.0f, 3},
        {"half time", 0.5f, false, 1.0f, 5},
        {"half time, unscaled", 0.5f, true, 1.0f, 3},
        {"double speed", 1.0f, false, 2.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        ParticleSystem* system = Make(5.0f, false, 5.0f, {{0.25f, 1}});
        system->main().useUnscaledTime = c.unscaled;
        system->main().simulationSpeed = c.simulationSpeed;
        system->gameObject()->SetActive(true);
        int steps = 0;
        // The limit of 20 steps keeps a burst that never comes from hanging the test. The
        // particle's 5 s lifetime ensures it is still there to be counted.
        while (system->particleCount() == 0 && steps < 20) {
            Step();
            ++steps;
        }
        EXPECT_EQ(steps, c.stepsToBurst);
        Object::DestroyImmediate(system->gameObject());
    }
}

TEST_F(ParticleSystemTest, StopActionDisable_DeactivatesTheObjectWhenDone)
{
    ParticleSystem* system = Make(0.25f, false, 0.125f, {{0.0f, 1}});
    system->main().stopAction = ParticleSystemStopAction::Disable;
    system->gameObject()->SetActive(true);
    // The duration of 0.25 s ends after two steps, and by then the one particle has died as well,
    // so three steps are enough for the action to take effect.
    Step(3);
    EXPECT_FALSE(system->gameObject()->activeSelf());
    system->gameObject()->SetActive(true);
    EXPECT_TRUE(system->isPlaying()) << "plays again on activation";
}

} // namespace
} // namespace engine::testing
