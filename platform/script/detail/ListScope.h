#pragma once
// One operation on a script list: its table pushed on the domain's running thread, and the stack put back
// as it was when the scope ends, also when the operation throws. Elements are read and written raw, so no
// script code runs; positions are 1-based as in Lua, indexes 0-based as in native lists.

#include "platform/script/CallFrame.h"
#include "platform/script/ScriptObject.h"

#include <cstdint>

namespace script::detail {

class ListScope
{
public:
    // Throws base::InvalidOperationException when table is no table of an open domain.
    explicit ListScope(const ScriptObject& table);
    ~ListScope();
    ListScope(const ListScope&) = delete;
    ListScope& operator=(const ListScope&) = delete;

    const CallFrame& frame() const noexcept { return m_frame; }
    // The number of elements, at most the largest int32.
    std::int32_t Count() const noexcept;
    // The position of index; throws base::ArgumentOutOfRangeException ("index") outside [0, limit).
    static std::int64_t Position(std::int32_t index, std::int64_t limit);

    // Pushes the element at position.
    void Push(std::int64_t position) const noexcept;
    // Pops the top value into position. Throws base::ArgumentNullException ("value") for nil, which would cut
    // the list short; the value is popped either way.
    void Store(std::int64_t position) const;
    // Pops the top value into position, moving the elements from there on up by one (Store's rule for nil).
    void Insert(std::int64_t position) const;
    // Removes the element at position, moving the later ones down by one.
    void Remove(std::int64_t position) const noexcept;
    // Removes every element, the last first.
    void Clear() const noexcept;

private:
    void RefuseNil() const;

    CallFrame m_frame;
    int m_base = 0;
    int m_table = 0;
};

} // namespace script::detail
