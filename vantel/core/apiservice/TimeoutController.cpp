#include "vantel/core/apiservice/TimeoutController.h"

#include "platform/tasks/DelayType.h"

namespace QX::Vantel::APIService {

tasks::CancellationToken TimeoutController::Timeout(std::chrono::milliseconds limit)
{
    m_source.emplace();
    m_source->CancelAfter(limit, tasks::DelayType::Scaled);
    return m_source->Token();
}

bool TimeoutController::IsTimeout() const noexcept
{
    return m_source.has_value() && m_source->IsCancellationRequested();
}

void TimeoutController::Reset() noexcept
{
    // Dropping the source drops its timer; a token still held elsewhere is never cancelled.
    m_source.reset();
}

} // namespace QX::Vantel::APIService
