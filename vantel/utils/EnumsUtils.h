#pragma once
// Stepping through an enumeration's members, read from the type registry (the enumeration must be
// registered there). Members are ordered by value taken as unsigned, so negative values come last; members
// sharing a value keep their registration order.

#include "platform/base/Exceptions.h"
#include "platform/engine/TypeRegistry.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace QX::Vantel {

class EnumsUtils
{
public:
    EnumsUtils() = delete;

    // The names of T's members in value order.
    template <class T>
    requires std::is_enum_v<T>
    static std::vector<std::string> GetNames(const engine::TypeRegistry& registry = engine::TypeRegistry::Main())
    {
        std::vector<std::string> names;
        for (const auto& member : Members<T>(registry))
            names.push_back(member.first);
        return names;
    }

    // The member after enumValue in value order, the first after the last; a value that is no member
    // gives the first member.
    template <class T>
    requires std::is_enum_v<T>
    static T Next(T enumValue, const engine::TypeRegistry& registry = engine::TypeRegistry::Main())
    {
        const auto members = Members<T>(registry);
        const std::size_t position = PositionOf(members, enumValue);
        if (position == kNone || position + 1 >= members.size())
            return ValueAt<T>(members, 0);
        return ValueAt<T>(members, position + 1);
    }

    // The member before enumValue, the last before the first. Throws IndexOutOfRangeException for a
    // value that is no member.
    template <class T>
    requires std::is_enum_v<T>
    static T Previous(T enumValue, const engine::TypeRegistry& registry = engine::TypeRegistry::Main())
    {
        const auto members = Members<T>(registry);
        const std::size_t position = PositionOf(members, enumValue);
        if (position == kNone)
            throw base::IndexOutOfRangeException();
        if (position == 0)
            return ValueAt<T>(members, members.size() - 1);
        return ValueAt<T>(members, position - 1);
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    template <class T>
    static std::vector<std::pair<std::string, std::int64_t>> Members(const engine::TypeRegistry& registry)
    {
        const engine::EnumInfo* info = registry.FindEnum(typeid(T));
        if (info == nullptr)
            throw base::ArgumentException("The enumeration is not registered in the type registry.");
        using Unsigned = std::make_unsigned_t<std::underlying_type_t<T>>;
        auto members = info->entries();
        std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
            return static_cast<Unsigned>(a.second) < static_cast<Unsigned>(b.second);
        });
        return members;
    }

    // The first index holding enumValue, or kNone.
    template <class T>
    static std::size_t PositionOf(const std::vector<std::pair<std::string, std::int64_t>>& members, T enumValue)
    {
        const auto value = static_cast<std::int64_t>(enumValue);
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (members[i].second == value)
                return i;
        }
        return kNone;
    }

    // Throws IndexOutOfRangeException past the end (an enumeration without members).
    template <class T>
    static T ValueAt(const std::vector<std::pair<std::string, std::int64_t>>& members, std::size_t index)
    {
        if (index >= members.size())
            throw base::IndexOutOfRangeException();
        return static_cast<T>(members[index].second);
    }
};

} // namespace QX::Vantel
