/*
 * Checks the timing arguments and packs them into an Observable; nothing runs until Subscribe
 * starts a timer subscription from them.
 */
#include "platform/rx/Observable.h"

#include "platform/base/Exceptions.h"
#include "platform/rx/TimerSubscription.h"

#include <cmath>
#include <utility>

namespace rx {

Disposable Observable::Subscribe(std::function<void(int64_t)> onNext, std::function<void()> onCompleted) const
{
    return Disposable(
        detail::TimerSubscription::Start(m_kind, m_seconds, m_type, std::move(onNext), std::move(onCompleted)));
}

Observable Timer(double seconds, tasks::DelayType type)
{
    // NaN has to be caught here, since the comparison below would quietly turn it into 0. Negative
    // delays do become 0: -2 ticks like 0.
    if (std::isnan(seconds)) {
        throw base::ArgumentOutOfRangeException("seconds");
    }
    return Observable(Observable::Kind::Timer, seconds > 0.0 ? seconds : 0.0, type);
}

Observable Interval(double seconds, tasks::DelayType type)
{
    // Written as a negation so that NaN is refused along with zero and negatives.
    if (!(seconds > 0.0)) {
        throw base::ArgumentOutOfRangeException("seconds");
    }
    return Observable(Observable::Kind::Interval, seconds, type);
}

Observable EveryUpdate()
{
    return Observable(Observable::Kind::EveryUpdate, 0.0, tasks::DelayType::Scaled);
}

Observable EveryLateUpdate()
{
    return Observable(Observable::Kind::EveryLateUpdate, 0.0, tasks::DelayType::Scaled);
}

} // namespace rx
