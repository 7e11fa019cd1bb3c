#pragma once
// A hold on an object through one of its interfaces. An implementation that is an engine object is held
// weakly, as engine::Ref holds it: the hold reads null once the object is destroyed. One handed over as a
// shared pointer is kept alive by the hold (and its copies). Any other is a plain pointer, kept alive by its
// owner for as long as the hold is used.

#include "platform/base/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace QX::Vantel::UI {

template <class I> class InterfaceRef
{
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) noexcept {}
    // Weak when target is an engine object; empty when target is null or already destroyed.
    template <class T>
    requires std::is_convertible_v<T*, I*> InterfaceRef(T* target)
    noexcept
    {
        if (target == nullptr) {
            return;
        }
        if constexpr (std::is_polymorphic_v<T>) {
            if (engine::Object* object = dynamic_cast<engine::Object*>(target)) {
                m_object = engine::Ref<engine::Object>(object);
                if (!m_object) {
                    return;
                }
                m_tracked = true;
            }
        }
        m_target = target;
    }
    template <class T>
    requires std::is_convertible_v<T*, I*> InterfaceRef(std::shared_ptr<T> owned)
    noexcept : m_owned(std::move(owned)), m_target(m_owned.get()) {}

    // The target, or null once an engine object target is destroyed.
    I* get() const noexcept
    {
        if (m_tracked && !m_object) {
            return nullptr;
        }
        return m_target;
    }
    explicit operator bool() const noexcept { return get() != nullptr; }
    // Throws NullReferenceException when empty.
    I* operator->() const
    {
        I* target = get();
        if (target == nullptr) {
            throw base::NullReferenceException();
        }
        return target;
    }

    friend bool operator==(const InterfaceRef& a, const InterfaceRef& b) noexcept { return a.get() == b.get(); }
    friend bool operator==(const InterfaceRef& a, const I* b) noexcept { return a.get() == b; }

private:
    std::shared_ptr<I> m_owned;
    engine::Ref<engine::Object> m_object;
    I* m_target = nullptr;
    bool m_tracked = false;
};

} // namespace QX::Vantel::UI
