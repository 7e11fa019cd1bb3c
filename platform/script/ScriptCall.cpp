/*
 * Makes one protected call into Lua, with the stack laid out as handler, function, optional self,
 * arguments. The constructor builds the first part and the owner pushes the arguments. Run derives
 * their count from the stack top, and the destructor cuts back to m_base.
 */
#include "platform/script/ScriptCall.h"

#include "platform/engine/Debug.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/detail/DomainState.h"
#include "platform/script/detail/ScriptErrors.h"

#include <lua5.4/lua.hpp>

namespace script {

ScriptCall::ScriptCall(const ScriptObject& function, const ScriptObject* self) noexcept : m_frame(nullptr)
{
    ScriptDomain* domain = function.domain();
    if (domain == nullptr || !function.IsFunction()) {
        return;
    }
    detail::DomainState& state = domain->state();
    lua_State* L = state.current != nullptr ? state.current : state.L;
    if (!lua_checkstack(L, 4)) {
        return;
    }
    // Set only after the last early return, so a null state tells Run and the destructor that
    // nothing was pushed.
    m_frame = CallFrame(L);
    m_base = lua_gettop(L);
    lua_pushcfunction(L, &detail::ScriptErrors::MessageHandler);
    lua_rawgeti(L, LUA_REGISTRYINDEX, function.RegistryRef());
    if (self != nullptr) {
        m_frame.PushScript(*self);
    }
}

ScriptCall::~ScriptCall()
{
    if (m_frame.state() != nullptr) {
        lua_settop(m_frame.state(), m_base);
    }
}

bool ScriptCall::Run(int results)
{
    lua_State* L = m_frame.state();
    if (L == nullptr) {
        return false;
    }
    // With m_base 5 the handler is at 6 and the function at 7; self and one argument put the top
    // at 9, so 9 - 6 - 1 = 2 arguments.
    const int handler = m_base + 1;
    const int arguments = lua_gettop(L) - handler - 1;
    if (lua_pcall(L, arguments, results, handler) != LUA_OK) {
        detail::ScriptErrors::Log(L, -1);
        return false;
    }
    // lua_pcall puts the results where the function was.
    m_resultIndex = handler + 1;
    return true;
}

void ScriptCall::ReportBadResult(const char* expected) const
{
    engine::Debug::Write(engine::LogType::Error,
                         std::string("A script callback returned ") + luaL_typename(m_frame.state(), m_resultIndex) +
                             " where " + expected + " was expected.",
                         {});
}

} // namespace script
