/*
 * Tells engine object userdata from other Lua values by a key in their metatable, and looks up the
 * counterpart stored for a script instance.
 */
#include "platform/script/detail/Boxes.h"

#include "platform/script/detail/DomainState.h"

#include <lua5.4/lua.hpp>

namespace script::detail {

const char kBoundClassKey = 0;

ObjectBox* ToObjectBox(lua_State* L, int index, const BoundClass** bound) noexcept
{
    void* data = lua_touserdata(L, index);
    // lua_getmetatable pushes nothing when it returns 0, so this return leaves the stack as it
    // was.
    if (data == nullptr || lua_islightuserdata(L, index) || !lua_getmetatable(L, index)) {
        return nullptr;
    }
    lua_rawgetp(L, -1, &kBoundClassKey);
    const auto* found = static_cast<const BoundClass*>(lua_touserdata(L, -1));
    lua_pop(L, 2);
    if (found == nullptr) {
        return nullptr;
    }
    if (bound != nullptr) {
        *bound = found;
    }
    return static_cast<ObjectBox*>(data);
}

void PushCounterpart(lua_State* L, int index) noexcept
{
    // The pushes below would shift a relative index such as -1.
    index = lua_absindex(L, index);
    lua_rawgeti(L, LUA_REGISTRYINDEX, StateOf(L).counterparts);
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    lua_remove(L, -2);
}

} // namespace script::detail
