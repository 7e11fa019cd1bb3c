/*
 * Describes one script class and searches its chain of bases. The lookups begin at the class
 * itself and follow m_base until it is null, so the base types must outlive this one.
 */
#include "platform/script/ScriptType.h"

namespace script {

ScriptType::ScriptType(std::string fullName, const ScriptType* base, std::string nativeBase, ScriptObject table)
    : m_fullName(std::move(fullName)), m_base(base), m_nativeBase(std::move(nativeBase)), m_table(std::move(table))
{
}

std::string_view ScriptType::name() const noexcept
{
    // For "A.B.C" the last dot is at 3: the name is "C" and the namespace "A.B". The views point
    // into m_fullName and last only as long as this type.
    const std::size_t dot = m_fullName.rfind('.');
    return dot == std::string::npos ? std::string_view(m_fullName) : std::string_view(m_fullName).substr(dot + 1);
}

std::string_view ScriptType::namespaceName() const noexcept
{
    const std::size_t dot = m_fullName.rfind('.');
    return dot == std::string::npos ? std::string_view() : std::string_view(m_fullName).substr(0, dot);
}

bool ScriptType::IsSubclassOf(const ScriptType& other) const noexcept
{
    for (const ScriptType* type = this; type != nullptr; type = type->m_base) {
        // Compared by address, so two type objects with equal names are different classes.
        if (type == &other) {
            return true;
        }
    }
    return false;
}

const ScriptMember* ScriptType::FindField(std::string_view name) const noexcept
{
    for (const ScriptType* type = this; type != nullptr; type = type->m_base) {
        for (const ScriptMember& field : type->m_fields) {
            // The first match wins, so a derived field hides a base field of the same name.
            if (field.name == name) {
                return &field;
            }
        }
    }
    return nullptr;
}

const ScriptMember* ScriptType::FindProperty(std::string_view name) const noexcept
{
    for (const ScriptType* type = this; type != nullptr; type = type->m_base) {
        for (const ScriptMember& property : type->m_properties) {
            if (property.name == name) {
                return &property;
            }
        }
    }
    return nullptr;
}

} // namespace script
