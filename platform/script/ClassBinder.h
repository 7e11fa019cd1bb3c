#pragma once
// Binds the members of one native type for the game-script layer, by member pointer, each name written
// once. Every bound member becomes one adapter: it checks all Lua arguments before any C++ object is made,
// then converts them and calls the C++ code; the dispatcher around it catches C++ exceptions and raises the
// Lua error only once the call has unwound. Instance members need an engine::Object type (instances are
// userdata holding a Ref); static members suit any type.
//
//   domain.Bind<engine::GameObject>("engine.GameObject")
//       .Base<engine::Object>()
//       .Property("activeSelf", &engine::GameObject::activeSelf)
//       .Method("SetActive", &engine::GameObject::SetActive);

#include "platform/script/CallFrame.h"
#include "platform/script/Marshal.h"
#include "platform/script/detail/Binder.h"
#include "platform/script/detail/FunctionTraits.h"

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace script {

namespace detail {

template <class A> bool CheckArg(CallFrame& frame, int index)
{
    using M = MarshalOf<A>;
    const ArgStatus status = M::Check(frame, index);
    if (status == ArgStatus::Ok) {
        return true;
    }
    frame.ArgFailure(index, status, M::Name(frame));
    return false;
}

// The receiver of an instance member (argument 1), or null with the failure recorded.
template <class T> T* SelfOf(CallFrame& frame)
{
    engine::Object* object = nullptr;
    ArgStatus status = frame.ToObject(1, object);
    if (status == ArgStatus::Ok && object == nullptr) {
        status = ArgStatus::WrongType;
    }
    T* self = status == ArgStatus::Ok ? dynamic_cast<T*>(object) : nullptr;
    if (status == ArgStatus::Ok && self == nullptr) {
        status = ArgStatus::WrongType;
    }
    if (status != ArgStatus::Ok) {
        frame.ArgFailure(1, status, frame.TypeName(typeid(T)));
    }
    return self;
}

template <class R, class Call> int CallAndPush(CallFrame& frame, Call&& call)
{
    if constexpr (std::is_void_v<R>) {
        call();
        return 0;
    } else {
        if (!frame.Reserve(1)) {
            return frame.Fail("stack overflow");
        }
        decltype(auto) result = call();
        MarshalOf<R>::Push(frame, result);
        return 1;
    }
}

// Arguments from index first on, one per parameter.
template <class R, class... A, class F, std::size_t... I>
int InvokeFunction(CallFrame& frame, F function, int first, std::index_sequence<I...>)
{
    if (!(CheckArg<A>(frame, first + static_cast<int>(I)) && ...)) {
        return CallFrame::kFailed;
    }
    return CallAndPush<R>(
        frame, [&]() -> decltype(auto) { return function(MarshalOf<A>::Get(frame, first + static_cast<int>(I))...); });
}

template <class T, class R, class... A, class F, std::size_t... I>
int InvokeMember(CallFrame& frame, F member, std::index_sequence<I...>)
{
    T* self = SelfOf<T>(frame);
    if (self == nullptr || !(CheckArg<A>(frame, 2 + static_cast<int>(I)) && ...)) {
        return CallFrame::kFailed;
    }
    return CallAndPush<R>(frame, [&]() -> decltype(auto) {
        return (self->*member)(MarshalOf<A>::Get(frame, 2 + static_cast<int>(I))...);
    });
}

template <class R, class... A, class F> NativeFunction StaticAdapter(F function, std::tuple<A...>*)
{
    return [function](CallFrame& frame) {
        return InvokeFunction<R, A...>(frame, function, 1, std::index_sequence_for<A...>{});
    };
}

template <class T, class R, class... A, class F> NativeFunction MemberAdapter(F member, std::tuple<A...>*)
{
    return
        [member](CallFrame& frame) { return InvokeMember<T, R, A...>(frame, member, std::index_sequence_for<A...>{}); };
}

// A free function whose first parameter is the receiver (T* or T&), bound as an instance method.
template <class T, class R, class Self, class... A, class F>
NativeFunction ExtensionAdapter(F function, std::tuple<Self, A...>*)
{
    return [function](CallFrame& frame) {
        T* self = SelfOf<T>(frame);
        if (self == nullptr) {
            return CallFrame::kFailed;
        }
        auto bound = [function, self](auto&&... args) -> decltype(auto) {
            if constexpr (std::is_pointer_v<Self>) {
                return function(self, std::forward<decltype(args)>(args)...);
            } else {
                return function(*self, std::forward<decltype(args)>(args)...);
            }
        };
        return InvokeFunction<R, A...>(frame, bound, 2, std::index_sequence_for<A...>{});
    };
}

template <class T, class M, class C> NativeFunction FieldGetter(M C::*field)
{
    return [field](CallFrame& frame) {
        T* self = SelfOf<T>(frame);
        if (self == nullptr) {
            return CallFrame::kFailed;
        }
        return CallAndPush<M>(frame, [&]() -> const M& { return self->*field; });
    };
}

template <class T, class M, class C> NativeFunction FieldSetter(M C::*field)
{
    static_assert(!kArgumentOnly<MarshalOf<M>>, "the field would point to a value gone after the call");
    return [field](CallFrame& frame) {
        T* self = SelfOf<T>(frame);
        if (self == nullptr || !CheckArg<M>(frame, 2)) {
            return CallFrame::kFailed;
        }
        self->*field = MarshalOf<M>::Get(frame, 2);
        return 0;
    };
}

} // namespace detail

template <class T> class ClassBinder
{
public:
    ClassBinder(detail::DomainState& state, detail::BoundClass& bound) : m_state(state), m_bound(bound) {}

    // Instances also offer the members bound for B (bound before T).
    template <class B> ClassBinder& Base()
    {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base must be a base class of T");
        detail::Binder::SetBase(m_state, m_bound, typeid(B));
        return *this;
    }

    // An instance method: a member function of T (or of a base of T), or a function pointer whose first
    // parameter is T* or T&.
    template <class F> ClassBinder& Method(const std::string& name, F method)
    {
        static_assert(std::is_base_of_v<engine::Object, T>, "instance members need an engine Object type");
        using Traits = detail::FunctionTraits<F>;
        auto* args = static_cast<typename Traits::Args*>(nullptr);
        NativeFunction adapter;
        if constexpr (std::is_member_function_pointer_v<F>) {
            adapter = detail::MemberAdapter<T, typename Traits::Result>(method, args);
        } else {
            adapter = detail::ExtensionAdapter<T, typename Traits::Result>(method, args);
        }
        detail::Binder::Add(m_state, m_bound, detail::MemberKind::Method, name, std::move(adapter));
        return *this;
    }

    // A static method: a function pointer (a static member function, or a captureless lambda with +).
    template <class F> ClassBinder& StaticMethod(const std::string& name, F function)
    {
        using Traits = detail::FunctionTraits<F>;
        detail::Binder::Add(
            m_state, m_bound, detail::MemberKind::StaticMethod, name,
            detail::StaticAdapter<typename Traits::Result>(function, static_cast<typename Traits::Args*>(nullptr)));
        return *this;
    }

    // A property read through a const member function, or a data member (read and written).
    template <class G> ClassBinder& Property(const std::string& name, G getter)
    {
        static_assert(std::is_base_of_v<engine::Object, T>, "instance members need an engine Object type");
        if constexpr (std::is_member_object_pointer_v<G>) {
            AddFieldProperty(name, getter);
        } else {
            AddGetter(name, getter);
        }
        return *this;
    }
    // A property read through getter and written through setter (a member function taking the value).
    template <class G, class S> ClassBinder& Property(const std::string& name, G getter, S setter)
    {
        AddGetter(name, getter);
        using Traits = detail::FunctionTraits<S>;
        detail::Binder::Add(m_state, m_bound, detail::MemberKind::Setter, name,
                            detail::MemberAdapter<T, void>(setter, static_cast<typename Traits::Args*>(nullptr)));
        return *this;
    }

    // A static property read through a function taking nothing, and written through one taking the value.
    template <class G> ClassBinder& StaticProperty(const std::string& name, G getter)
    {
        using Traits = detail::FunctionTraits<G>;
        detail::Binder::Add(
            m_state, m_bound, detail::MemberKind::StaticGetter, name,
            detail::StaticAdapter<typename Traits::Result>(getter, static_cast<std::tuple<>*>(nullptr)));
        return *this;
    }
    template <class G, class S> ClassBinder& StaticProperty(const std::string& name, G getter, S setter)
    {
        StaticProperty(name, getter);
        using Traits = detail::FunctionTraits<S>;
        detail::Binder::Add(m_state, m_bound, detail::MemberKind::StaticSetter, name,
                            detail::StaticAdapter<void>(setter, static_cast<typename Traits::Args*>(nullptr)));
        return *this;
    }

    // A member written by hand against the frame (see CallFrame), of any kind.
    ClassBinder& Raw(const std::string& name, detail::MemberKind kind, NativeFunction function)
    {
        detail::Binder::Add(m_state, m_bound, kind, name, std::move(function));
        return *this;
    }

private:
    template <class G> void AddGetter(const std::string& name, G getter)
    {
        using Traits = detail::FunctionTraits<G>;
        static_assert(Traits::kArity == 0, "a property getter takes no parameters");
        detail::Binder::Add(
            m_state, m_bound, detail::MemberKind::Getter, name,
            detail::MemberAdapter<T, typename Traits::Result>(getter, static_cast<std::tuple<>*>(nullptr)));
    }
    template <class M, class C> void AddFieldProperty(const std::string& name, M C::*field)
    {
        detail::Binder::Add(m_state, m_bound, detail::MemberKind::Getter, name, detail::FieldGetter<T>(field));
        if constexpr (!std::is_const_v<M>) {
            detail::Binder::Add(m_state, m_bound, detail::MemberKind::Setter, name, detail::FieldSetter<T>(field));
        }
    }

    detail::DomainState& m_state;
    detail::BoundClass& m_bound;
};

} // namespace script
