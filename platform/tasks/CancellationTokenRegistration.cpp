/*
 * Moves and withdraws a registration, whose non-zero id marks a callback it may still have to
 * remove.
 */
#include "platform/tasks/CancellationTokenRegistration.h"

#include "platform/tasks/CancelState.h"

#include <utility>

namespace tasks {

// Zeroing the other id leaves the moved-from registration with nothing to withdraw when it is
// destroyed.
CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : m_state(std::move(other.m_state)), m_id(std::exchange(other.m_id, 0))
{
}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(CancellationTokenRegistration&& other) noexcept
{
    if (this != &other) {
        // The callback held so far is withdrawn, not leaked into the state.
        Dispose();
        m_state = std::move(other.m_state);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void CancellationTokenRegistration::Withdraw() noexcept
{
    if (auto state = m_state.lock()) {
        state->Remove(m_id);
    }
    m_state.reset();
    m_id = 0;
}

} // namespace tasks
