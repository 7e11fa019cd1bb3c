#pragma once
// A class of the loaded script, as the domain's type table shows it. Classes are declared by the script
// with Class(fullName, base, declaration) (see docs/script-image.md); the table of methods is read from the
// class table once the script has loaded, in name order.

#include "platform/script/ScriptMember.h"
#include "platform/script/ScriptMethod.h"
#include "platform/script/ScriptObject.h"
#include "platform/script/ScriptValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script {

namespace detail {
struct ClassModel;
} // namespace detail

class ScriptType
{
public:
    ScriptType(std::string fullName, const ScriptType* base, std::string nativeBase, ScriptObject table);

    // "QX.Vantel.HotUpdate.AppMain".
    const std::string& fullName() const noexcept { return m_fullName; }
    // The part after the last '.', and the part before it ("" without one).
    std::string_view name() const noexcept;
    std::string_view namespaceName() const noexcept;
    // The script base class; null for a root class.
    const ScriptType* base() const noexcept { return m_base; }
    // The full name of the native type at the root of the class chain ("engine.MonoBehaviour"); empty when
    // the chain is script classes only.
    const std::string& nativeBase() const noexcept { return m_nativeBase; }
    // Whether this class is other or derives from it.
    bool IsSubclassOf(const ScriptType& other) const noexcept;

    // Declared by this class, in declaration order.
    const std::vector<ScriptMember>& fields() const noexcept { return m_fields; }
    const std::vector<ScriptMember>& properties() const noexcept { return m_properties; }
    // Functions of this class's own table, in name order.
    const std::vector<ScriptMethod>& methods() const noexcept { return m_methods; }
    // This class's field or property of that name, then its bases'; null when none has it.
    const ScriptMember* FindField(std::string_view name) const noexcept;
    const ScriptMember* FindProperty(std::string_view name) const noexcept;

    // The class table.
    const ScriptObject& table() const noexcept { return m_table; }

private:
    friend class ScriptDomain;
    friend struct detail::ClassModel;

    std::string m_fullName;
    const ScriptType* m_base;
    std::string m_nativeBase;
    ScriptObject m_table;
    std::vector<ScriptMember> m_fields;
    // Per field: the value the declaration gives it, which construction assigns.
    std::vector<std::optional<ScriptValue>> m_fieldDefaults;
    std::vector<ScriptMember> m_properties;
    std::vector<ScriptMethod> m_methods;
};

} // namespace script
