#pragma once
// The game's network clock: a scene component that asks the world-time service at start and then every
// 10 s of scaled game time until one answer has been read, and tells the time from that answer, advanced
// by the real time elapsed since it arrived. Overlapping fetches may happen; the last success wins.

#include "platform/base/DateTime.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/rx/Disposable.h"
#include "platform/tasks/Task.h"

#include <string>

namespace engine {
class TypeRegistry;
}

class WorldTimeAPI final : public engine::MonoBehaviour
{
public:
    static constexpr double kRetrySeconds = 10.0;

    WorldTimeAPI() = default;

    // The one live clock; null before one woke or once it is destroyed.
    static WorldTimeAPI* Instance() { return s_Instance.get(); }

    // Whether a network answer has been read.
    bool IsTimeLodaed() const noexcept { return m_IsTimeLodaed; }
    // The stored date and time (the device's local time at creation until an answer) plus the real
    // seconds elapsed since it was stored.
    base::DateTime GetCurrentDateTime() const;
    // The stored date and time as text, in the current culture's general format.
    std::string GetTime() const;
    // Starts one more fetch.
    void OnTime();

    // The world-time service's address.
    static std::string API_URL();

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    [[nodiscard]] tasks::Task<void> FetchAsync();
    void SetCurrentDateTime(base::DateTime value);

    static inline engine::Ref<WorldTimeAPI> s_Instance;

    base::DateTime m_currentDateTime = base::DateTime::Now();
    float m_realtimeMark = engine::Time::realtimeSinceStartup();
    bool m_IsTimeLodaed = false;
    rx::Disposable m_UpdatrTime;
};
