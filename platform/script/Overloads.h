#pragma once
// One script name for several native forms of a call. Lua cannot say which C++ overload a call means, so the
// forms are tried in the order given: the first whose parameter count is the call's argument count (self not
// counted) and whose every argument converts is called, through the adapter a plain binding would use. When
// forms of that count exist but none converts, the first of them reports its bad argument; when none has
// that count, the call fails with "No form of <name> takes these arguments.". Forms are function pointers (a
// static member function, or a captureless lambda with +); a method form may also be a member function
// pointer, or a function whose first parameter is T* or T&.
//
//   domain.Bind<Dial>("test.Dial")
//       .Raw("Set", script::detail::MemberKind::Method,
//            script::MethodOverloads<Dial>("Set", +[](Dial& d) { d.Reset(); }, +[](Dial& d, float v) { d.Set(v); }));

#include "platform/script/CallFrame.h"
#include "platform/script/ClassBinder.h"
#include "platform/script/Marshal.h"
#include "platform/script/detail/FunctionTraits.h"

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace script {

namespace detail {

// Whether the arguments from index first on (as many as A, already counted) each convert.
template <class... A, std::size_t... I>
bool FitsForm(const CallFrame& frame, int first, std::tuple<A...>*, std::index_sequence<I...>) noexcept
{
    return ((MarshalOf<A>::Check(frame, first + static_cast<int>(I)) == ArgStatus::Ok) && ...);
}

template <class Tuple> bool Fits(const CallFrame& frame, int first)
{
    return FitsForm(frame, first, static_cast<Tuple*>(nullptr), std::make_index_sequence<std::tuple_size_v<Tuple>>{});
}

template <class Tuple> struct DropFirst;
template <class Head, class... Tail> struct DropFirst<std::tuple<Head, Tail...>>
{
    using Type = std::tuple<Tail...>;
};

struct OverloadForm
{
    int arity;
    bool (*fits)(const CallFrame&, int);
    NativeFunction call;
};

template <class F> OverloadForm StaticForm(F function)
{
    using Traits = FunctionTraits<F>;
    using Args = typename Traits::Args;
    return {std::tuple_size_v<Args>, &Fits<Args>,
            StaticAdapter<typename Traits::Result>(function, static_cast<Args*>(nullptr))};
}

template <class T, class F> OverloadForm MethodForm(F method)
{
    using Traits = FunctionTraits<F>;
    using Args = typename Traits::Args;
    if constexpr (std::is_member_function_pointer_v<F>) {
        return {std::tuple_size_v<Args>, &Fits<Args>,
                MemberAdapter<T, typename Traits::Result>(method, static_cast<Args*>(nullptr))};
    } else {
        using Rest = typename DropFirst<Args>::Type;
        return {std::tuple_size_v<Rest>, &Fits<Rest>,
                ExtensionAdapter<T, typename Traits::Result>(method, static_cast<Args*>(nullptr))};
    }
}

template <std::size_t N> NativeFunction Choose(std::string name, std::array<OverloadForm, N> forms, int first)
{
    auto shared = std::make_shared<const std::array<OverloadForm, N>>(std::move(forms));
    const std::string failure = "No form of " + name + " takes these arguments.";
    return [shared, failure, first](CallFrame& frame) {
        const int count = frame.Top() - first + 1;
        const OverloadForm* reporter = nullptr;
        for (const OverloadForm& form : *shared) {
            if (form.arity != count) {
                continue;
            }
            if (form.fits(frame, first)) {
                return form.call(frame);
            }
            if (reporter == nullptr) {
                reporter = &form;
            }
        }
        return reporter != nullptr ? reporter->call(frame) : frame.Fail(failure);
    };
}

} // namespace detail

// A static member of several forms, named name in the failure text.
template <class... F> NativeFunction StaticOverloads(std::string name, F... forms)
{
    return detail::Choose(std::move(name), std::array<detail::OverloadForm, sizeof...(F)>{detail::StaticForm(forms)...},
                          1);
}

// An instance method of T of several forms; a receiver that is not a live T fails as in a plain binding.
template <class T, class... F> NativeFunction MethodOverloads(std::string name, F... forms)
{
    static_assert(std::is_base_of_v<engine::Object, T>, "instance members need an engine Object type");
    return detail::Choose(std::move(name),
                          std::array<detail::OverloadForm, sizeof...(F)>{detail::MethodForm<T>(forms)...}, 2);
}

} // namespace script
