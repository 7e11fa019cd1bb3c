#pragma once
// A native handle to a script list, for native code that changes the script's own list: the table stays
// the script's, and every change shows in it at once. Elements are those at 1 .. #t, read and written raw;
// indexes here are 0-based as in a native list. T is the element type the list is checked for when it
// crosses a bound call (ScriptValue: any). A list cannot hold nil, so storing a value that would be nil
// throws. The handle keeps the table alive; once its domain closes, every operation but IsValid throws.
// It is a sized forward range of T, read element by element.

#include "platform/base/Exceptions.h"
#include "platform/script/CallFrame.h"
#include "platform/script/Marshal.h"
#include "platform/script/ScriptObject.h"
#include "platform/script/ScriptValue.h"
#include "platform/script/detail/ListScope.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

namespace script {

template <class T = ScriptValue> class ScriptList
{
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "the element type is a plain value type");
    static_assert(detail::kListElement<T>, "list elements must own their values and cannot be delegates");

public:
    using value_type = T;

    class Iterator
    {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const ScriptList* list, std::int32_t index) noexcept : m_list(list), m_index(index) {}

        T operator*() const { return m_list->Get(m_index); }
        Iterator& operator++() noexcept
        {
            ++m_index;
            return *this;
        }
        Iterator operator++(int) noexcept
        {
            Iterator before = *this;
            ++m_index;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) noexcept { return a.m_index == b.m_index; }

    private:
        const ScriptList* m_list = nullptr;
        std::int32_t m_index = 0;
    };

    // Names no list.
    ScriptList() = default;
    // The list held in table; names no list when table is no table.
    explicit ScriptList(ScriptObject table) : m_table(table.IsTable() ? std::move(table) : ScriptObject()) {}

    // False when the handle names no list or its domain has closed.
    bool IsValid() const noexcept { return m_table.IsTable(); }
    const ScriptObject& table() const noexcept { return m_table; }

    std::int32_t Count() const { return detail::ListScope(m_table).Count(); }
    std::size_t size() const { return static_cast<std::size_t>(Count()); }
    // The end is where the list ends when end() is called.
    Iterator begin() const noexcept { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, Count()); }

    // The element at index. Throws ArgumentOutOfRangeException outside [0, Count()), InvalidCastException
    // when the script has put a value of another type there. A destroyed engine object reads as null.
    T Get(std::int32_t index) const
    {
        detail::ListScope scope(m_table);
        scope.Push(detail::ListScope::Position(index, scope.Count()));
        const CallFrame& f = scope.frame();
        if constexpr (!std::is_same_v<T, ScriptValue>) {
            const ArgStatus status = Marshal<T>::Check(f, f.Top());
            if (status != ArgStatus::Ok && status != ArgStatus::Destroyed) {
                throw base::InvalidCastException();
            }
        }
        return Marshal<T>::Get(f, f.Top());
    }
    // Replaces the element at index; ArgumentOutOfRangeException outside [0, Count()).
    void Set(std::int32_t index, const T& value)
    {
        detail::ListScope scope(m_table);
        const std::int64_t position = detail::ListScope::Position(index, scope.Count());
        Marshal<T>::Push(scope.frame(), value);
        scope.Store(position);
    }
    // Inserts value before the element at index (at the end for Count()); ArgumentOutOfRangeException
    // outside [0, Count()].
    void Insert(std::int32_t index, const T& value)
    {
        detail::ListScope scope(m_table);
        const std::int64_t position = detail::ListScope::Position(index, static_cast<std::int64_t>(scope.Count()) + 1);
        Marshal<T>::Push(scope.frame(), value);
        scope.Insert(position);
    }
    // Removes the element at index, moving the later ones down; ArgumentOutOfRangeException outside
    // [0, Count()).
    void RemoveAt(std::int32_t index)
    {
        detail::ListScope scope(m_table);
        scope.Remove(detail::ListScope::Position(index, scope.Count()));
    }
    void Clear() { detail::ListScope(m_table).Clear(); }

private:
    ScriptObject m_table;
};

// The script's own list, each element checked for T; nil is refused (std::optional<ScriptList<T>> and the
// pointers take it as no list).
template <class T> struct Marshal<ScriptList<T>>
{
    static ArgStatus Check(const CallFrame& f, int i) noexcept { return detail::CheckList<T>(f, i); }
    static ScriptList<T> Get(const CallFrame& f, int i) { return ScriptList<T>(f.ToScript(i)); }
    static void Push(const CallFrame& f, const ScriptList<T>& list) noexcept { f.PushScript(list.table()); }
    static const char* Name(const CallFrame& f) { return detail::ListName<T>(f); }
};

template <class T> struct Marshal<ScriptList<T>*>
{
    static constexpr bool kArgumentOnly = true;
    static ArgStatus Check(const CallFrame& f, int i) noexcept
    {
        return Marshal<std::optional<ScriptList<T>>>::Check(f, i);
    }
    static detail::HeldArgument<ScriptList<T>> Get(const CallFrame& f, int i)
    {
        return detail::HeldArgument<ScriptList<T>>(Marshal<std::optional<ScriptList<T>>>::Get(f, i));
    }
    static const char* Name(const CallFrame& f) { return detail::ListName<T>(f); }
};

template <class T> struct Marshal<const ScriptList<T>*>
{
    static constexpr bool kArgumentOnly = true;
    static ArgStatus Check(const CallFrame& f, int i) noexcept
    {
        return Marshal<std::optional<ScriptList<T>>>::Check(f, i);
    }
    static detail::HeldArgument<const ScriptList<T>> Get(const CallFrame& f, int i)
    {
        return detail::HeldArgument<const ScriptList<T>>(Marshal<std::optional<ScriptList<T>>>::Get(f, i));
    }
    static const char* Name(const CallFrame& f) { return detail::ListName<T>(f); }
};

} // namespace script
