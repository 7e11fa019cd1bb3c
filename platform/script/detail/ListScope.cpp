/*
 * Reads and edits a script list, a Lua table, from C++. The constructor pushes the table on the
 * running thread and the destructor restores the old stack top, so a scope must end before
 * anything pushed below it is popped. Positions count from 1, and Store and Insert take their
 * value from the top of the stack.
 */
#include "platform/script/detail/ListScope.h"

#include "platform/base/Exceptions.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/detail/DomainState.h"

#include <limits>
#include <lua5.4/lua.hpp>

namespace script::detail {

namespace {

lua_State* ThreadOf(const ScriptObject& table)
{
    ScriptDomain* domain = table.domain();
    if (domain == nullptr || !table.IsTable()) {
        throw base::InvalidOperationException("The script list is no longer available.");
    }
    lua_State* L = domain->state().Running();
    // The table, a value, and one element being moved.
    if (!lua_checkstack(L, 4)) {
        throw base::InvalidOperationException("The script stack cannot grow.");
    }
    return L;
}

} // namespace

ListScope::ListScope(const ScriptObject& table) : m_frame(ThreadOf(table))
{
    m_base = m_frame.Top();
    m_frame.PushScript(table);
    m_table = m_frame.Top();
}

ListScope::~ListScope()
{
    lua_settop(m_frame.state(), m_base);
}

std::int32_t ListScope::Count() const noexcept
{
    const std::int64_t length = m_frame.RawLength(m_table);
    return length > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                             : static_cast<std::int32_t>(length);
}

std::int64_t ListScope::Position(std::int32_t index, std::int64_t limit)
{
    // limit is exclusive: with limit 3, index 2 gives position 3 and index 3 throws.
    if (index < 0 || index >= limit) {
        throw base::ArgumentOutOfRangeException("index");
    }
    return static_cast<std::int64_t>(index) + 1;
}

void ListScope::Push(std::int64_t position) const noexcept
{
    m_frame.PushElement(m_table, position);
}

void ListScope::RefuseNil() const
{
    // Storing nil would leave a hole or cut the list short. The nil is popped before the throw to
    // keep the stack balanced.
    if (m_frame.TypeAt(-1) == LuaType::Nil) {
        m_frame.Pop(1);
        throw base::ArgumentNullException("value");
    }
}

void ListScope::Store(std::int64_t position) const
{
    RefuseNil();
    m_frame.StoreElement(m_table, position);
}

void ListScope::Insert(std::int64_t position) const
{
    RefuseNil();
    // Works from the end so that nothing is overwritten before it is moved: inserting at 2 in {a,
    // b, c} moves c to 4 and b to 3.
    for (std::int64_t from = m_frame.RawLength(m_table); from >= position; --from) {
        m_frame.PushElement(m_table, from);
        m_frame.StoreElement(m_table, from + 1);
    }
    m_frame.StoreElement(m_table, position);
}

void ListScope::Remove(std::int64_t position) const noexcept
{
    const std::int64_t count = m_frame.RawLength(m_table);
    // Works upwards for the same reason: removing 1 from {a, b, c} moves b to 1 and c to 2, and
    // position 3 then becomes nil.
    for (std::int64_t to = position; to < count; ++to) {
        m_frame.PushElement(m_table, to + 1);
        m_frame.StoreElement(m_table, to);
    }
    m_frame.PushNil();
    m_frame.StoreElement(m_table, count);
}

void ListScope::Clear() const noexcept
{
    // Clearing from the end leaves no holes on the way.
    for (std::int64_t position = m_frame.RawLength(m_table); position >= 1; --position) {
        m_frame.PushNil();
        m_frame.StoreElement(m_table, position);
    }
}

} // namespace script::detail
