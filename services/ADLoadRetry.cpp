/*
 * Steps an index through the table of waits: retryOnce moves it and getTime reads it, so the step
 * must come before the read.
 */
#include "services/ADLoadRetry.h"

#include "platform/base/NumberFormat.h"

namespace Harbinet {

int32_t ADLoadRetry::retryOnce(int32_t reason)
{
    m_retryTimes = reason == 1 || reason > 100 ? 0 : m_retryTimes + 1;
    // After the 64-second wait at index 6, the next failure gives 7, the table's size, and wraps
    // to 0.
    if (m_retryTimes >= static_cast<int32_t>(delayTime.size())) {
        m_retryTimes = 0;
    }
    return m_retryTimes;
}

float ADLoadRetry::getTime() const
{
    if (m_retryTimes < 0 || m_retryTimes >= static_cast<int32_t>(delayTime.size())) {
        return delayTime[1];
    }
    return delayTime[static_cast<std::size_t>(m_retryTimes)];
}

std::string ADLoadRetry::ToString() const
{
    return "ADLoadRetry[Debug][" + std::to_string(m_retryTimes) + "/" +
           base::ToString(getTime(), base::Culture::Invariant()) + "]";
}

} // namespace Harbinet
