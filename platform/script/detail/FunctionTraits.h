#pragma once

#include <tuple>

namespace script::detail {

// The result, parameters and class of a function pointer or member function pointer.
template <class F> struct FunctionTraits;

template <class R, class... A> struct FunctionTraits<R (*)(A...)>
{
    using Result = R;
    using Args = std::tuple<A...>;
    using Class = void;
    static constexpr int kArity = sizeof...(A);
};
template <class R, class... A> struct FunctionTraits<R (*)(A...) noexcept> : FunctionTraits<R (*)(A...)>
{
};
template <class R, class C, class... A> struct FunctionTraits<R (C::*)(A...)> : FunctionTraits<R (*)(A...)>
{
    using Class = C;
};
template <class R, class C, class... A> struct FunctionTraits<R (C::*)(A...) const> : FunctionTraits<R (C::*)(A...)>
{
};
template <class R, class C, class... A> struct FunctionTraits<R (C::*)(A...) noexcept> : FunctionTraits<R (C::*)(A...)>
{
};
template <class R, class C, class... A>
struct FunctionTraits<R (C::*)(A...) const noexcept> : FunctionTraits<R (C::*)(A...)>
{
};

// The parameters of a callable object (a lambda): those of its call operator.
template <class F> struct CallableTraits : FunctionTraits<decltype(&F::operator())>
{
};

} // namespace script::detail
