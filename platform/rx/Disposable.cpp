/*
 * Passes each call on a handle to the subscription it shares with its copies; an empty handle
 * counts as already disposed.
 */
#include "platform/rx/Disposable.h"

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Subscription.h"

namespace rx {

void Disposable::Dispose() noexcept
{
    if (m_subscription != nullptr) {
        m_subscription->Dispose();
    }
}

bool Disposable::IsDisposed() const noexcept
{
    return m_subscription == nullptr || m_subscription->IsDisposed();
}

Disposable& Disposable::AddTo(const base::Trackable& owner)
{
    if (m_subscription != nullptr) {
        m_subscription->BindOwner(owner.Token());
    }
    return *this;
}

Disposable& Disposable::AddTo(CompositeDisposable& group)
{
    // The group stores a copy, so the caller's handle remains usable.
    group.Add(*this);
    return *this;
}

} // namespace rx
