#pragma once
// A Lua function kept by native code, with the self it is called on for a method. It holds references to
// both, released when the callback and its copies are gone: a native owner that stores one releases the
// script's function when it is destroyed. Calls go through ScriptCall (protected, errors logged); a call
// after the domain has closed does nothing and gives the result type's default.

#include "platform/base/Delegate.h"
#include "platform/script/Marshal.h"
#include "platform/script/ScriptCall.h"
#include "platform/script/ScriptObject.h"

#include <functional>
#include <type_traits>

namespace script {

class ScriptCallback
{
public:
    ScriptCallback() = default;
    explicit ScriptCallback(ScriptObject function, ScriptObject self = {})
        : m_function(std::move(function)), m_self(std::move(self))
    {
    }

    bool IsValid() const noexcept { return m_function.IsValid(); }
    const ScriptObject& function() const noexcept { return m_function; }
    const ScriptObject& self() const noexcept { return m_self; }
    // What delegates made from this callback compare by: the function for a plain function, so that the
    // same Lua function given twice makes equal delegates; null (each delegate unique) for a method.
    const void* Key() const noexcept { return m_self.IsValid() ? nullptr : m_function.Identity(); }

    template <class R = void, class... A> R Invoke(const A&... args) const
    {
        static_assert(!std::is_same_v<std::remove_cvref_t<R>, std::string_view>, "the result would dangle");
        ScriptCall call(m_function, m_self.IsValid() ? &m_self : nullptr);
        if (!call.Ready() || !call.frame().Reserve(static_cast<int>(sizeof...(A)) + 1)) {
            return DefaultOf<R>();
        }
        (MarshalOf<A>::Push(call.frame(), args), ...);
        if (!call.Run(std::is_void_v<R> ? 0 : 1)) {
            return DefaultOf<R>();
        }
        if constexpr (!std::is_void_v<R>) {
            using M = MarshalOf<R>;
            static_assert(!detail::kArgumentOnly<M>, "what the result points to would be gone");
            if (M::Check(call.frame(), call.ResultIndex()) != ArgStatus::Ok) {
                call.ReportBadResult(M::Name(call.frame()));
                return R{};
            }
            return M::Get(call.frame(), call.ResultIndex());
        }
    }

private:
    template <class R> static R DefaultOf()
    {
        if constexpr (!std::is_void_v<R>) {
            return R{};
        }
    }

    ScriptObject m_function;
    ScriptObject m_self;
};

// Makes a native delegate of type D calling a script callback. Known for base::Action / base::Func and
// std::function; specialize it for a delegate type of your own.
template <class D> struct DelegateFactory;

template <class R, class... A> struct DelegateFactory<base::Delegate<R(A...)>>
{
    static base::Delegate<R(A...)> Make(const ScriptCallback& callback)
    {
        return base::Delegate<R(A...)>::WithKey(callback.Key(),
                                                [callback](A... args) -> R { return callback.Invoke<R>(args...); });
    }
};

template <class R, class... A> struct DelegateFactory<std::function<R(A...)>>
{
    static std::function<R(A...)> Make(const ScriptCallback& callback)
    {
        return [callback](A... args) -> R { return callback.Invoke<R>(args...); };
    }
};

} // namespace script
