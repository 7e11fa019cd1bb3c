#pragma once

#include "platform/base/Lifetime.h"

#include <memory>

namespace rx {

class AsyncMessageBroker;
class CompositeDisposable;
class MessageBroker;

namespace detail {
class Subscription;
}

// A handle to a subscription. Dropping the handle does not end the subscription; Dispose does, and is
// idempotent and safe from inside the subscription's own callbacks. Copies name the same subscription.
class Disposable
{
public:
    // An empty handle, already disposed.
    Disposable() = default;

    void Dispose() noexcept;
    bool IsDisposed() const noexcept;

    // Ends the subscription once `owner` is gone (at once, if it already is). Timers check every Update,
    // message receivers before each message.
    Disposable& AddTo(const base::Trackable& owner);
    // Ends the subscription when `group` is disposed (at once, if it already is).
    Disposable& AddTo(CompositeDisposable& group);

private:
    friend class AsyncMessageBroker;
    friend class MessageBroker;
    friend class Observable;
    explicit Disposable(std::shared_ptr<detail::Subscription> subscription) noexcept
        : m_subscription(std::move(subscription))
    {
    }

    std::shared_ptr<detail::Subscription> m_subscription;
};

} // namespace rx
