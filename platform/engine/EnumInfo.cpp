/*
 * Holds an enumeration's names and values and searches them in registration order, in either
 * direction.
 */
#include "platform/engine/EnumInfo.h"

namespace engine {

EnumInfo::EnumInfo(std::string fullName, TypeGroup group, std::type_index type,
                   std::vector<std::pair<std::string, int64_t>> entries)
    : m_fullName(std::move(fullName)), m_group(group), m_type(type), m_entries(std::move(entries))
{
}

const std::string* EnumInfo::NameOf(int64_t value) const noexcept
{
    for (const auto& [name, entryValue] : m_entries) {
        if (entryValue == value) {
            // Points into this object's own entries, so it must not be kept longer than they live.
            return &name;
        }
    }
    return nullptr;
}

bool EnumInfo::TryGetValue(std::string_view name, int64_t& value) const noexcept
{
    for (const auto& [entryName, entryValue] : m_entries) {
        if (entryName == name) {
            value = entryValue;
            return true;
        }
    }
    // On failure the caller's value is left untouched.
    return false;
}

} // namespace engine
