#pragma once

#include "platform/engine/TypeInfo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// An enumeration's names and values, in registration order.
class EnumInfo
{
public:
    EnumInfo(std::string fullName, TypeGroup group, std::type_index type,
             std::vector<std::pair<std::string, int64_t>> entries);

    const std::string& fullName() const noexcept { return m_fullName; }
    TypeGroup group() const noexcept { return m_group; }
    std::type_index type() const noexcept { return m_type; }
    const std::vector<std::pair<std::string, int64_t>>& entries() const noexcept { return m_entries; }
    // The first name with that value; null when none has it.
    const std::string* NameOf(int64_t value) const noexcept;
    // The value of an exact (case-sensitive) name; false when there is none.
    bool TryGetValue(std::string_view name, int64_t& value) const noexcept;

private:
    std::string m_fullName;
    TypeGroup m_group;
    std::type_index m_type;
    std::vector<std::pair<std::string, int64_t>> m_entries;
};

} // namespace engine
