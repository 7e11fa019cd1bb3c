#pragma once
// Drives the main scheduler by hand with a virtual clock, in the frame loop's phase order, and collects
// what reaches the unobserved-failure handler. Resets the scheduler on both ends of a test.

#include "platform/tasks/FrameTime.h"
#include "platform/tasks/Phase.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/UnobservedHandler.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace tasks::testing {

class FrameDriver
{
public:
    FrameDriver()
    {
        Scheduler::Main().Reset();
        SetUnobservedHandler([this](std::exception_ptr failure) { m_unobserved.push_back(failure); });
    }
    ~FrameDriver()
    {
        Scheduler::Main().Reset();
        SetUnobservedHandler({});
    }
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    // Begins a frame of `dt` real seconds; game time advances by dt * timeScale.
    void Begin(double dt = 0.25, double timeScale = 1.0)
    {
        m_time.frameCount += 1;
        m_time.deltaTime = dt * timeScale;
        m_time.unscaledDeltaTime = dt;
        m_time.time += dt * timeScale;
        m_time.unscaledTime += dt;
        m_time.realtimeSinceStartup += dt;
        Scheduler::Main().BeginFrame(m_time);
    }
    void Run(Phase phase)
    {
        m_phase = phase;
        Scheduler::Main().RunPhase(phase);
        m_phase.reset();
    }
    // One whole frame: one fixed step, then the other phases in order.
    void Step(double dt = 0.25, double timeScale = 1.0)
    {
        Begin(dt, timeScale);
        for (Phase phase : {Phase::FixedUpdate, Phase::Update, Phase::LateUpdate, Phase::EndOfFrame}) {
            Run(phase);
        }
    }
    void Steps(int frames, double dt = 0.25, double timeScale = 1.0)
    {
        for (int i = 0; i < frames; ++i) {
            Step(dt, timeScale);
        }
    }

    int64_t Frame() const noexcept { return m_time.frameCount; }
    // The phase being run, if any.
    std::optional<Phase> CurrentPhase() const noexcept { return m_phase; }

    const std::vector<std::exception_ptr>& Unobserved() const noexcept { return m_unobserved; }
    std::vector<std::string> UnobservedMessages() const
    {
        std::vector<std::string> messages;
        for (const std::exception_ptr& failure : m_unobserved) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                messages.emplace_back(e.what());
            }
        }
        return messages;
    }

private:
    FrameTime m_time;
    std::optional<Phase> m_phase;
    std::vector<std::exception_ptr> m_unobserved;
};

// Sets a flag when the coroutine frame that holds it is destroyed.
struct FrameProbe
{
    bool* destroyed;
    ~FrameProbe() { *destroyed = true; }
};

} // namespace tasks::testing
