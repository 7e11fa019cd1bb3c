#pragma once
// A copyable, type-erased callable that also knows who it is, so that events can remove "the same"
// handler again. Identity is one of:
//   target  - a free function, or an object and one of its member functions, compared by value;
//   key     - an explicit key chosen by the caller (WithKey);
//   unique  - any other callable: a serial number taken at construction, shared only by its copies.
// Callables of up to three pointers that move without throwing are stored inline, larger ones on the
// heap; either way a copy of the delegate holds its own copy of the callable. A delegate whose target
// is a base::Trackable keeps its LifeToken and stops calling once the object is gone.

#include "platform/base/Exceptions.h"
#include "platform/base/Lifetime.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace base {

template <typename Sig> class Delegate;

template <typename... Args> using Action = Delegate<void(Args...)>;

template <typename R, typename... Args> using Func = Delegate<R(Args...)>;

namespace detail {

// A fresh identity for a callable that has no natural one; never 0. Safe from any thread.
std::uint64_t NextDelegateSerial() noexcept;

// Kept out of line so that the call operator stays small enough to inline.
[[noreturn]] void ThrowEmptyDelegate();

// C is T or one of its bases.
template <typename C, typename T>
concept BaseOf = std::is_base_of_v<C, T>;

// F can be stored in a Delegate<R(Args...)> D as a callable of its own (not D itself, nor nullptr).
template <typename F, typename D, typename R, typename... Args>
concept CallableFor = !std::is_same_v<std::remove_cvref_t<F>, D> && !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                      std::is_invocable_r_v<R, std::decay_t<F>&, Args...>;

} // namespace detail

template <typename R, typename... Args> class Delegate<R(Args...)>
{
    static constexpr std::size_t kInlineSize = 3 * sizeof(void*);

    // An object and one of its member functions, called with the arguments as given.
    template <typename C, typename M> struct MemberCall
    {
        C* object;
        M method;
        R operator()(Args&&... args) const { return (object->*method)(std::forward<Args>(args)...); }
        bool operator==(const MemberCall&) const = default;
    };

public:
    using ResultType = R;

    // Empty: calling it throws NullReferenceException.
    Delegate() noexcept = default;
    Delegate(std::nullptr_t) noexcept {}

    // A free function; equal to any delegate of the same function. A null pointer gives an empty delegate.
    Delegate(R (*fn)(Args...)) { Init(fn, Identity::Target); }

    // A member function of obj; equal to any delegate of the same object and member function. When obj
    // is a base::Trackable, the delegate does nothing (and returns R{}) once the object is gone.
    // Throws NullReferenceException when obj is null.
    template <typename T, detail::BaseOf<T> C> Delegate(T* obj, R (C::*method)(Args...))
    {
        InitMember<T, C>(obj, method);
    }
    template <typename T, detail::BaseOf<T> C> Delegate(const T* obj, R (C::*method)(Args...) const)
    {
        InitMember<const T, const C>(obj, method);
    }

    // Any other callable (lambdas, function objects); equal only to copies of this delegate. A callable
    // that tests false (an empty std::function, a null function pointer) gives an empty delegate.
    template <detail::CallableFor<Delegate, R, Args...> F> Delegate(F&& callable)
    {
        using D = std::decay_t<F>;
        constexpr bool kFunctionPointer = std::is_pointer_v<D> && std::is_function_v<std::remove_pointer_t<D>>;
        Init(std::forward<F>(callable), kFunctionPointer ? Identity::Target : Identity::Unique);
    }

    // A callable that compares equal to every delegate made with the same key (a null key: only to its
    // copies). Lets a handler be written as a lambda and still be removed later.
    template <typename F> static Delegate WithKey(const void* key, F&& callable)
    {
        Delegate d;
        d.Init(std::forward<F>(callable), key ? Identity::Key : Identity::Unique);
        if (key && d.m_invoke)
            d.m_id = reinterpret_cast<std::uintptr_t>(key);
        return d;
    }

    // A callable that is no longer called (calls return R{}) once owner is gone. Equal only to its copies.
    template <typename F> static Delegate Bound(const Trackable& owner, F&& callable)
    {
        Delegate d;
        d.Init(std::forward<F>(callable), Identity::Unique);
        if (d.m_invoke)
            d.Track(owner.Token());
        return d;
    }

    Delegate(const Delegate& other)
        : m_invoke(other.m_invoke), m_ops(other.m_ops), m_id(other.m_id), m_token(other.m_token),
          m_identity(other.m_identity), m_tracked(other.m_tracked)
    {
        if (m_ops && m_ops->copy)
            m_ops->copy(m_storage, other.m_storage);
        else
            std::memcpy(m_storage, other.m_storage, kInlineSize);
    }

    // Leaves other empty.
    Delegate(Delegate&& other) noexcept
        : m_invoke(other.m_invoke), m_ops(other.m_ops), m_id(other.m_id), m_token(std::move(other.m_token)),
          m_identity(other.m_identity), m_tracked(other.m_tracked)
    {
        Relocate(other);
    }

    Delegate& operator=(const Delegate& other)
    {
        if (this != &other)
            *this = Delegate(other);
        return *this;
    }

    Delegate& operator=(Delegate&& other) noexcept
    {
        if (this != &other) {
            Destroy();
            m_invoke = other.m_invoke;
            m_ops = other.m_ops;
            m_id = other.m_id;
            m_token = std::move(other.m_token);
            m_identity = other.m_identity;
            m_tracked = other.m_tracked;
            Relocate(other);
        }
        return *this;
    }

    ~Delegate() { Destroy(); }

    // Calls the target. Throws NullReferenceException when empty; returns R{} without calling when the
    // tracked object is gone.
    R operator()(Args... args) const
    {
        if (!m_invoke) [[unlikely]]
            detail::ThrowEmptyDelegate();
        if (m_tracked && !m_token.Alive())
            return ExpiredResult();
        return m_invoke(m_storage, std::forward<Args>(args)...);
    }
    R Invoke(Args... args) const { return (*this)(std::forward<Args>(args)...); }

    // True when not empty (an expired delegate is still non-empty; see IsAlive).
    explicit operator bool() const noexcept { return m_invoke != nullptr; }

    // True when not empty and its object, if tracked, is not gone.
    bool IsAlive() const noexcept { return m_invoke && (!m_tracked || m_token.Alive()); }

    // Empty delegates are equal to each other; otherwise by identity (see the top of this file).
    bool operator==(const Delegate& other) const noexcept
    {
        if (!m_invoke || !other.m_invoke)
            return !m_invoke && !other.m_invoke;
        if (m_identity != other.m_identity)
            return false;
        if (m_identity != Identity::Target)
            return m_id == other.m_id;
        return m_ops == other.m_ops && m_ops->same(m_storage, other.m_storage);
    }

private:
    enum class Identity : std::uint8_t
    {
        Target,
        Key,
        Unique
    };

    using Invoker = R (*)(void* storage, Args&&... args);

    // How a stored callable is copied, relocated, destroyed and compared. A null copy/relocate/destroy
    // means the storage is plain bytes.
    struct Ops
    {
        void (*copy)(void* dst, const void* src);
        void (*relocate)(void* dst, void* src) noexcept;
        void (*destroy)(void* storage) noexcept;
        bool (*same)(const void* a, const void* b) noexcept;
    };

    template <typename D> struct Model
    {
        static_assert(std::is_copy_constructible_v<D>, "a delegate's callable must be copyable");
        static constexpr bool kInline =
            sizeof(D) <= kInlineSize && alignof(D) <= alignof(void*) && std::is_nothrow_move_constructible_v<D>;
        static constexpr bool kTrivial = kInline && std::is_trivially_copyable_v<D>;

        static D& Get(void* storage) noexcept
        {
            if constexpr (kInline)
                return *std::launder(static_cast<D*>(storage));
            else
                return **static_cast<D**>(storage);
        }
        static const D& Get(const void* storage) noexcept { return Get(const_cast<void*>(storage)); }

        template <typename F> static void Construct(void* storage, F&& f)
        {
            if constexpr (kInline)
                ::new (storage) D(std::forward<F>(f));
            else
                *static_cast<D**>(storage) = new D(std::forward<F>(f));
        }

        static R Call(void* storage, Args&&... args)
        {
            if constexpr (std::is_void_v<R>)
                std::invoke(Get(storage), std::forward<Args>(args)...);
            else
                return std::invoke(Get(storage), std::forward<Args>(args)...);
        }

        static void Copy(void* dst, const void* src) { Construct(dst, Get(src)); }
        static void Relocate(void* dst, void* src) noexcept
        {
            if constexpr (kInline) {
                ::new (dst) D(std::move(Get(src)));
                Get(src).~D();
            } else {
                *static_cast<D**>(dst) = *static_cast<D**>(src);
            }
        }
        static void Destroy(void* storage) noexcept
        {
            if constexpr (kInline)
                Get(storage).~D();
            else
                delete &Get(storage);
        }
        static bool Same(const void* a, const void* b) noexcept
        {
            if constexpr (std::equality_comparable<D>)
                return Get(a) == Get(b);
            else
                return false;
        }

        static constexpr Ops kOps{kTrivial ? nullptr : &Copy, kTrivial ? nullptr : &Relocate,
                                  kTrivial ? nullptr : &Destroy, &Same};
    };

    template <typename F> void Init(F&& f, Identity identity)
    {
        using D = std::decay_t<F>;
        if constexpr (std::is_constructible_v<bool, const D&>) {
            if (!static_cast<bool>(f))
                return;
        }
        Model<D>::Construct(m_storage, std::forward<F>(f));
        m_invoke = &Model<D>::Call;
        m_ops = &Model<D>::kOps;
        m_identity = identity;
        if (identity == Identity::Unique)
            m_id = detail::NextDelegateSerial();
    }

    template <typename T, typename C, typename M> void InitMember(T* obj, M method)
    {
        if (!obj)
            throw NullReferenceException();
        Init(MemberCall<C, M>{obj, method}, Identity::Target);
        if constexpr (std::is_base_of_v<Trackable, std::remove_cv_t<T>>)
            Track(obj->Token());
    }

    void Track(LifeToken token) noexcept
    {
        m_token = std::move(token);
        m_tracked = true;
    }

    static R ExpiredResult()
    {
        if constexpr (std::is_void_v<R>)
            return;
        else if constexpr (std::is_default_constructible_v<R>)
            return R{};
        else
            throw InvalidOperationException("The delegate's target is gone and its result type has no default.");
    }

    // Takes other's storage; m_ops was already copied from other. Leaves other empty.
    void Relocate(Delegate& other) noexcept
    {
        if (m_ops && m_ops->relocate)
            m_ops->relocate(m_storage, other.m_storage);
        else
            std::memcpy(m_storage, other.m_storage, kInlineSize);
        other.m_invoke = nullptr;
        other.m_ops = nullptr;
        other.m_tracked = false;
    }

    void Destroy() noexcept
    {
        if (m_ops && m_ops->destroy)
            m_ops->destroy(m_storage);
        m_ops = nullptr;
        m_invoke = nullptr;
    }

    Invoker m_invoke = nullptr;
    const Ops* m_ops = nullptr;
    std::uint64_t m_id = 0; // the key's address or the serial, by m_identity
    LifeToken m_token;
    Identity m_identity = Identity::Target;
    bool m_tracked = false;
    alignas(void*) mutable unsigned char m_storage[kInlineSize] = {};
};

} // namespace base
