/*
 * Forwards a source's calls to its shared state and builds linked sources, which register a
 * cancelling callback on each parent token and keep those registrations in their own state.
 */
#include "platform/tasks/CancellationTokenSource.h"

#include "platform/tasks/CancelState.h"

namespace tasks {

CancellationTokenSource::CancellationTokenSource() : m_state(std::make_shared<detail::CancelState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens)
{
    CancellationTokenSource linked;
    std::weak_ptr<detail::CancelState> weak = linked.m_state;
    for (const CancellationToken& token : tokens) {
        // A token that is already cancelled runs the callback inside Register, so the linked
        // source may be cancelled by now and the remaining tokens no longer matter.
        if (linked.IsCancellationRequested()) {
            break;
        }
        // The parent holds only a weak reference, so a linked source that is dropped goes away.
        auto registration = token.Register([weak] {
            if (auto state = weak.lock()) {
                state->Cancel();
            }
        });
        // Cancelling clears the links, so nothing is added to them afterwards.
        if (!linked.IsCancellationRequested()) {
            linked.m_state->links.push_back(std::move(registration));
        }
    }
    return linked;
}

CancellationTokenSource
CancellationTokenSource::CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens)
{
    return CreateLinkedTokenSource(std::vector<CancellationToken>(tokens));
}

bool CancellationTokenSource::IsCancellationRequested() const noexcept
{
    return m_state->IsCanceled();
}

void CancellationTokenSource::Cancel()
{
    // The local copy keeps the state alive even if a callback destroys this source.
    std::shared_ptr<detail::CancelState> state = m_state;
    state->Cancel();
}

void CancellationTokenSource::CancelAfter(double seconds, DelayType type)
{
    m_state->CancelAfter(seconds, type);
}

void CancellationTokenSource::CancelAfter(std::chrono::milliseconds delay, DelayType type)
{
    // 1500 ms becomes 1.5 seconds; the division is done in double, so fractions of a second are
    // kept.
    CancelAfter(static_cast<double>(delay.count()) / 1000.0, type);
}

} // namespace tasks
