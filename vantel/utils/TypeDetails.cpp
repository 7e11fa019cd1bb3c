#include "vantel/utils/TypeDetails.h"

#include <algorithm>

namespace QX::Vantel::Utils {

TypeDetails& TypeDetails::Main()
{
    static TypeDetails details(engine::TypeRegistry::Main());
    return details;
}

TypeDetails::Entry& TypeDetails::Add(const engine::TypeInfo& type)
{
    if (m_entries.contains(&type)) {
        throw base::InvalidOperationException("The type '" + type.fullName() + "' is described already.");
    }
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

bool TypeDetails::IsInterface(const engine::TypeInfo& type) const
{
    const Entry* entry = Find(type);
    return entry != nullptr && entry->isInterface;
}

bool TypeDetails::IsAbstract(const engine::TypeInfo& type) const
{
    const Entry* entry = Find(type);
    return entry != nullptr && (entry->isAbstract || entry->isInterface);
}

void TypeDetails::CollectInterfaces(const engine::TypeInfo& type, std::vector<const engine::TypeInfo*>& found) const
{
    const auto add = [&found](const engine::TypeInfo* candidate) {
        if (std::find(found.begin(), found.end(), candidate) != found.end()) {
            return false;
        }
        found.push_back(candidate);
        return true;
    };
    for (const engine::TypeInfo* t = &type; t != nullptr; t = t->base()) {
        if (t != &type && IsInterface(*t)) {
            add(t);
        }
        const Entry* entry = Find(*t);
        if (entry == nullptr) {
            continue;
        }
        for (const InterfaceLink& link : entry->interfaces) {
            if (add(link.type)) {
                CollectInterfaces(*link.type, found);
            }
        }
    }
}

std::vector<const engine::TypeInfo*> TypeDetails::GetInterfaces(const engine::TypeInfo& type) const
{
    std::vector<const engine::TypeInfo*> found;
    CollectInterfaces(type, found);
    return found;
}

bool TypeDetails::IsAssignableFrom(const engine::TypeInfo& target, const engine::TypeInfo& type) const
{
    if (type.IsA(target)) {
        return true;
    }
    for (const engine::TypeInfo* t = &type; t != nullptr; t = t->base()) {
        const Entry* entry = Find(*t);
        if (entry == nullptr) {
            continue;
        }
        for (const InterfaceLink& link : entry->interfaces) {
            if (IsAssignableFrom(target, *link.type)) {
                return true;
            }
        }
    }
    return false;
}

void* TypeDetails::CastTo(const engine::TypeInfo& type, void* instance, const engine::TypeInfo& target) const
{
    if (instance == nullptr) {
        return nullptr;
    }
    for (const engine::TypeInfo* t = &type; t != nullptr; t = t->base()) {
        void* asAncestor = type.ToAncestor(instance, *t);
        if (asAncestor == nullptr) {
            return nullptr;
        }
        if (t == &target) {
            return asAncestor;
        }
        const Entry* entry = Find(*t);
        if (entry == nullptr) {
            continue;
        }
        for (const InterfaceLink& link : entry->interfaces) {
            if (void* cast = CastTo(*link.type, link.cast(asAncestor), target)) {
                return cast;
            }
        }
    }
    return nullptr;
}

bool TypeDetails::IsGenericType(const engine::TypeInfo& type) const
{
    return GetGenericTypeDefinition(type) != nullptr;
}

bool TypeDetails::IsGenericTypeDefinition(const engine::TypeInfo& type) const
{
    const Entry* entry = Find(type);
    return entry != nullptr && entry->isGenericDefinition;
}

const engine::TypeInfo* TypeDetails::GetGenericTypeDefinition(const engine::TypeInfo& type) const
{
    const Entry* entry = Find(type);
    if (entry == nullptr) {
        return nullptr;
    }
    return entry->isGenericDefinition ? &type : entry->genericDefinition;
}

std::span<const engine::TypeInfo* const> TypeDetails::GetGenericArguments(const engine::TypeInfo& type) const
{
    const Entry* entry = Find(type);
    if (entry == nullptr) {
        return {};
    }
    return entry->genericArguments;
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
