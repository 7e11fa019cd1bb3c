#pragma once

namespace engine {

// The kind of a logged message, in the order the log handlers have always received them.
enum class LogType
{
    Error,
    Assert,
    Warning,
    Log,
    Exception
};

// "Error", "Assert", "Warning", "Log" or "Exception".
const char* ToString(LogType type) noexcept;

} // namespace engine
