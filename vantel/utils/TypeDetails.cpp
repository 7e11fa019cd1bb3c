/*
 * Keeps attributes and properties for registered types, keyed by the address of their registry
 * entry, and lists the registry's types by group. Describe() creates an entry through Add, its
 * builder fills it, and Find serves the later lookups.
 */
#include "vantel/utils/TypeDetails.h"

namespace QX::Vantel::Utils {

TypeDetails& TypeDetails::Main()
{
    // Built on the first call; only a reference to the registry is kept, so the registry has to
    // outlive this object.
    static TypeDetails details(engine::TypeRegistry::Main());
    return details;
}

TypeDetails::Entry& TypeDetails::Add(const engine::TypeInfo& type)
{
    if (m_entries.contains(&type)) {
        throw base::InvalidOperationException("The type '" + type.fullName() + "' is described already.");
    }
    // Inserts an empty entry. The builder may hold this reference, since later insertions into an
    // unordered_map do not move its elements.
    return m_entries[&type];
}

const TypeDetails::Entry* TypeDetails::Find(const engine::TypeInfo& type) const
{
    auto it = m_entries.find(&type);
    return it == m_entries.end() ? nullptr : &it->second;
}

std::vector<const engine::TypeInfo*> TypeDetails::Types() const
{
    const std::span<const engine::TypeInfo* const> registered = m_registry.Types();
    std::vector<const engine::TypeInfo*> types;
    types.reserve(registered.size());
    // One pass per assembly keeps registration order within each; a group absent from
    // kAssemblyOrder is left out.
    for (engine::TypeGroup assembly : kAssemblyOrder) {
        for (const engine::TypeInfo* type : registered) {
            if (type->group() == assembly) {
                types.push_back(type);
            }
        }
    }
    return types;
}

std::vector<const engine::TypeInfo*> TypeDetails::Types(engine::TypeGroup assembly) const
{
    std::vector<const engine::TypeInfo*> types;
    for (const engine::TypeInfo* type : m_registry.Types()) {
        if (type->group() == assembly) {
            types.push_back(type);
        }
    }
    return types;
}

const PropertyInfo* TypeDetails::FindProperty(const engine::TypeInfo& type, std::string_view name) const
{
    const Entry* entry = Find(type);
    if (entry == nullptr) {
        return nullptr;
    }
    for (const PropertyInfo& property : entry->properties) {
        if (property.name == name) {
            return &property;
        }
    }
    return nullptr;
}

} // namespace QX::Vantel::Utils
