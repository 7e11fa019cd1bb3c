/*
 * Keeps at most one recorded wait per timer and raises OnTimer when it ends. retryOnce steps the
 * back-off and calls start, which stops the old wait, records a new one under a fresh id and
 * launches WaitRoutine on the advert module. The routine polls the clock and, if its id is still
 * the recorded one, clears the record and calls onFinish. A shared_ptr must own the timer, since
 * the routine reaches it through a weak pointer.
 */
#include "services/ADLoadDelay.h"

#include "platform/base/NumberFormat.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Waits.h"
#include "services/ADLoadBase.h"
#include "services/Advertising.h"

#include <utility>

namespace Harbinet {

namespace {

void Log(const std::string& message)
{
    if (ADLoadBase::DebugLogADLoad) {
        engine::Debug::Log(message);
    }
}

std::string Number(double value)
{
    return base::ToString(value, base::Culture::Invariant());
}

} // namespace

ADLoadDelay::ADLoadDelay(AdType type, std::string unitIdentifier, IAdClient* adClient, AdPlacement* adPlacement)
    : adType(type), adUnitIdentifier(std::move(unitIdentifier)), client(adClient), placement(adPlacement)
{
}

ADLoadDelay::~ADLoadDelay()
{
    if (m_waiting && m_waiting->host && m_waiting->routine.IsValid()) {
        m_waiting->host->StopCoroutine(m_waiting->routine);
    }
}

void ADLoadDelay::retryOnce(int32_t reason)
{
    Log(ToString() + ".retryOnce(" + std::to_string(reason) + "," + retry.ToString() + ")");
    // Set before start, because a wait of 0 raises OnTimer with this value inside that call.
    loadRe = reason;
    retry.retryOnce(reason);
    start(retry.getTime());
}

void ADLoadDelay::start(float delay)
{
    Log(ToString() + ".start(" + Number(delay) + ")");
    stop("start");
    const engine::Ref<Advertising> module = Advertising::Instance();
    if (!module) {
        engine::Debug::LogWarning(ToString() + ".start(" + Number(delay) + ") without the advert module: no wait");
        return;
    }
    const uint64_t id = m_nextWaitId++;
    engine::Ref<engine::MonoBehaviour> host(module.get());
    // Recorded before the routine starts: a wait of 0 ends inside StartCoroutine and forgets it there.
    m_waiting = Wait{host, {}, id};
    const engine::Coroutine routine = host->StartCoroutine(WaitRoutine(weak_from_this(), id, delay));
    // If wait 1 had no delay and its handler started wait 2, the record now holds id 2 and must
    // not receive the routine of wait 1.
    if (m_waiting && m_waiting->id == id) {
        if (routine.IsValid()) {
            m_waiting->routine = routine;
        } else {
            m_waiting.reset();
        }
    }
}

void ADLoadDelay::stop(const std::string& from)
{
    if (!m_waiting) {
        return;
    }
    Log(ToString() + ".stop(\"" + from + "\")");
    const Wait waiting = std::move(*m_waiting);
    // Moving the value out leaves the optional engaged; this reset is what makes isWaiting false.
    m_waiting.reset();
    if (waiting.host && waiting.routine.IsValid()) {
        waiting.host->StopCoroutine(waiting.routine);
    }
}

std::string ADLoadDelay::ToString() const
{
    return "ADLoadDelay[Debug][" + ADLoadBase::getAdTypeKey(adType) + ":" + adUnitIdentifier + "]";
}

tasks::Task<void> ADLoadDelay::WaitRoutine(std::weak_ptr<ADLoadDelay> timer, uint64_t id, double delay)
{
    const double started = engine::Time::realtimeSinceStartupAsDouble();
    while (true) {
        const double elapsed = engine::Time::realtimeSinceStartupAsDouble() - started;
        // Tested before the first pause, so a delay of 0 or less ends without suspending. With
        // looks about 0.5 seconds apart, a delay of 1.2 ends near 1.5, and the handler gets that
        // measured time.
        if (delay <= elapsed) {
            // Held for the raise: OnTimer may drop the timer from its table.
            const std::shared_ptr<ADLoadDelay> self = timer.lock();
            if (self && self->m_waiting && self->m_waiting->id == id) {
                self->m_waiting.reset();
                self->onFinish(static_cast<float>(elapsed));
            }
            co_return;
        }
        auto wait = tasks::Delay(kCheckInterval, tasks::DelayType::Realtime);
        co_await wait;
    }
}

void ADLoadDelay::onFinish(float seconds)
{
    Log(ToString() + ".onFinish(" + Number(seconds) + ")");
    if (OnTimer) {
        OnTimer(seconds, *this, loadRe);
    }
}

} // namespace Harbinet
