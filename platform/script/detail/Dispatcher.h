#pragma once
// The one entry from Lua into every bound native function. It runs the function's C++ code inside
// try/catch with nothing of its own to destroy, and raises the Lua error the frame recorded only after that
// code has returned, so the longjmp of a Lua error never crosses a C++ frame. Debug builds check that the
// function pushed exactly the results it reported.

#include "platform/script/CallFrame.h"

struct lua_State;

namespace script::detail {

struct BoundFunction;
struct DomainState;

struct Dispatcher
{
    // Pushes a Lua function that calls function (owned by the domain state).
    static void Push(lua_State* L, BoundFunction* function);
    // Pushes a Lua function for a new bound function of the domain state.
    static void PushNew(lua_State* L, DomainState& state, const char* name, NativeFunction function);

    static int Call(lua_State* L);

private:
    [[gnu::noinline]] static int Run(BoundFunction& function, CallFrame& frame) noexcept;
    static int Raise(lua_State* L, const CallFrame& frame);
    static int RaiseBadElement(lua_State* L, const CallFrame& frame);
};

} // namespace script::detail
