/*
 * Answers questions about a registered type by walking its chain of registered bases and, where
 * interfaces matter, recursing into those each type on the chain declares. Pointer conversions
 * follow the same links, applying the stored cast at each hop, because a base or interface may sit
 * at a different address within the object. Name lookups are linear scans.
 */
#include "platform/engine/TypeInfo.h"

#include <algorithm>

namespace engine {

TypeInfo::TypeInfo(std::string fullName, TypeGroup group, std::type_index type)
    : m_fullName(std::move(fullName)), m_group(group), m_type(type)
{
    const std::size_t dot = m_fullName.rfind('.');
    // "engine.Transform" becomes "Transform"; a name without a dot is used whole.
    m_shortName = dot == std::string::npos ? m_fullName : m_fullName.substr(dot + 1);
}

bool TypeInfo::IsA(const TypeInfo& other) const noexcept
{
    for (const TypeInfo* t = this; t != nullptr; t = t->m_base) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

namespace {

void CollectInterfaces(const TypeInfo& type, std::vector<const TypeInfo*>& found)
{
    // Returns whether the candidate was new. The result list doubles as the visited set, so an
    // interface reached by two routes is listed and expanded once.
    const auto add = [&found](const TypeInfo* candidate) {
        if (std::find(found.begin(), found.end(), candidate) != found.end()) {
            return false;
        }
        found.push_back(candidate);
        return true;
    };
    for (const TypeInfo* t = &type; t != nullptr; t = t->base()) {
        // The starting type is left out even when it is an interface itself.
        if (t != &type && t->isInterface()) {
            add(t);
        }
        for (const InterfaceLink& link : t->declaredInterfaces()) {
            if (add(link.type)) {
                CollectInterfaces(*link.type, found);
            }
        }
    }
}

} // namespace

std::vector<const TypeInfo*> TypeInfo::GetInterfaces() const
{
    std::vector<const TypeInfo*> found;
    CollectInterfaces(*this, found);
    return found;
}

bool TypeInfo::IsAssignableFrom(const TypeInfo& type) const noexcept
{
    if (type.IsA(*this)) {
        return true;
    }
    for (const TypeInfo* t = &type; t != nullptr; t = t->m_base) {
        for (const InterfaceLink& link : t->m_interfaces) {
            // Recursing lets an interface match through its own bases and the interfaces it
            // declares.
            if (IsAssignableFrom(*link.type)) {
                return true;
            }
        }
    }
    return false;
}

void* TypeInfo::CastTo(void* instance, const TypeInfo& target) const noexcept
{
    if (instance == nullptr) {
        return nullptr;
    }
    for (const TypeInfo* t = this; t != nullptr; t = t->m_base) {
        // Converted afresh from the original instance for each ancestor, as link.cast below
        // expects a pointer to the type that declares the link.
        void* asAncestor = ToAncestor(instance, *t);
        if (asAncestor == nullptr) {
            return nullptr;
        }
        if (t == &target) {
            return asAncestor;
        }
        for (const InterfaceLink& link : t->m_interfaces) {
            if (void* cast = link.type->CastTo(link.cast(asAncestor), target)) {
                return cast;
            }
        }
    }
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const noexcept
{
    // Looks only at fields this type declares; a caller wanting inherited ones must follow base().
    for (const FieldInfo& field : m_fields) {
        if (field.name == name) {
            return &field;
        }
    }
    return nullptr;
}

void TypeInfo::DeleteRaw(void* instance) const noexcept
{
    // Does nothing for a null instance or a type without a deleter.
    if (instance != nullptr && m_delete != nullptr) {
        m_delete(instance);
    }
}

void* TypeInfo::ToAncestor(void* instance, const TypeInfo& target) const noexcept
{
    for (const TypeInfo* t = this; t != nullptr && instance != nullptr; t = t->m_base) {
        if (t == &target) {
            return instance;
        }
        // A missing conversion turns the pointer null and ends the walk, so an unconverted address
        // is never returned as an ancestor.
        instance = t->m_toBase ? t->m_toBase(instance) : nullptr;
    }
    return nullptr;
}

bool TypeInfo::InvokeMessage(Object& target, std::string_view name, const std::any& value) const
{
    for (const TypeInfo* t = this; t != nullptr; t = t->m_base) {
        for (const auto& [messageName, handler] : t->m_messages) {
            if (messageName == name) {
                // The handler expects a pointer to the type that declares it, which may be a base
                // of this one.
                void* self = t->FromObject(target);
                if (self == nullptr) {
                    // The nearest match decides: if the target is not an instance of its type,
                    // handlers of the same name on further bases are not tried.
                    return false;
                }
                handler(self, value);
                return true;
            }
        }
    }
    return false;
}

} // namespace engine
