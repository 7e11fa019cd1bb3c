/*
 * Checks dotted names and stores a Lua value under one, walking down from the globals and making
 * each missing table on the way. Place validates the whole name before it touches a table. Once
 * one part is missing, the tables below it are new and empty, so a clash is found before anything
 * is created.
 */
#include "platform/script/detail/Namespaces.h"

#include <lua5.4/lua.hpp>

namespace script::detail {

namespace {

bool IsIdentifierStart(char c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsIdentifierPart(char c) noexcept
{
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

} // namespace

bool Namespaces::IsValidName(std::string_view fullName) noexcept
{
    // True where an identifier must begin; a leading, doubled or final dot and an empty name all
    // fail.
    bool atStart = true;
    for (char c : fullName) {
        if (c == '.') {
            if (atStart) {
                return false;
            }
            atStart = true;
        } else if (atStart ? !IsIdentifierStart(c) : !IsIdentifierPart(c)) {
            return false;
        } else {
            atStart = false;
        }
    }
    return !atStart;
}

bool Namespaces::Place(lua_State* L, std::string_view fullName) noexcept
{
    // Each exit cuts the stack to value - 1, which drops the value along with the walk's tables.
    const int value = lua_gettop(L);
    if (!IsValidName(fullName)) {
        lua_settop(L, value - 1);
        return false;
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    std::string_view rest = fullName;
    for (std::size_t dot = rest.find('.'); dot != std::string_view::npos; dot = rest.find('.')) {
        lua_pushlstring(L, rest.data(), dot);
        const int type = lua_rawget(L, -2);
        if (type == LUA_TNIL) {
            lua_pop(L, 1);
            lua_createtable(L, 0, 4);
            lua_pushlstring(L, rest.data(), dot);
            lua_pushvalue(L, -2);
            // The parent is at -4, below the new table, the key and the table's copy.
            lua_rawset(L, -4);
        } else if (type != LUA_TTABLE) {
            lua_settop(L, value - 1);
            return false;
        }
        lua_remove(L, -2);
        rest.remove_prefix(dot + 1);
    }
    lua_pushlstring(L, rest.data(), rest.size());
    if (lua_rawget(L, -2) != LUA_TNIL) {
        lua_settop(L, value - 1);
        return false;
    }
    lua_pop(L, 1);
    lua_pushlstring(L, rest.data(), rest.size());
    lua_pushvalue(L, value);
    lua_rawset(L, -3);
    lua_settop(L, value - 1);
    return true;
}

} // namespace script::detail
