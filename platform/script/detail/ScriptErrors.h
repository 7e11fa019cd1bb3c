#pragma once
// Errors of calls into Lua. The message handler of every protected call turns the error into a table
// {message, traceback} while the failing stack is still there; Log writes it to the engine log as an
// exception whose stack trace is the script's.

struct lua_State;

namespace script::detail {

struct ScriptErrors
{
    static int MessageHandler(lua_State* L);
    // Logs the error object at index (as the message handler made it).
    static void Log(lua_State* L, int index);
};

} // namespace script::detail
