#pragma once
// A weak handle to an engine Object: the target's pointer plus its generation cell (see ObjectTable.h).
// It reads empty once the target is destroyed, costs a load and a compare to test and copies as three
// words. Every reference that may outlive its target holds a Ref instead of a pointer.

#include "platform/engine/Object.h"

#include <cstddef>
#include <type_traits>

namespace engine {

namespace detail {
[[noreturn]] void ThrowEmptyRef();
} // namespace detail

template <class T> class Ref
{
public:
    using element_type = T;

    constexpr Ref() noexcept = default;
    constexpr Ref(std::nullptr_t) noexcept {}
    // Empty when target is null or already destroyed.
    Ref(T* target) noexcept
    {
        if (target != nullptr) {
            const Object& obj = *target;
            if (obj.m_cell != nullptr) {
                m_ptr = target;
                m_cell = obj.m_cell;
                m_generation = obj.m_generation;
            }
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
    noexcept : m_ptr(other.m_ptr), m_cell(other.m_cell), m_generation(other.m_generation) {}

    // The target, or null once it is destroyed.
    T* get() const noexcept { return m_cell != nullptr && *m_cell == m_generation ? m_ptr : nullptr; }
    explicit operator bool() const noexcept { return get() != nullptr; }
    // Throws NullReferenceException when empty.
    T* operator->() const
    {
        T* target = get();
        if (target == nullptr) {
            detail::ThrowEmptyRef();
        }
        return target;
    }
    T& operator*() const { return *operator->(); }

    // The target as a U when it is one; empty otherwise.
    template <class U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(get())); }

    void Reset() noexcept { *this = Ref(); }

    // Two handles are equal when they read the same target; every empty handle equals every other.
    template <class U> friend bool operator==(const Ref& a, const Ref<U>& b) noexcept
    {
        const Object* left = a.get();
        const Object* right = b.get();
        return left == right;
    }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.get() == b; }

private:
    template <class> friend class Ref;

    T* m_ptr = nullptr;
    const uint32_t* m_cell = nullptr;
    uint32_t m_generation = 0;
};

template <class T> void Object::Destroy(const Ref<T>& obj, float t)
{
    Destroy(static_cast<Object*>(obj.get()), t);
}

} // namespace engine
