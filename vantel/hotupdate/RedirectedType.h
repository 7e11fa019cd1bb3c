#pragma once
// The type argument of a redirected engine operation. Lua has no generics, so script code names the type
// as a value: a script class (its class table, or its full name as text) or a registered engine type (its
// full or short name as text, "engine.Transform").

#include "platform/engine/TypeInfo.h"
#include "platform/script/CallFrame.h"
#include "platform/script/ScriptType.h"

#include <string>

namespace QX::Vantel::ILRSolution {

class RedirectedType
{
public:
    // The type named by the argument at index; false, with the failure recorded in the frame (its
    // kFailed to return), when it names neither a loaded script class nor a registered engine type.
    static bool Read(script::CallFrame& frame, int index, RedirectedType& out);

    // Set for a script class; then native() is null.
    const script::ScriptType* script() const noexcept { return m_script; }
    const engine::TypeInfo* native() const noexcept { return m_native; }

private:
    const script::ScriptType* m_script = nullptr;
    const engine::TypeInfo* m_native = nullptr;
};

} // namespace QX::Vantel::ILRSolution
