#pragma once

#include "platform/tasks/CancellationTokenRegistration.h"

#include <functional>
#include <memory>

namespace tasks {

namespace detail {
class CancelState;
}

// A view of a cancellation source that work checks or listens to. A default token is never cancelled.
// Copies view the same source.
class CancellationToken
{
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const noexcept;
    // False for a token that no source can cancel.
    bool CanBeCanceled() const noexcept { return m_state != nullptr; }
    // Throws OperationCanceledException once cancellation is requested.
    void ThrowIfCancellationRequested() const;
    // Runs `callback` on cancellation, or at once if that has already happened (the registration is then
    // empty). Main thread only.
    [[nodiscard]] CancellationTokenRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state) noexcept : m_state(std::move(state)) {}

    std::shared_ptr<detail::CancelState> m_state;
};

} // namespace tasks
