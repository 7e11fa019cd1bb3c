#pragma once
// One reload timer of the auto-loader: a kind of advert for one client and placement, with its back-off.
// retryOnce(reason) steps the back-off and starts a wait of that many seconds of real time, replacing the
// wait in progress; when a wait ends the timer raises OnTimer(seconds waited, timer, reason). A wait of 0
// ends inside the start, before it returns. The waits run as routines on the advert module's component and
// stop with it; without a live module nothing waits (a warning is logged).
//
// A timer that is stopped or restarted from inside its own OnTimer never cuts short the routine that is
// raising it: the routine forgets itself before raising and touches nothing of the timer afterwards, and
// a timer destroyed meanwhile is kept alive until the raise returns. Main thread.

#include "platform/base/Delegate.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"
#include "services/ADLoadRetry.h"
#include "services/AdType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Harbinet {

class AdPlacement;
class IAdClient;

class ADLoadDelay : public std::enable_shared_from_this<ADLoadDelay>
{
public:
    // The reason a timer holds until its first retryOnce.
    static constexpr int32_t kCreatedLoadReason = 100;
    // Seconds of real time between two looks at the clock while waiting.
    static constexpr double kCheckInterval = 0.5;

    using TimerHandler = base::Action<float, ADLoadDelay&, int32_t>;

    ADLoadDelay(AdType type, std::string unitIdentifier, IAdClient* client, AdPlacement* placement);
    ~ADLoadDelay();
    ADLoadDelay(const ADLoadDelay&) = delete;
    ADLoadDelay& operator=(const ADLoadDelay&) = delete;

    // Records reason, steps the back-off by it and waits the back-off's time.
    void retryOnce(int32_t reason);
    // Stops the wait in progress, then waits delay seconds of real time.
    void start(float delay);
    // Stops the wait in progress, if any; from names the caller in the log.
    void stop(const std::string& from);
    // Whether a wait is in progress.
    bool isWaiting() const noexcept { return m_waiting.has_value(); }

    // "ADLoadDelay[Debug][<kind>:<unit>]".
    std::string ToString() const;

    AdType adType;
    std::string adUnitIdentifier;
    IAdClient* client;
    AdPlacement* placement;
    int32_t loadRe = kCreatedLoadReason;
    ADLoadRetry retry;
    TimerHandler OnTimer;

private:
    // A wait in progress: where it runs and its routine there.
    struct Wait
    {
        engine::Ref<engine::MonoBehaviour> host;
        engine::Coroutine routine;
        uint64_t id = 0;
    };

    static tasks::Task<void> WaitRoutine(std::weak_ptr<ADLoadDelay> timer, uint64_t id, double delay);
    void onFinish(float seconds);

    std::optional<Wait> m_waiting;
    uint64_t m_nextWaitId = 1;
};

} // namespace Harbinet
