#pragma once
// One step of a feedback player. Around each kind's own play (OnPlayFeedback) the base adds the shared
// timing: the delay, the chance, loops with their break condition and repeat gap, the cooldown and the
// step's clock. A step is held by reference (shared) in its player's list; a play keeps its step alive.
// Waits are cancelled through the player's run source; a step played before its player initialised it
// has no owner and plays without one, so nothing but its own loop source can cancel its waits.

#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/rx/Disposable.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/DelayType.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Runtime {
class ICondition;
}

namespace QX::Vantel::Runtime::Feedbacks {

class Feedbacks;

class Feedback : public std::enable_shared_from_this<Feedback>
{
public:
    enum class TimescaleModes : int32_t
    {
        Scaled = 0,
        Unscaled = 1,
    };

    virtual ~Feedback();
    Feedback(const Feedback&) = delete;
    Feedback& operator=(const Feedback&) = delete;

    // Seconds one play takes.
    virtual float FeedbackDuration() const { return 0.0f; }
    // True from the start of a play proper until it ends normally (a failed or cancelled one stays true
    // until the next Reset).
    virtual bool FeedbackPlaying() const { return m_FeedbackPlaying; }

    // Binds the step to owner and lets the kind capture its scene state; run again to capture it anew.
    void Initialization(Feedbacks* owner);
    // One play: skipped when inactive or in cooldown; then the delay, the chance and the play or the loop.
    [[nodiscard]] tasks::Task<void> Play(engine::Vector3 position, float feedbacksIntensity);
    void Stop();
    void Reset();
    // Ends a loop at its current play (a looping step only).
    void BreakLoop();

    bool IgroreSequence() const noexcept { return m_IgroreSequence; }
    void SetIgroreSequence(bool value) noexcept { m_IgroreSequence = value; }
    bool IsLoop() const noexcept { return m_LoopCount != 0; }
    // Delay plus the plays and the pauses between them; an endless loop counts its first play only.
    float TotalDuration() const;
    // Seconds on the step's clock.
    float FeedbackTime() const;
    float FeedbackDeltaTime() const;
    // Whether a play now would be refused by the cooldown; never before the first play or after a Stop,
    // Reset or BreakLoop.
    bool InCooldown() const;
    tasks::CancellationTokenSource& LoopToken();
    // The source that cancels this step's waits: the run's for a plain step (none without an owner), the
    // loop's linked with the run's for a looping one.
    std::optional<tasks::CancellationTokenSource> LinkedTokenSource();
    // The player that initialised the step; null before that or once it is gone.
    Feedbacks* owner() const;

    static void RegisterType(engine::TypeRegistry& registry);

    float m_Delay = 0.0f;
    bool m_IgroreSequence = false;
    int32_t m_LoopCount = 0;
    bool m_ResetEveryLoop = false;
    std::shared_ptr<ICondition> m_BreakCondition;
    float m_DelayBetweenRepeats = 0.0f;
    float m_CooldownDuration = 0.0f;
    TimescaleModes m_TimescaleMode = TimescaleModes::Scaled;
    int32_t m_Chance = 100;
    bool IsActive = true;

protected:
    Feedback() = default;

    virtual void OnInitialization(Feedbacks* owner) { (void)owner; }
    [[nodiscard]] virtual tasks::Task<void> OnPlayFeedback(engine::Vector3 position, float intensity) = 0;
    virtual void OnStopFeedback() {}
    virtual void OnResetFeedback() {}

    tasks::DelayType Clock() const noexcept;
    // The token of the owner's current run; a token nothing cancels without an owner.
    tasks::CancellationToken RunToken() const;

    bool m_FeedbackPlaying = false;
    // Unset before the first play and after Stop, Reset and BreakLoop.
    std::optional<float> m_LastPlayTimestamp;
    int32_t m_CurrentRepeats = 0;
    bool m_Initialized = false;

private:
    [[nodiscard]] tasks::Task<void> PlayProper(engine::Vector3 position, float intensity);
    [[nodiscard]] tasks::Task<void> PlayLoop(engine::Vector3 position, float intensity);
    void DisposeLoopWatch();

    engine::Ref<Feedbacks> m_owner;
    rx::Disposable m_LoopDisposable;
    std::optional<tasks::CancellationTokenSource> m_LoopToken;
    std::optional<tasks::CancellationTokenSource> m_LinkedTokenSource;
};

} // namespace QX::Vantel::Runtime::Feedbacks
