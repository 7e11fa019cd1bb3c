/*
 * Plays a list of feedback steps as runs, each a coroutine with its own cancellation source. Every
 * way of starting goes through the PlayFeedbacks overload with arguments, which refuses or
 * accepts, resets the steps, stores a new source and launches Run. Run awaits the steps in turn,
 * or starts them together and waits out their computed length. The current step, the last start
 * time and the run counter are shared between runs and the queries, so the order in which they
 * change matters.
 */
#include "vantel/ui/Feedbacks.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/AttachCancellation.h"
#include "platform/tasks/Waits.h"
#include "vantel/core/events/EventManager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace QX::Vantel::Runtime::Feedbacks {

void Feedbacks::Start()
{
    // Initialisation comes before the automatic play, so in AutoStart mode the steps are bound to
    // this player when the first run starts.
    if (InitializationMode == InitializationModes::AutoStart) {
        Initialization();
    }
    if (AutoPlayOnStart) {
        PlayFeedbacks().Forget();
    }
}

void Feedbacks::OnDestroy()
{
    StopFeedbacks();
    if (m_registered) {
        // Unregisters with the key saved at registration; EventKey is public and may have changed
        // since.
        EventManager::UnRegister<>(m_registeredKey, base::Action<>(this, &Feedbacks::OnEventKey));
        m_registered = false;
    }
}

void Feedbacks::Initialization()
{
    // Later calls stop here, which keeps the event handler from being registered twice.
    if (m_IsInitialization) {
        return;
    }
    // Looping over a copy keeps the iteration valid, and the steps alive, should a step change
    // this player's list while it is being initialised. The stop, reset and run loops do the same.
    const std::vector<std::shared_ptr<Feedback>> steps = m_Feedbacks;
    for (const std::shared_ptr<Feedback>& step : steps) {
        if (step) {
            step->Initialization(this);
        }
    }
    if (HasFlag(TriggerSource, Runtime::Feedbacks::TriggerSource::Event)) {
        m_registeredKey = EventKey;
        EventManager::Register<>(m_registeredKey, base::Action<>(this, &Feedbacks::OnEventKey));
        m_registered = true;
    }
    m_IsInitialization = true;
}

void Feedbacks::OnEventKey()
{
    PlayFeedbacks().Forget();
}

tasks::Task<void> Feedbacks::PlayFeedbacks()
{
    return PlayFeedbacks(transform()->position(), Intensity);
}

tasks::Task<void> Feedbacks::PlayFeedbacks(engine::Vector3 position, float feedbacksIntensity)
{
    // Cooldown counts from the last accepted start, not from the end of the run. With
    // CooldownDuration 2 and a start at 10, a call at 11.5 is refused (1.5 < 2) and one at 12 is
    // no longer cooling. Zero or less turns the cooldown off.
    const bool cooling =
        CooldownDuration > 0.0f && m_LastStartAt && engine::Time::unscaledTime() - *m_LastStartAt < CooldownDuration;
    if (IsPlaying() || cooling || !gameObject()->activeInHierarchy()) {
        return tasks::CompletedTask();
    }
    // Must come before the new source is stored: the reset cancels whatever source the member
    // holds, which would otherwise be the new run's own.
    ResetFeedbacks();
    tasks::CancellationTokenSource source;
    m_CancellationTokenSource = source;
    m_LastStartAt = engine::Time::unscaledTime();
    return Run(position, feedbacksIntensity, std::move(source), ++m_runs).AttachTo(*this);
}

// The arguments are taken by value because the coroutine goes on after its caller has returned;
// references could dangle at the first wait.
tasks::Task<void> Feedbacks::Run(engine::Vector3 position, float intensity, tasks::CancellationTokenSource source,
                                 uint64_t run)
{
    const tasks::CancellationToken token = source.Token();
    try {
        if (InitialDelay > 0.0f) {
            auto delay = tasks::Delay(InitialDelay, tasks::DelayType::Unscaled, token);
            co_await delay;
        }
        // Copied after the initial delay, so list changes made during the delay still count, while
        // later ones wait for the next run.
        const std::vector<std::shared_ptr<Feedback>> steps = m_Feedbacks;
        for (const std::shared_ptr<Feedback>& step : steps) {
            if (!step) {
                continue;
            }
            if (PlayAsSequence && !step->IgroreSequence()) {
                m_CurrentPlayingFeedback = step;
                // Play receives no token, so cancellation is attached to the wait on its task
                // instead.
                tasks::Task<void> play = tasks::AttachCancellation(step->Play(position, intensity), token);
                co_await play;
            } else {
                // Not awaited: in a sequence this step runs alongside the ones that follow it.
                step->Play(position, intensity).Forget();
            }
        }
        // The steps were started without keeping their tasks, so a wait of computed length stands
        // in for their end.
        if (!PlayAsSequence) {
            auto closing = tasks::Delay(TotalDuration(), tasks::DelayType::Unscaled, token);
            co_await closing;
        }
    } catch (...) {
        // If run 1 ends after start 2 was accepted, m_runs is 2 and the test fails, so the step
        // run 2 is waiting for stays set.
        if (run == m_runs) {
            m_CurrentPlayingFeedback.reset();
        }
        // Rethrown so that the run's task ends as cancelled or failed rather than as completed.
        throw;
    }
    if (run == m_runs) {
        m_CurrentPlayingFeedback.reset();
    }
}

void Feedbacks::CancelRun()
{
    if (m_CancellationTokenSource) {
        // The source is moved out and the member emptied before Cancel, so code that the
        // cancellation sets off finds no current source and cannot cancel it a second time.
        tasks::CancellationTokenSource source = std::move(*m_CancellationTokenSource);
        m_CancellationTokenSource.reset();
        source.Cancel();
    }
}

void Feedbacks::StopFeedbacks()
{
    const std::vector<std::shared_ptr<Feedback>> steps = m_Feedbacks;
    for (const std::shared_ptr<Feedback>& step : steps) {
        if (step) {
            step->Stop();
        }
    }
    m_CurrentPlayingFeedback.reset();
    CancelRun();
}

void Feedbacks::ResetFeedbacks()
{
    m_CurrentPlayingFeedback.reset();
    // The old run is cancelled before the steps are reset, so that it does not go on to start more
    // of them afterwards.
    CancelRun();
    const std::vector<std::shared_ptr<Feedback>> steps = m_Feedbacks;
    for (const std::shared_ptr<Feedback>& step : steps) {
        if (step) {
            step->Reset();
        }
    }
}

// Computed from the current list, skipping null and inactive steps. With InitialDelay 1 and steps
// of 2 and 3, a sequence gives 1 + 5 = 6 and a joint play 1 + 3 = 4. Steps that ignore the
// sequence add nothing to the sequence's sum.
float Feedbacks::TotalDuration() const
{
    float steps = 0.0f;
    for (const std::shared_ptr<Feedback>& step : m_Feedbacks) {
        if (!step || !step->IsActive) {
            continue;
        }
        if (PlayAsSequence) {
            if (!step->IgroreSequence()) {
                steps += step->TotalDuration();
            }
        } else {
            steps = std::max(steps, step->TotalDuration());
        }
    }
    return InitialDelay + steps;
}

bool Feedbacks::IsPlaying() const
{
    // A sequence counts as playing while it holds a current step; a joint play is judged by the
    // clock instead, from the last accepted start.
    if (PlayAsSequence) {
        return m_CurrentPlayingFeedback != nullptr;
    }
    return m_LastStartAt && engine::Time::unscaledTime() - *m_LastStartAt < TotalDuration();
}

bool Feedbacks::ContainsLoop() const
{
    return std::any_of(m_Feedbacks.begin(), m_Feedbacks.end(),
                       [](const std::shared_ptr<Feedback>& step) { return step && step->IsLoop(); });
}

tasks::CancellationTokenSource& Feedbacks::CancellationTokenSource()
{
    if (!m_CancellationTokenSource) {
        m_CancellationTokenSource.emplace();
    }
    // The reference points into the optional, so it must not be used after CancelRun has emptied
    // it.
    return *m_CancellationTokenSource;
}

void Feedbacks::SetCancellationTokenSource(tasks::CancellationTokenSource source)
{
    m_CancellationTokenSource = std::move(source);
}

void Feedbacks::AddFeedback(std::shared_ptr<Feedback> step)
{
    m_Feedbacks.push_back(std::move(step));
}

void Feedbacks::InsertFeedback(int32_t index, std::shared_ptr<Feedback> step)
{
    // An index equal to the size is allowed and appends: with three steps, 0 to 3 are valid here
    // but only 0 to 2 for removal.
    if (index < 0 || static_cast<std::size_t>(index) > m_Feedbacks.size()) {
        throw base::ArgumentOutOfRangeException("index");
    }
    m_Feedbacks.insert(m_Feedbacks.begin() + index, std::move(step));
}

void Feedbacks::RemoveFeedback(int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_Feedbacks.size()) {
        throw base::ArgumentOutOfRangeException("index");
    }
    m_Feedbacks.erase(m_Feedbacks.begin() + index);
}

void Feedbacks::RemoveFeedback(const std::shared_ptr<Feedback>& step)
{
    // Compares pointers, removes only the first match, and ignores a step that is not in the list.
    const auto found = std::find(m_Feedbacks.begin(), m_Feedbacks.end(), step);
    if (found != m_Feedbacks.end()) {
        m_Feedbacks.erase(found);
    }
}

std::shared_ptr<Feedback> Feedbacks::GetFeedbackByIndex(int32_t index) const
{
    // The size is cast to a signed type before subtracting, so an empty list gives -1: index 0 is
    // caught here, while -1 falls through to the check below.
    if (index > static_cast<int32_t>(m_Feedbacks.size()) - 1) {
        throw base::ArgumentOutOfRangeException(std::to_string(index));
    }
    if (index < 0) {
        throw base::ArgumentOutOfRangeException("index");
    }
    return m_Feedbacks[static_cast<std::size_t>(index)];
}

std::shared_ptr<Feedback> Feedbacks::FindFeedback(const std::type_info& kind, int32_t n) const
{
    if (n < 1) {
        throw base::ArgumentOutOfRangeException(std::to_string(n));
    }
    int32_t seen = 0;
    for (const std::shared_ptr<Feedback>& step : m_Feedbacks) {
        if (!step) {
            continue;
        }
        const Feedback& candidate = *step;
        // typeid on the reference yields the step's dynamic type, so subclasses of the kind do not
        // match; GetFeedback's static cast relies on that. The counter rises only on a match: with
        // n 2, the first match is passed over and the second returned.
        if (typeid(candidate) == kind && ++seen == n) {
            return step;
        }
    }
    return nullptr;
}

void Feedbacks::ThrowNoFeedback()
{
    throw base::NullReferenceException();
}

} // namespace QX::Vantel::Runtime::Feedbacks
