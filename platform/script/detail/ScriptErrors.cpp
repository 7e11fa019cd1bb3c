/*
 * Turns an error object into text and a stack trace at the moment of failure, and later unpacks
 * both for the engine log. Log reads fields 1 and 2 as MessageHandler fills them, so the two must
 * change together.
 */
#include "platform/script/detail/ScriptErrors.h"

#include "platform/engine/Debug.h"

#include <lua5.4/lua.hpp>
#include <string>

namespace script::detail {

int ScriptErrors::MessageHandler(lua_State* L)
{
    if (lua_type(L, 1) != LUA_TSTRING) {
        // Without a __tostring that gives a string, only the type is told: error(42) becomes
        // "(error object is a number value)".
        if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) {
            lua_replace(L, 1);
        } else {
            lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
            lua_replace(L, 1);
        }
    }
    lua_settop(L, 1);
    lua_createtable(L, 2, 0);
    lua_pushvalue(L, 1);
    lua_rawseti(L, -2, 1);
    // Level 1 leaves the handler itself out of the trace.
    luaL_traceback(L, L, nullptr, 1);
    lua_rawseti(L, -2, 2);
    return 1;
}

void ScriptErrors::Log(lua_State* L, int index)
{
    // The pushes below would shift what a negative index means.
    index = lua_absindex(L, index);
    std::string message;
    std::string traceback;
    if (lua_type(L, index) == LUA_TTABLE) {
        std::size_t length = 0;
        lua_rawgeti(L, index, 1);
        if (const char* text = lua_tolstring(L, -1, &length)) {
            message.assign(text, length);
        }
        lua_rawgeti(L, index, 2);
        if (const char* text = lua_tolstring(L, -1, &length)) {
            traceback.assign(text, length);
        }
        lua_pop(L, 2);
    } else if (lua_type(L, index) == LUA_TSTRING) {
        message = lua_tostring(L, index);
    } else {
        message = "(error object is not a string)";
    }
    engine::Debug::Write(engine::LogType::Exception, message, traceback);
}

} // namespace script::detail
