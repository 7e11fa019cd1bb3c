/*
 * Pins a Lua value in the registry and pushes it again by number. The cell holds its domain weakly
 * and may outlive it, so release and Push both check first that the domain exists and still has a
 * state.
 */
#include "platform/script/detail/RefCell.h"

#include "platform/script/detail/DomainState.h"

#include <lua5.4/lua.hpp>

namespace script::detail {

RefCell::~RefCell()
{
    if (ref < 0) {
        return;
    }
    if (std::shared_ptr<DomainState> owner = state.lock(); owner && owner->L != nullptr) {
        luaL_unref(owner->Running(), LUA_REGISTRYINDEX, ref);
    }
}

std::shared_ptr<RefCell> RefCell::Make(lua_State* L, int index)
{
    const int type = lua_type(L, index);
    if (type != LUA_TTABLE && type != LUA_TFUNCTION && type != LUA_TUSERDATA && type != LUA_TTHREAD) {
        return nullptr;
    }
    auto cell = std::make_shared<RefCell>();
    cell->state = StateOf(L).self;
    cell->luaType = type;
    cell->identity = lua_topointer(L, index);
    // luaL_ref pops what it stores, so it gets a copy and the caller's stack stays as it was.
    lua_pushvalue(L, index);
    cell->ref = luaL_ref(L, LUA_REGISTRYINDEX);
    return cell;
}

void RefCell::Push(lua_State* L) const noexcept
{
    std::shared_ptr<DomainState> owner = state.lock();
    // A handle of another domain names nothing here.
    if (ref >= 0 && owner && owner->L != nullptr && owner.get() == &StateOf(L)) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    } else {
        lua_pushnil(L);
    }
}

} // namespace script::detail
