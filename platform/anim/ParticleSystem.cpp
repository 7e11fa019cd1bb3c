/*
 * Simulates particles as a list of ages. Play, Stop, Pause and Clear fan out through ForEach, and
 * all but Clear then let UpdateTicking take or drop the frame subscription. While subscribed, a
 * frame runs Tick and then Advance, which ages particles, emits new ones through Spawn and notices
 * the end of the run. FinishIfDone comes last in both StopOne and Advance, because a stop action
 * may deactivate or destroy the object.
 */
#include "platform/anim/ParticleSystem.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/rx/Observable.h"

#include <algorithm>
#include <cmath>

namespace engine {

ParticleSystem::~ParticleSystem()
{
    // The frame callback captures a raw this, so the subscription must not outlive the object.
    m_tick.Dispose();
}

template <class F> void ParticleSystem::ForEach(bool withChildren, F&& action)
{
    if (!withChildren || gameObject() == nullptr) {
        action(*this);
        return;
    }
    // This system first, then those below it, depth first; inactive ones too, as a deactivated child may
    // be played later.
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        action(*system);
    }
}

void ParticleSystem::Play(bool withChildren)
{
    ForEach(withChildren, [](ParticleSystem& s) { s.PlayOne(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior)
{
    ForEach(withChildren, [stopBehavior](ParticleSystem& s) { s.StopOne(stopBehavior); });
}

void ParticleSystem::Pause(bool withChildren)
{
    ForEach(withChildren, [](ParticleSystem& s) { s.PauseOne(); });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForEach(withChildren, [](ParticleSystem& s) { s.ClearOne(); });
}

void ParticleSystem::PlayOne()
{
    // Playing again while already playing restarts the cycle but keeps the living particles; a
    // paused system skips the reset and resumes where it was.
    if (m_state != State::Paused) {
        m_time = 0.0f;
        m_delayLeft = m_main.startDelay;
        m_pendingEmission = 0.0f;
        m_emitting = true;
        // Bursts at time 0 go out with the first step, like any other.
    }
    m_state = State::Playing;
    // Cancels a stop action still owed from an earlier Stop whose particles had not all died.
    m_finishPending = false;
    UpdateTicking();
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior behavior)
{
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        ClearOne();
    }
    // Only a system that was running owes a stop action, so a repeated Stop does not queue a
    // second one.
    if (m_state != State::Stopped) {
        m_finishPending = true;
    }
    m_state = State::Stopped;
    m_emitting = false;
    m_time = 0.0f;
    UpdateTicking();
    FinishIfDone();
}

void ParticleSystem::PauseOne()
{
    m_state = State::Paused;
    UpdateTicking();
}

void ParticleSystem::Emit(int count)
{
    Spawn(count);
    // Even a stopped system needs the frame clock now, or the added particles would never age.
    UpdateTicking();
}

void ParticleSystem::Spawn(int count)
{
    // What does not fit is dropped, not owed: with a maximum of 1000 and 998 alive, a count of 5
    // adds 2. A maximum lowered below the current count gives no room but removes nothing.
    const int room = std::max(0, m_main.maxParticles - static_cast<int>(m_ages.size()));
    m_ages.insert(m_ages.end(), static_cast<std::size_t>(std::clamp(count, 0, room)), 0.0f);
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    if (m_state != State::Stopped || !m_ages.empty()) {
        return true;
    }
    if (withChildren && gameObject() != nullptr) {
        for (const ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
            // The list already holds the whole subtree, so each system is asked about itself
            // alone.
            if (system != this && system->IsAlive(false)) {
                return true;
            }
        }
    }
    return false;
}

void ParticleSystem::OnActivationChanged()
{
    const GameObject* go = gameObject();
    const bool live = go != nullptr && go->activeInHierarchy() && !isDestroying();
    // A repeated notification without a real change must not restart a playOnAwake system.
    if (live == m_live) {
        return;
    }
    // Set before PlayOne, whose UpdateTicking call reads it.
    m_live = live;
    if (live) {
        if (m_main.playOnAwake) {
            PlayOne();
        }
    } else {
        // Leaving the scene takes the particles along, without a stop action.
        m_ages.clear();
        m_finishPending = false;
        m_state = State::Stopped;
        m_emitting = false;
    }
    UpdateTicking();
}

void ParticleSystem::OnDisableForDestroy()
{
    m_live = false;
    UpdateTicking();
}

void ParticleSystem::UpdateTicking()
{
    const bool wanted = m_live && m_state != State::Paused && (m_state == State::Playing || !m_ages.empty());
    // Subscribing only when no subscription is held keeps time from advancing twice a frame.
    if (wanted && m_tick.IsDisposed()) {
        m_tick = rx::EveryUpdate().Subscribe([this](int64_t) { Tick(); });
        m_tick.AddTo(*this);
    } else if (!wanted) {
        m_tick.Dispose();
    }
}

void ParticleSystem::Tick()
{
    const float dt = m_main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Advance can run stop action handlers, so their standard exceptions are logged here and go no
    // further.
    try {
        Advance(dt * m_main.simulationSpeed);
    } catch (const std::exception& failure) {
        Debug::LogException(failure);
    }
}

void ParticleSystem::Advance(float deltaTime)
{
    if (deltaTime <= 0.0f) {
        return;
    }
    // Particles age first, so the ones emitted in this step start at age 0.
    const float lifetime = m_main.startLifetime;
    for (float& age : m_ages) {
        age += deltaTime;
    }
    // The lifetime is read afresh each step, so changing startLifetime also affects particles
    // already alive.
    std::erase_if(m_ages, [lifetime](float age) { return age >= lifetime; });

    if (m_state == State::Playing && m_emitting) {
        float step = deltaTime;
        if (m_delayLeft > 0.0f) {
            // The delay uses up only its part of the step: with 0.1 left and a step of 0.25,
            // emission still gets 0.15.
            const float waited = std::min(m_delayLeft, step);
            m_delayLeft -= waited;
            step -= waited;
        }
        const float duration = std::max(m_main.duration, 1e-4f);
        // Splits the step at cycle ends: at 4.9 of a 5 second loop, a step of 0.3 covers 4.9 to 5,
        // then 0 to 0.2.
        while (step > 0.0f && m_emitting) {
            const float from = m_time;
            const float to = std::min(from + step, duration);
            if (!(to > from)) {
                break; // what is left of the step is below the clock's resolution
            }
            step -= to - from;
            if (m_emission.enabled) {
                m_pendingEmission += m_emission.rateOverTime * (to - from);
                // The fraction is carried over: at 10 per second, steps of 0.25 give 2.5, so 2 go
                // out and 0.5 stays, then 3.
                const int whole = static_cast<int>(std::floor(m_pendingEmission));
                m_pendingEmission -= static_cast<float>(whole);
                Spawn(whole);
                for (const Burst& burst : m_emission.bursts) {
                    // The half-open range keeps a burst on the boundary of two steps from going
                    // out twice.
                    if (burst.time >= from && burst.time < to) {
                        Spawn(burst.count);
                    }
                }
            }
            m_time = to;
            if (to >= duration) {
                if (m_main.loop) {
                    m_time = 0.0f;
                } else {
                    m_emitting = false;
                }
            }
        }
    }

    // A run that ends by itself stays Playing until its last particle is gone, and only then owes
    // its stop action.
    if (m_state == State::Playing && !m_emitting && m_ages.empty()) {
        m_state = State::Stopped;
        m_time = 0.0f;
        m_finishPending = true;
    }
    UpdateTicking();
    FinishIfDone();
}

void ParticleSystem::FinishIfDone()
{
    if (!m_finishPending || m_state != State::Stopped || !m_ages.empty()) {
        return;
    }
    // Cleared before acting, so a handler that calls Stop or Play does not run the same action
    // again.
    m_finishPending = false;
    GameObject* go = gameObject();
    if (go == nullptr) {
        return;
    }
    switch (m_main.stopAction) {
    case ParticleSystemStopAction::None:
        break;
    case ParticleSystemStopAction::Disable:
        go->SetActive(false);
        break;
    case ParticleSystemStopAction::Destroy:
        Object::Destroy(go);
        break;
    case ParticleSystemStopAction::Callback:
        m_stopped.Invoke(*this);
        go->SendMessage("OnParticleSystemStopped", SendMessageOptions::DontRequireReceiver);
        break;
    }
}

} // namespace engine
