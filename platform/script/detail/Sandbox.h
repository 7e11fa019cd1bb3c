#pragma once
// The restricted environment scripts run in. Of the standard libraries it opens base, table, string, math,
// utf8 and coroutine; os keeps clock, date, time and difftime; debug keeps traceback. io, package's native
// loaders, os.execute/remove/rename/exit/getenv/tmpname/setlocale, dofile, loadfile and string.dump are not
// there: using one raises "'<name>' is not available to scripts". load takes text chunks only; require
// loads the modules of the script image and nothing else; print goes to the engine log.

struct lua_State;

namespace script::detail {

struct DomainState;

struct Sandbox
{
    // Runs inside a protected call: a lua_CFunction taking the DomainState as a light userdata.
    static int Install(lua_State* L);
    // require(name), as scripts call it.
    static int Require(lua_State* L);
    // The parts written in C++ (print), installed outside any Lua call.
    static void InstallNative(lua_State* L, DomainState& state);
};

} // namespace script::detail
