#include "platform/engine/TypeInfo.h"

namespace engine {

TypeInfo::TypeInfo(std::string fullName, TypeGroup group, std::type_index type)
    : m_fullName(std::move(fullName)), m_group(group), m_type(type)
{
    const std::size_t dot = m_fullName.rfind('.');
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

const FieldInfo* TypeInfo::FindField(std::string_view name) const noexcept
{
    for (const FieldInfo& field : m_fields) {
        if (field.name == name) {
            return &field;
        }
    }
    return nullptr;
}

void TypeInfo::DeleteRaw(void* instance) const noexcept
{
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
        instance = t->m_toBase ? t->m_toBase(instance) : nullptr;
    }
    return nullptr;
}

bool TypeInfo::InvokeMessage(Object& target, std::string_view name, const std::any& value) const
{
    for (const TypeInfo* t = this; t != nullptr; t = t->m_base) {
        for (const auto& [messageName, handler] : t->m_messages) {
            if (messageName == name) {
                void* self = t->FromObject(target);
                if (self == nullptr) {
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
