#pragma once
// Validity tests and list helpers. Lists are std::vector (or any range where only reading is needed); a
// collection that may be missing is passed by pointer, and null gets the answer a missing one deserves.

#include "platform/base/Delegate.h"
#include "platform/base/Exceptions.h"
#include "vantel/utils/RandomUtils.h"

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <vector>

namespace script {
class ScriptDomain;
} // namespace script

namespace QX::Vantel::Utils {

class ArrayUtils
{
public:
    ArrayUtils() = delete;

    // Binds IsInvalid, IsValid and Removes for the game-script layer, as QX.Vantel.Utils.ArrayUtils. A script
    // collection is a list (nil is none); Removes changes the script's first list in place.
    static void Bind(script::ScriptDomain& domain);

    // True when target exists and has at least one element.
    template <std::ranges::sized_range C> static bool IsValid(const C& target) { return std::ranges::size(target) > 0; }
    template <std::ranges::sized_range C> static bool IsValid(const C* target)
    {
        return target != nullptr && IsValid(*target);
    }
    // True when target is null or has no element.
    template <std::ranges::sized_range C> static bool IsInvalid(const C& target) { return !IsValid(target); }
    template <std::ranges::sized_range C> static bool IsInvalid(const C* target) { return !IsValid(target); }

    // False when Array is null or empty; otherwise true when every element of value occurs in Array (an
    // empty value gives true).
    template <std::ranges::forward_range A, std::ranges::input_range V>
    static bool Contains(const A& Array, const V& value)
    {
        if (IsInvalid(Array))
            return false;
        for (const auto& wanted : value) {
            if (std::ranges::find(Array, wanted) == std::ranges::end(Array))
                return false;
        }
        return true;
    }
    template <std::ranges::forward_range A, std::ranges::input_range V>
    static bool Contains(const A* Array, const V& value)
    {
        return Array != nullptr && Contains(*Array, value);
    }

    // Calls func with every index 0 .. size - 1 in order and returns tvalues. An empty func throws
    // ArgumentNullException ("func") unless there is nothing to call it for.
    template <std::ranges::sized_range R> static R& For(R& tvalues, const base::Action<std::int32_t>& func)
    {
        const auto count = static_cast<std::int32_t>(std::ranges::size(tvalues));
        if (count > 0 && !func)
            throw base::ArgumentNullException("func");
        for (std::int32_t i = 0; i < count; ++i)
            func(i);
        return tvalues;
    }
    // Calls func with every element in order and returns tvalues; an empty func as For.
    template <std::ranges::sized_range R>
    static R& Foreach(R& tvalues, const base::Action<const std::ranges::range_value_t<R>&>& func)
    {
        if (std::ranges::size(tvalues) > 0 && !func)
            throw base::ArgumentNullException("func");
        for (const auto& element : tvalues)
            func(element);
        return tvalues;
    }

    // For each element of amount in order, removes its first occurrence from Array when there is one; so a
    // value given twice removes two occurrences. Nothing happens when either is null.
    template <class T, std::ranges::input_range R> static void Removes(std::vector<T>& Array, const R& amount)
    {
        for (const auto& value : amount) {
            const auto found = std::find(Array.begin(), Array.end(), value);
            if (found != Array.end())
                Array.erase(found);
        }
    }
    template <class T, std::ranges::input_range R> static void Removes(std::vector<T>* Array, const R* amount)
    {
        if (Array != nullptr && amount != nullptr)
            Removes(*Array, *amount);
    }

    // A new list of all elements of a two-dimensional array (a range of rows: T[R][C], nested std::array or
    // std::vector), row by row.
    template <std::ranges::input_range Rows>
    requires std::ranges::input_range<std::ranges::range_value_t<Rows>>
    static auto ToList(const Rows& target)
    {
        std::vector<std::ranges::range_value_t<std::ranges::range_value_t<Rows>>> result;
        for (const auto& row : target)
            result.insert(result.end(), std::ranges::begin(row), std::ranges::end(row));
        return result;
    }

    // The elements of target in uniformly random order (shared generator, through RandomUtils::GetRandom);
    // target is left empty. Equal elements are interchangeable.
    template <class T> static std::vector<T> UnOrder(std::vector<T>& target)
    {
        const std::size_t count = target.size();
        std::vector<T> result;
        result.reserve(count);
        while (result.size() < count) {
            T picked = RandomUtils::GetRandom(target);
            target.erase(std::find(target.begin(), target.end(), picked));
            result.push_back(std::move(picked));
        }
        return result;
    }
};

} // namespace QX::Vantel::Utils
