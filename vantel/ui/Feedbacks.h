#pragma once
// A player of feedback steps: one run plays its steps in list order, one after another (PlayAsSequence)
// or all together followed by a closing wait of TotalDuration, after an initial delay on unscaled time.
// A run is started by PlayFeedbacks, by EventKey on the event bus (TriggerSource Event), or once when the
// component starts. A start is refused while the player is playing or in cooldown, or while its object is
// inactive in the hierarchy; an accepted start first resets the steps, which cancels the previous run.
// Each run has its own cancellation source; a cancelled run ends as cancelled and, like a failed one,
// stops counting as playing. A player that never started is neither playing nor in cooldown.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "vantel/ui/Feedback.h"
#include "vantel/ui/TriggerSource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace script {
class ScriptDomain;
}

namespace QX::Vantel::Runtime::Feedbacks {

class Feedbacks : public engine::MonoBehaviour
{
public:
    enum class InitializationModes : int32_t
    {
        Manual = 0,
        AutoStart = 1,
    };

    // Binds every step to this player once and, with the Event flag, registers EventKey on the bus.
    void Initialization();
    // A run at the object's world position with Intensity.
    [[nodiscard]] tasks::Task<void> PlayFeedbacks();
    // A run with the given values; completes at once when the start is refused, otherwise when the run
    // ends (cancelled when the run is).
    [[nodiscard]] tasks::Task<void> PlayFeedbacks(engine::Vector3 position, float feedbacksIntensity);
    // Stops every step and cancels the run.
    void StopFeedbacks();
    // Cancels the run and resets every step.
    void ResetFeedbacks();

    float TotalDuration() const;
    bool IsPlaying() const;
    bool ContainsLoop() const;

    // The current run's source, made and kept when there is none.
    tasks::CancellationTokenSource& CancellationTokenSource();
    void SetCancellationTokenSource(tasks::CancellationTokenSource source);

    void AddFeedback(std::shared_ptr<Feedback> step);
    void InsertFeedback(int32_t index, std::shared_ptr<Feedback> step);
    void RemoveFeedback(int32_t index);
    void RemoveFeedback(const std::shared_ptr<Feedback>& step);
    // Throws ArgumentOutOfRangeException (named by the index's text past the end, "index" below 0).
    std::shared_ptr<Feedback> GetFeedbackByIndex(int32_t index) const;
    // The first step whose kind is exactly T; NullReferenceException when there is none.
    template <class T> std::shared_ptr<T> GetFeedback() const
    {
        std::shared_ptr<T> found = GetFeedback<T>(1);
        if (!found) {
            ThrowNoFeedback();
        }
        return found;
    }
    // The n-th (from 1) step whose kind is exactly T, or null; ArgumentOutOfRangeException for n < 1.
    template <class T> std::shared_ptr<T> GetFeedback(int32_t n) const
    {
        const std::shared_ptr<Feedback> found = FindFeedback(typeid(T), n);
        return std::static_pointer_cast<T>(found);
    }
    const std::vector<std::shared_ptr<Feedback>>& feedbacks() const noexcept { return m_Feedbacks; }
    // The step a sequence waits for; null when none.
    const std::shared_ptr<Feedback>& CurrentPlayingFeedback() const noexcept { return m_CurrentPlayingFeedback; }

    static void RegisterType(engine::TypeRegistry& registry);
    static void Bind(script::ScriptDomain& domain);

    bool PlayAsSequence = false;
    bool AutoPlayOnStart = false;
    Runtime::Feedbacks::TriggerSource TriggerSource = Runtime::Feedbacks::TriggerSource::Manual;
    std::string EventKey;
    InitializationModes InitializationMode = InitializationModes::AutoStart;
    float InitialDelay = 0.0f;
    float Intensity = 1.0f;
    float CooldownDuration = 0.0f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    [[nodiscard]] tasks::Task<void> Run(engine::Vector3 position, float intensity,
                                        tasks::CancellationTokenSource source, uint64_t run);
    std::shared_ptr<Feedback> FindFeedback(const std::type_info& kind, int32_t n) const;
    [[noreturn]] static void ThrowNoFeedback();
    void OnEventKey();
    void CancelRun();

    std::vector<std::shared_ptr<Feedback>> m_Feedbacks;
    // Unset until the first accepted start.
    std::optional<float> m_LastStartAt;
    std::optional<tasks::CancellationTokenSource> m_CancellationTokenSource;
    bool m_IsInitialization = false;
    std::shared_ptr<Feedback> m_CurrentPlayingFeedback;
    std::string m_registeredKey;
    bool m_registered = false;
    // Counts accepted starts, so that a run that ends leaves a newer run's state alone.
    uint64_t m_runs = 0;
};

} // namespace QX::Vantel::Runtime::Feedbacks
