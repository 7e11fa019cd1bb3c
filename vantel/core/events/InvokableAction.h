#pragma once
// The wrapper class of one handler argument list: InvokableAction<> for a handler without arguments,
// InvokableAction<T1> .. InvokableAction<T1, .., T6> for one to six. Lists of different types are
// different classes, even when one would convert to the other.

#include "platform/base/Delegate.h"
#include "vantel/core/events/IInvokableAction.h"

#include <cstdint>
#include <type_traits>

namespace QX::Vantel {

// How a send hands an argument on: values by const reference, reference types as they are.
template <typename T> using EventParam = std::conditional_t<std::is_reference_v<T>, T, const T&>;

template <typename... Args> class InvokableAction final : public IInvokableAction
{
    static_assert(sizeof...(Args) <= 6, "an event carries at most six arguments");
    static_assert(!(std::is_rvalue_reference_v<Args> || ...), "an event argument cannot be an rvalue reference");

public:
    using Handler = base::Action<Args...>;

    // Replaces the handler (a wrapper taken from the pool still holds its previous one until then).
    void Initialize(Handler handler) { m_action = std::move(handler); }

    // Calls the handler; an empty handler throws NullReferenceException.
    void Invoke(EventParam<Args>... args) const
    {
        const Busy busy(m_calls);
        m_action(args...);
    }

    // Whether a call of the handler is running, so that the pool must not hand the wrapper out again
    // (a new handler would replace the running one under it).
    bool IsInUse() const noexcept { return m_calls > 0; }

    // Whether the handler equals the given one (same function on the same receiver, or the same key).
    bool IsAction(const Handler& handler) const noexcept { return m_action == handler; }

    // Whether the handler's receiver is gone, so that the handler must never be called again.
    bool IsExpired() const noexcept { return m_action && !m_action.IsAlive(); }

private:
    struct Busy
    {
        explicit Busy(std::uint32_t& calls) noexcept : calls(calls) { ++calls; }
        ~Busy() { --calls; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        std::uint32_t& calls;
    };

    Handler m_action;
    mutable std::uint32_t m_calls = 0; // calls running now, nested ones included
};

} // namespace QX::Vantel
