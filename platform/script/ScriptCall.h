#pragma once
// One call from native code into Lua, set up on the domain's running thread: a traceback handler, the
// function and (for a method) self. The caller pushes the arguments through frame(), runs the call, reads
// its results, and the destructor restores the stack. The call is protected: an error is logged with the
// script's stack and Run says false.

#include "platform/script/CallFrame.h"
#include "platform/script/ScriptObject.h"

#include <string_view>

namespace script {

class ScriptCall
{
public:
    // self may be null (a function or static method).
    ScriptCall(const ScriptObject& function, const ScriptObject* self) noexcept;
    ~ScriptCall();
    ScriptCall(const ScriptCall&) = delete;
    ScriptCall& operator=(const ScriptCall&) = delete;

    // False when the function is empty or its domain closed; nothing may be pushed then.
    bool Ready() const noexcept { return m_frame.state() != nullptr; }
    CallFrame& frame() noexcept { return m_frame; }

    // Calls with the values pushed since construction, keeping `results` results (padded with nil).
    bool Run(int results);
    // Stack index of the first result after a successful Run.
    int ResultIndex() const noexcept { return m_resultIndex; }
    // Logs that the callback's result could not be converted to expected.
    void ReportBadResult(const char* expected) const;

private:
    CallFrame m_frame;
    int m_base = 0;
    int m_resultIndex = 0;
};

} // namespace script
