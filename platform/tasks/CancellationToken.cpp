/*
 * Answers a token's questions from the shared state, where a null state stands for a token that
 * can never be cancelled.
 */
#include "platform/tasks/CancellationToken.h"

#include "platform/base/Exceptions.h"
#include "platform/tasks/CancelState.h"

namespace tasks {

bool CancellationToken::IsCancellationRequested() const noexcept
{
    return m_state != nullptr && m_state->IsCanceled();
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested()) {
        throw base::OperationCanceledException();
    }
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const
{
    if (m_state == nullptr) {
        return {};
    }
    const uint64_t id = m_state->Add(std::move(callback));
    // The callback has already run inside Add, so there is nothing left to withdraw.
    if (id == 0) {
        return {};
    }
    return CancellationTokenRegistration(m_state, id);
}

} // namespace tasks
