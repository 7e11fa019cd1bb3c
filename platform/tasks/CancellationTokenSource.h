#pragma once

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/DelayType.h"

#include <chrono>
#include <initializer_list>
#include <memory>
#include <vector>

namespace tasks {

namespace detail {
class CancelState;
}

// Signals cancellation to its tokens. Copies share one source. Main thread only, except
// IsCancellationRequested.
class CancellationTokenSource
{
public:
    CancellationTokenSource();

    // A source that is also cancelled when any of `tokens` is; already, if one of them is.
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const noexcept { return CancellationToken(m_state); }
    bool IsCancellationRequested() const noexcept;

    // Requests cancellation and runs the registered callbacks inline, in registration order; later calls
    // do nothing. A callback's failure is rethrown once all of them have run.
    void Cancel();
    // Cancels once `seconds` have passed on the given clock (checked in the Update phase); a later call
    // replaces the earlier timer. Zero or less cancels at once.
    void CancelAfter(double seconds, DelayType type = DelayType::Scaled);
    void CancelAfter(std::chrono::milliseconds delay, DelayType type = DelayType::Scaled);

private:
    std::shared_ptr<detail::CancelState> m_state;
};

} // namespace tasks
