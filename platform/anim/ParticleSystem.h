#pragma once
// Particles as counts and ages, without positions or pixels. A playing system emits for `duration`
// seconds (again and again when it loops) at rateOverTime, plus its bursts at their times in each cycle;
// every particle lives startLifetime seconds. A system that stops emitting (by Stop, or a non-looping one
// at the end of its duration) is alive until its last particle dies. Time is the scaled frame clock
// (unless useUnscaledTime) times simulationSpeed, read in the scheduler's Update phase.
//
// Play, Stop, Pause and Clear act on the particle systems below this one too unless told otherwise.

#include "platform/base/Event.h"
#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"

#include <vector>

namespace engine {

class TypeRegistry;

enum class ParticleSystemStopBehavior
{
    StopEmittingAndClear = 0,
    StopEmitting = 1
};

// What a system does when it has stopped and its last particle has died.
enum class ParticleSystemStopAction
{
    None = 0,
    // Deactivates its object.
    Disable = 1,
    // Destroys its object.
    Destroy = 2,
    // Raises `stopped` and sends the message "OnParticleSystemStopped" to the object's components.
    Callback = 3
};

class ParticleSystem final : public Component
{
public:
    struct MainModule
    {
        // Seconds of one emission cycle.
        float duration = 5.0f;
        bool loop = true;
        // Seconds between Play and the first emission.
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        // Plays each time the object becomes active.
        bool playOnAwake = true;
        int maxParticles = 1000;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    struct Burst
    {
        // Seconds into the cycle.
        float time = 0.0f;
        int count = 0;
    };
    struct EmissionModule
    {
        bool enabled = true;
        // Particles per second.
        float rateOverTime = 10.0f;
        std::vector<Burst> bursts;
    };

    ParticleSystem() = default;
    ~ParticleSystem() override;

    MainModule& main() noexcept { return m_main; }
    const MainModule& main() const noexcept { return m_main; }
    EmissionModule& emission() noexcept { return m_emission; }
    const EmissionModule& emission() const noexcept { return m_emission; }

    // Starts from the beginning of a cycle, or goes on when paused.
    void Play(bool withChildren = true);
    // Stops emitting; with StopEmittingAndClear the particles go as well.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    // Freezes emission and particles.
    void Pause(bool withChildren = true);
    // Removes every particle.
    void Clear(bool withChildren = true);
    // Adds count particles now (up to maxParticles), playing or not.
    void Emit(int count);

    // Playing: emitting, or not yet stopped after the end of its duration while particles live.
    bool isPlaying() const noexcept { return m_state == State::Playing; }
    bool isPaused() const noexcept { return m_state == State::Paused; }
    bool isStopped() const noexcept { return m_state == State::Stopped; }
    bool isEmitting() const noexcept { return m_state == State::Playing && m_emitting; }
    // Playing, paused or with particles (in this system or, withChildren, one below it).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const noexcept { return static_cast<int>(m_ages.size()); }
    // Seconds into the current cycle.
    float time() const noexcept { return m_time; }

    // Raised with ParticleSystemStopAction::Callback.
    base::Event<ParticleSystem&>& stopped() noexcept { return m_stopped; }

    // The type's entry in the registry (see RegisterAnimTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    void OnActivationChanged() override;
    void OnDisableForDestroy() override;

private:
    enum class State
    {
        Stopped,
        Playing,
        Paused
    };

    template <class F> void ForEach(bool withChildren, F&& action);
    void PlayOne();
    void StopOne(ParticleSystemStopBehavior behavior);
    void PauseOne();
    void ClearOne() noexcept { m_ages.clear(); }
    void UpdateTicking();
    void Tick();
    void Advance(float deltaTime);
    void Spawn(int count);
    // Runs the stop action once a stopped system has lost its last particle.
    void FinishIfDone();

    MainModule m_main;
    EmissionModule m_emission;
    State m_state = State::Stopped;
    bool m_emitting = false;
    bool m_finishPending = false;
    float m_time = 0.0f;
    float m_delayLeft = 0.0f;
    float m_pendingEmission = 0.0f;
    // Seconds each live particle has lived.
    std::vector<float> m_ages;
    bool m_live = false;
    rx::Disposable m_tick;
    base::Event<ParticleSystem&> m_stopped;
};

} // namespace engine
