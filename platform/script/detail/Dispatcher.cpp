/*
 * Calls bound C++ functions from Lua and turns their failures into Lua errors. Push wraps a
 * BoundFunction in a closure that carries its address; Lua enters through Call, which hands a
 * CallFrame to Run, and Raise then picks the error from what the frame recorded.
 */
#include "platform/script/detail/Dispatcher.h"

#include "platform/script/detail/BoundClass.h"
#include "platform/script/detail/DomainState.h"

#include <cassert>
#include <exception>
#include <lua5.4/lua.hpp>
#include <type_traits>

namespace script::detail {

static_assert(std::is_trivially_destructible_v<CallFrame>, "a Lua error may unwind past a CallFrame");

void Dispatcher::Push(lua_State* L, BoundFunction* function)
{
    lua_pushlightuserdata(L, function);
    lua_pushcclosure(L, &Dispatcher::Call, 1);
}

void Dispatcher::PushNew(lua_State* L, DomainState& state, const char* name, NativeFunction function)
{
    // functions is a deque, so adding at its end leaves the addresses held by earlier closures
    // valid.
    BoundFunction& bound = state.functions.emplace_back();
    bound.name = name;
    bound.function = std::move(function);
    Push(L, &bound);
}

int Dispatcher::Call(lua_State* L)
{
    auto* function = static_cast<BoundFunction*>(lua_touserdata(L, lua_upvalueindex(1)));
    DomainState& state = StateOf(L);
    // Bound calls can nest, also across coroutines, so the outer thread is put back afterwards.
    // This must happen before Raise, which does not return.
    lua_State* previous = state.current;
    state.current = L;
    CallFrame frame(L);
    const int results = Run(*function, frame);
    state.current = previous;
    if (results < 0) {
        return Raise(L, frame);
    }
    return results;
}

// Being noexcept with a catch-all, it lets no C++ exception travel into Lua's own code.
int Dispatcher::Run(BoundFunction& function, CallFrame& frame) noexcept
{
#ifndef NDEBUG
    const int top = lua_gettop(frame.state());
#endif
    int results = CallFrame::kFailed;
    try {
        results = function.function(frame);
    } catch (const std::exception& e) {
        frame.Fail(e.what());
        results = CallFrame::kFailed;
    } catch (...) {
        frame.Fail("A native call failed with an exception of unknown type.");
        results = CallFrame::kFailed;
    }
    // Gives Raise a message to report when a function returns a negative result without having
    // recorded a failure.
    if (results < 0 && !frame.m_failed) {
        frame.Fail("A native call failed without saying why.");
    }
#ifndef NDEBUG
    assert(results < 0 || lua_gettop(frame.state()) == top + results);
#endif
    return results;
}

int Dispatcher::RaiseBadElement(lua_State* L, const CallFrame& frame)
{
    // Named as luaL_typeerror names values: by the metatable's __name when it has one.
    const char* got = "no value";
    // Only a table has an element to look at; for another argument the text stays "no value".
    if (lua_type(L, frame.m_errorIndex) == LUA_TTABLE) {
        lua_rawgeti(L, frame.m_errorIndex, static_cast<lua_Integer>(frame.m_badElement));
        const int element = lua_gettop(L);
        if (luaL_getmetafield(L, element, "__name") == LUA_TSTRING) {
            got = lua_tostring(L, -1);
        } else {
            got = luaL_typename(L, element);
        }
    }
    lua_pushfstring(L, "%s expected, got %s at element %I", frame.m_errorExpected, got,
                    static_cast<lua_Integer>(frame.m_badElement));
    return luaL_argerror(L, frame.m_errorIndex, lua_tostring(L, -1));
}

int Dispatcher::Raise(lua_State* L, const CallFrame& frame)
{
    switch (frame.m_errorStatus) {
    case ArgStatus::WrongType:
        return luaL_typeerror(L, frame.m_errorIndex, frame.m_errorExpected);
    case ArgStatus::Destroyed:
        lua_pushstring(L, kDestroyedObjectError);
        return lua_error(L);
    case ArgStatus::WrongElement:
        return RaiseBadElement(L, frame);
    case ArgStatus::NoConvertor:
        lua_pushfstring(L, "no delegate convertor is registered for %s", frame.m_errorExpected);
        return luaL_argerror(L, frame.m_errorIndex, lua_tostring(L, -1));
    case ArgStatus::Ok:
        break;
    }
    // Ok here means that no argument was at fault, so the frame's own message is raised.
    // lua_pushstring copies it, because the frame is gone once lua_error jumps.
    lua_pushstring(L, frame.m_message);
    return lua_error(L);
}

} // namespace script::detail
