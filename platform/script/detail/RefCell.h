#pragma once
// The shared part of a ScriptObject: a registry reference, released by the last handle while its domain is
// open. identity is the value's address inside Lua, unique while the reference keeps the value alive.

#include <memory>

struct lua_State;

namespace script::detail {

struct DomainState;

struct RefCell
{
    std::weak_ptr<DomainState> state;
    int ref = -1;
    int luaType = 0;
    const void* identity = nullptr;

    RefCell() = default;
    RefCell(const RefCell&) = delete;
    RefCell& operator=(const RefCell&) = delete;
    ~RefCell();

    // A reference to the value at index of L (a table, function or userdata); null for other values.
    static std::shared_ptr<RefCell> Make(lua_State* L, int index);
    // Pushes the value, or nil when the domain is closed; L must belong to the cell's domain.
    void Push(lua_State* L) const noexcept;
};

} // namespace script::detail
