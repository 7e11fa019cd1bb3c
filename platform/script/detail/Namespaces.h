#pragma once
// Script classes and bound native types are reachable from scripts by their full names: "a.b.C" is the
// field C of the table a.b of the globals, the namespace tables made on demand.

#include <string_view>

struct lua_State;

namespace script::detail {

struct Namespaces
{
    // Whether fullName is a dotted path of identifiers.
    static bool IsValidName(std::string_view fullName) noexcept;
    // Stores the value on top of the stack (and pops it) at fullName; false, storing nothing, when a
    // part of the path or the name itself is taken by something else. Raw accesses only.
    static bool Place(lua_State* L, std::string_view fullName) noexcept;
};

} // namespace script::detail
