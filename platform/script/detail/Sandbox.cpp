#include "platform/script/detail/Sandbox.h"

#include "platform/engine/Debug.h"
#include "platform/script/CallFrame.h"
#include "platform/script/detail/Dispatcher.h"
#include "platform/script/detail/DomainState.h"

#include <lua5.4/lua.hpp>
#include <string>

namespace script::detail {

namespace {

// The Lua functions below raise freely: they hold no C++ object.

int Refused(lua_State* L)
{
    return luaL_error(L, "'%s' is not available to scripts", lua_tostring(L, lua_upvalueindex(1)));
}

// __index and __newindex of a library that scripts do not get at all.
int RefusedLibrary(lua_State* L)
{
    return luaL_error(L, "'%s.%s' is not available to scripts", lua_tostring(L, lua_upvalueindex(1)),
                      luaL_tolstring(L, 2, nullptr));
}

// The full name travels as the closure's upvalue, so calling os.exit reports 'os.exit'. Reading
// the field is no error, only calling it.
void SetRefused(lua_State* L, int table, const char* library, const char* name)
{
    lua_pushfstring(L, "%s.%s", library, name);
    lua_pushcclosure(L, &Refused, 1);
    lua_setfield(L, table, name);
}

// The global is an empty table, so an ordinary read or write of a field misses and reaches the
// metamethods: io.open already raises when it is read. The false __metatable hides the metatable
// from getmetatable and makes setmetatable raise.
void SetRefusedLibrary(lua_State* L, const char* name)
{
    lua_createtable(L, 0, 0);
    lua_createtable(L, 0, 3);
    lua_pushstring(L, name);
    lua_pushcclosure(L, &RefusedLibrary, 1);
    lua_setfield(L, -2, "__index");
    lua_pushstring(L, name);
    lua_pushcclosure(L, &RefusedLibrary, 1);
    lua_setfield(L, -2, "__newindex");
    lua_pushboolean(L, 0);
    lua_setfield(L, -2, "__metatable");
    lua_setmetatable(L, -2);
    lua_setglobal(L, name);
}

// load(chunk [, chunkname [, mode [, env]]]) with the mode always "t".
int TextOnlyLoad(lua_State* L)
{
    // The caller's arguments stay below the call, so whatever lies above count afterwards is a
    // result. When load("x x") fails it gives nil and a message: the top is 3, count is 1, and 2
    // values are returned.
    const int count = lua_gettop(L);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    if (count >= 2) {
        lua_pushvalue(L, 2);
    } else {
        lua_pushnil(L);
    }
    lua_pushliteral(L, "t");
    // load tells a missing env from a nil one: a nil passed here would become the chunk's
    // environment and hide the globals from it. It is therefore handed on only when the caller
    // gave it.
    int arguments = 3;
    if (count >= 4) {
        lua_pushvalue(L, 4);
        arguments = 4;
    }
    lua_call(L, arguments, LUA_MULTRET);
    return lua_gettop(L) - count;
}

// What the loaded-modules table holds for a module while its chunk runs.
const char kLoadingMark = 0;

} // namespace

// require(name): the module's result, running the image's chunk of that name on first use.
int Sandbox::Require(lua_State* L)
{
    const char* name = luaL_checkstring(L, 1);
    const DomainState& state = StateOf(L);
    // Extra arguments are dropped so that the fixed indexes below hold: the name at 1, the loaded
    // table at 2, and at 3 first the lookup's result, then the modules table.
    lua_settop(L, 1);
    lua_rawgeti(L, LUA_REGISTRYINDEX, state.loaded);
    lua_pushvalue(L, 1);
    if (lua_rawget(L, 2) != LUA_TNIL) {
        // A light userdata here is the loading mark set further down, not a module's result.
        if (lua_islightuserdata(L, -1)) {
            return luaL_error(L, "module '%s' requires itself while it loads", name);
        }
        return 1;
    }
    lua_pop(L, 1);
    lua_rawgeti(L, LUA_REGISTRYINDEX, state.modules);
    lua_pushvalue(L, 1);
    if (lua_rawget(L, 3) != LUA_TFUNCTION) {
        return luaL_error(L, "module '%s' is not in the script image", name);
    }
    // Mark it as loading, so that a cycle is an error instead of an endless recursion.
    lua_pushvalue(L, 1);
    lua_pushlightuserdata(L, const_cast<char*>(&kLoadingMark));
    lua_rawset(L, 2);
    lua_pushvalue(L, 1);
    lua_call(L, 1, 1);
    // A nil result is recorded as true; storing nil would erase the entry and the chunk would run
    // again on the next require.
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_pushboolean(L, 1);
    }
    // Replaces the loading mark, and also anything the chunk itself stored under its name. The
    // result stays on top to be returned.
    lua_pushvalue(L, 1);
    lua_pushvalue(L, -2);
    lua_rawset(L, 2);
    return 1;
}

namespace {

// print(...): the values as tostring writes them, separated by tabs, logged.
int Print(CallFrame& frame)
{
    lua_State* L = frame.state();
    const int count = lua_gettop(L);
    std::string line;
    for (int i = 1; i <= count; ++i) {
        if (i > 1) {
            line.push_back('\t');
        }
        switch (lua_type(L, i)) {
        case LUA_TNIL:
            line.append("nil");
            break;
        case LUA_TBOOLEAN:
            line.append(lua_toboolean(L, i) ? "true" : "false");
            break;
        case LUA_TNUMBER:
        case LUA_TSTRING: {
            // A number is converted on a copy, leaving the argument as it was.
            lua_pushvalue(L, i);
            std::size_t length = 0;
            const char* text = lua_tolstring(L, -1, &length);
            line.append(text, length);
            lua_pop(L, 1);
            break;
        }
        default:
            // Tables, functions and userdata are written as their type name alone, without calling
            // a __tostring metamethod.
            line.append(luaL_typename(L, i));
            break;
        }
    }
    engine::Debug::Log(line);
    return 0;
}

// Replaces a library by a new table holding the kept functions and a raising stub for each refused
// name. Names in neither list are simply absent and read as nil.
void KeepOnly(lua_State* L, const char* library, std::initializer_list<const char*> kept,
              std::initializer_list<const char*> refused)
{
    lua_getglobal(L, library);
    const int original = lua_gettop(L);
    lua_createtable(L, 0, static_cast<int>(kept.size() + refused.size()));
    const int trimmed = lua_gettop(L);
    for (const char* name : kept) {
        lua_getfield(L, original, name);
        lua_setfield(L, trimmed, name);
    }
    for (const char* name : refused) {
        SetRefused(L, trimmed, library, name);
    }
    lua_pushvalue(L, trimmed);
    lua_setglobal(L, library);
    // The loaded-modules table must change as well as the global, or require("os") would hand back
    // the full library.
    luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
    lua_pushvalue(L, trimmed);
    lua_setfield(L, -2, library);
    lua_settop(L, original - 1);
}

} // namespace

int Sandbox::Install(lua_State* L)
{
    auto* state = static_cast<DomainState*>(lua_touserdata(L, 1));
    static constexpr luaL_Reg kLibraries[] = {
        {LUA_GNAME, luaopen_base},       {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},
        {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8}, {LUA_COLIBNAME, luaopen_coroutine},
        {LUA_OSLIBNAME, luaopen_os},     {LUA_DBLIBNAME, luaopen_debug},
    };
    // With 1 as its last argument luaL_requiref also sets the global; the copy it leaves on the
    // stack is popped. The trimming below reads these globals, so the libraries come first.
    for (const luaL_Reg& library : kLibraries) {
        luaL_requiref(L, library.name, library.func, 1);
        lua_pop(L, 1);
    }

    KeepOnly(L, LUA_OSLIBNAME, {"clock", "date", "time", "difftime"},
             {"execute", "exit", "getenv", "remove", "rename", "setlocale", "tmpname"});
    KeepOnly(L, LUA_DBLIBNAME, {"traceback"}, {});
    SetRefusedLibrary(L, LUA_IOLIBNAME);

    lua_pushnil(L);
    lua_setglobal(L, "dofile");
    lua_pushnil(L);
    lua_setglobal(L, "loadfile");
    lua_getglobal(L, LUA_STRLIBNAME);
    lua_pushnil(L);
    lua_setfield(L, -2, "dump");
    lua_pop(L, 1);
    lua_getglobal(L, "load");
    // The original load becomes the wrapper's upvalue and the global is then overwritten, so
    // scripts reach it only with the mode fixed.
    lua_pushcclosure(L, &TextOnlyLoad, 1);
    lua_setglobal(L, "load");

    // The loaded-modules table is the one the standard libraries registered in; the image's chunks are
    // the only modules besides them.
    luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
    // luaL_ref pops this copy; the other one is still needed for package.loaded.
    lua_pushvalue(L, -1);
    state->loaded = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_createtable(L, 0, 0);
    state->modules = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_createtable(L, 0, 4);
    lua_pushvalue(L, -2);
    lua_setfield(L, -2, "loaded");
    SetRefused(L, lua_gettop(L), LUA_LOADLIBNAME, "loadlib");
    SetRefused(L, lua_gettop(L), LUA_LOADLIBNAME, "searchpath");
    lua_setglobal(L, LUA_LOADLIBNAME);
    lua_pop(L, 1);
    lua_pushcfunction(L, &Sandbox::Require);
    lua_setglobal(L, "require");
    return 0;
}

void Sandbox::InstallNative(lua_State* L, DomainState& state)
{
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    Dispatcher::PushNew(L, state, "print", &Print);
    lua_setfield(L, -2, "print");
    lua_pop(L, 1);
}

} // namespace script::detail
