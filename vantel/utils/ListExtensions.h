#pragma once
// Removal of empty entries from a list: null for pointers, handles (an engine::Ref whose object is gone
// counts as null) and optionals; the type's default value for the rest.

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

class ListExtensions
{
public:
    ListExtensions() = delete;

    // Removes every element equal to null; the others keep their order.
    template <class T>
    requires requires(const T& element) { element == nullptr; }
    static void RemoveNullEntries(std::vector<T>& list)
    {
        std::erase_if(list, [](const T& element) { return element == nullptr; });
    }
    template <class T> static void RemoveNullEntries(std::vector<std::optional<T>>& list)
    {
        std::erase_if(list, [](const std::optional<T>& element) { return !element.has_value(); });
    }

    // Removes every element equal to T{} (null, zero, empty); the others keep their order.
    template <class T>
    requires std::is_default_constructible_v<T> && requires(const T& a) { a == a; }
    static void RemoveDefaultValues(std::vector<T>& list)
    {
        T none{};
        std::erase_if(list, [&none](const T& element) { return element == none; });
    }
};
