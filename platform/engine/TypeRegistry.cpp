/*
 * Stores type and enum entries in deques and indexes each of them by full name and by C++ type.
 * Add and AddEnum refuse a name or type already present before they store anything, and the
 * finders answer null for an unknown key. The indexes hold pointers into the deques, which stay
 * valid because a deque does not move its elements when it grows at the end.
 */
#include "platform/engine/TypeRegistry.h"

#include <algorithm>

namespace engine {

TypeRegistry& TypeRegistry::Main()
{
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(std::string fullName, TypeGroup group, std::type_index type)
{
    if (m_byName.contains(fullName) || m_byType.contains(type)) {
        throw base::InvalidOperationException("The type '" + fullName + "' is registered already.");
    }
    // Room first: once the entry is made, adding it to the ordered list cannot fail.
    if (m_ordered.size() == m_ordered.capacity()) {
        m_ordered.reserve(std::max<std::size_t>(64, m_ordered.capacity() * 2));
    }
    // The name is moved into the entry here, so the index below takes it from info, not from
    // fullName.
    TypeInfo& info = m_types.emplace_back(std::move(fullName), group, type);
    m_ordered.push_back(&info);
    m_byName.emplace(info.fullName(), &info);
    m_byType.emplace(type, &info);
    return info;
}

const EnumInfo& TypeRegistry::AddEnum(std::string fullName, TypeGroup group, std::type_index type,
                                      std::vector<std::pair<std::string, int64_t>> entries)
{
    if (m_enumsByName.contains(fullName) || m_enumsByType.contains(type)) {
        throw base::InvalidOperationException("The enum '" + fullName + "' is registered already.");
    }
    EnumInfo& info = m_enums.emplace_back(std::move(fullName), group, type, std::move(entries));
    m_enumsByName.emplace(info.fullName(), &info);
    m_enumsByType.emplace(type, &info);
    return info;
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) const
{
    auto it = m_byName.find(fullName);
    return it == m_byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const
{
    auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByName(std::string_view name, std::span<const TypeGroup> order) const
{
    if (name.empty()) {
        return nullptr;
    }
    // The full-name match counts only once the walk reaches its group. In the default order, a
    // Framework type with the short name "Foo" therefore wins over a Game type whose full name is
    // "Foo".
    const TypeInfo* exact = Find(name);
    for (TypeGroup group : order) {
        if (exact != nullptr && exact->group() == group) {
            return exact;
        }
        // A linear scan in registration order, so the earliest entry wins when short names clash
        // within a group.
        for (const TypeInfo& info : m_types) {
            if (info.group() == group && info.shortName() == name) {
                return &info;
            }
        }
    }
    return nullptr;
}

const EnumInfo* TypeRegistry::FindEnum(std::string_view fullName) const
{
    auto it = m_enumsByName.find(fullName);
    return it == m_enumsByName.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const
{
    auto it = m_enumsByType.find(type);
    return it == m_enumsByType.end() ? nullptr : it->second;
}

} // namespace engine
