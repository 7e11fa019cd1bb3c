#pragma once

#include "platform/base/Lifetime.h"

namespace rx::detail {

// What a Disposable ends: a run of a timer observable or a receiver of a message broker.
class Subscription
{
public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    virtual ~Subscription() = default;

    // Ends the subscription; idempotent, and safe from inside its own callbacks.
    virtual void Dispose() noexcept = 0;
    virtual bool IsDisposed() const noexcept = 0;
    // Ends the subscription once owner is gone (at once, if it already is).
    virtual void BindOwner(base::LifeToken owner) = 0;
};

} // namespace rx::detail
