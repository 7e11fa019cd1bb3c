/*
 * Queues callbacks and runs the due ones from a hook after Update. Post stamps each with its frame
 * and due time, RunDue takes out those that have passed both, and a reset drops the rest before
 * running the gathered resets.
 */
#include "platform/sdk/SdkDispatcher.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <exception>
#include <string>

namespace sdk {

SdkDispatcher& SdkDispatcher::Instance()
{
    static SdkDispatcher dispatcher;
    return dispatcher;
}

SdkDispatcher::SdkDispatcher()
{
    engine::Loop::AddFrameHook(engine::FrameHookPoint::AfterUpdate, [this] { RunDue(); });
    engine::Loop::AddResetHook([this] { ResetAll(); });
}

uint64_t SdkDispatcher::Post(double delaySeconds, std::function<void()> callback)
{
    const uint64_t id = m_nextId++;
    // Negative and NaN delays both become zero, since neither compares greater than 0.0.
    const double delay = delaySeconds > 0.0 ? delaySeconds : 0.0;
    m_pending.push_back(
        {id, engine::Time::frameCount(), engine::Time::realtimeSinceStartupAsDouble() + delay, std::move(callback)});
    return id;
}

bool SdkDispatcher::Cancel(uint64_t id)
{
    const auto it = std::find_if(m_pending.begin(), m_pending.end(), [id](const Pending& p) { return p.id == id; });
    if (it == m_pending.end()) {
        return false;
    }
    m_pending.erase(it);
    return true;
}

void SdkDispatcher::AddReset(std::function<void()> reset)
{
    m_resets.push_back(std::move(reset));
}

void SdkDispatcher::RunDue()
{
    if (m_pending.empty()) {
        return;
    }
    const int64_t frame = engine::Time::frameCount();
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    std::vector<Pending> due;
    // Due entries leave the queue before any runs, so a callback may Post or Cancel freely;
    // cancelling one of the same batch gives false. One posted in frame 10 with no delay waits for
    // frame 11.
    std::erase_if(m_pending, [&](Pending& p) {
        if (p.postedFrame >= frame || p.due > now) {
            return false;
        }
        due.push_back(std::move(p));
        return true;
    });
    // The stable sort keeps the order of posting for equal due times.
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
    for (Pending& p : due) {
        try {
            p.callback();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("An SDK callback failed: ") + e.what());
        }
    }
}

void SdkDispatcher::ResetAll()
{
    m_pending.clear();
    // The resets stay in the list, so they run again at each later reset.
    for (const auto& reset : m_resets) {
        reset();
    }
}

} // namespace sdk
