#pragma once
// Script classes in Lua. A class is a table: its instances' metatable (__index is the class itself, or
// for a class with a native base a function that falls back to the instance's native counterpart), whose
// own metatable's __index is the base class. Class(fullName, base, declaration) makes one, records its
// ScriptType and places it at its full name; Cls.new(...) makes an instance and runs Cls.ctor.

#include "platform/script/ScriptMember.h"
#include "platform/script/ScriptMethod.h"
#include "platform/script/ScriptValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace script {
class ScriptType;
}

namespace script::detail {

struct DomainState;

struct ClassModel
{
    // Installs the global Class and what Cls.new needs.
    static void Install(lua_State* L, DomainState& state);
    // Pushes a new instance of type with its fields set (declared values with useDefaults, else the
    // kinds' zeros); runs no script code. False with the reason, pushing nothing, when the type's native
    // base has no adaptor.
    static bool PushInstance(lua_State* L, DomainState& state, const ScriptType& type, bool useDefaults,
                             std::string& error);
    // The class of the table at index (itself a class table); null otherwise.
    static const ScriptType* ClassAt(lua_State* L, int index) noexcept;
    // The class of the instance at index; null otherwise.
    static const ScriptType* InstanceClassAt(lua_State* L, int index) noexcept;
    // Reads every class table's methods again.
    static void RefreshMethods(lua_State* L, DomainState& state);
    // Gives a new type its declared members.
    static void SetMembers(ScriptType& type, std::vector<ScriptMember> fields,
                           std::vector<std::optional<ScriptValue>> defaults, std::vector<ScriptMember> properties);
    static std::optional<ScriptMethod> FindMethod(lua_State* L, const ScriptType& type, std::string_view name,
                                                  int paramCount);
};

} // namespace script::detail
