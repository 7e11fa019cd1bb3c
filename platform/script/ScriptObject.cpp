/*
 * Reads a handle's state through the cell's weak link to its domain state, so handles turn empty
 * once that state is gone or its L is null, without being told.
 */
#include "platform/script/ScriptObject.h"

#include "platform/script/detail/DomainState.h"
#include "platform/script/detail/RefCell.h"

#include <lua5.4/lua.hpp>

namespace script {

bool ScriptObject::IsValid() const noexcept
{
    if (!m_cell) {
        return false;
    }
    std::shared_ptr<detail::DomainState> owner = m_cell->state.lock();
    return owner && owner->L != nullptr;
}

bool ScriptObject::IsFunction() const noexcept
{
    return IsValid() && m_cell->luaType == LUA_TFUNCTION;
}

bool ScriptObject::IsTable() const noexcept
{
    return IsValid() && m_cell->luaType == LUA_TTABLE;
}

ScriptDomain* ScriptObject::domain() const noexcept
{
    if (!m_cell) {
        return nullptr;
    }
    // The lock keeps the state alive only for this read; the returned pointer is plain and does
    // not keep the domain open.
    std::shared_ptr<detail::DomainState> owner = m_cell->state.lock();
    return owner && owner->L != nullptr ? owner->domain : nullptr;
}

bool operator==(const ScriptObject& a, const ScriptObject& b) noexcept
{
    // Handles from closed domains have a null identity, so they equal each other and an empty
    // handle.
    return a.Identity() == b.Identity();
}

int ScriptObject::RegistryRef() const noexcept
{
    return IsValid() ? m_cell->ref : -1;
}

const void* ScriptObject::Identity() const noexcept
{
    return IsValid() ? m_cell->identity : nullptr;
}

ScriptObject ScriptObject::FromCell(std::shared_ptr<detail::RefCell> cell) noexcept
{
    ScriptObject object;
    object.m_cell = std::move(cell);
    return object;
}

} // namespace script
