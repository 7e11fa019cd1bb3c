#pragma once
// The engine log. Every message goes, in this order, to the console (stderr, unless silenced), to
// Application::logMessageReceivedThreaded() on the logging thread, and, when logged on the main thread, to
// Application::logMessageReceived(). All members are thread-safe.

#include "platform/base/CompositeFormat.h"
#include "platform/engine/LogType.h"

#include <exception>
#include <string>
#include <string_view>

namespace engine {

class Debug
{
public:
    Debug() = delete;

    // Plain messages carry an empty stack trace.
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    // Carries the stack trace of the caller.
    static void LogError(std::string_view message);

    // `format` filled from `args` by composite formatting ("{0}", "{1:D2}") in the current culture; a bad
    // format throws base::FormatException. Nothing is formatted while logging is off.
    template <typename... Args> static void LogFormat(std::string_view format, const Args&... args)
    {
        if (IsLogEnabled())
            Log(base::Format(format, args...));
    }
    template <typename... Args> static void LogWarningFormat(std::string_view format, const Args&... args)
    {
        if (IsLogEnabled())
            LogWarning(base::Format(format, args...));
    }
    template <typename... Args> static void LogErrorFormat(std::string_view format, const Args&... args)
    {
        if (IsLogEnabled())
            LogError(base::Format(format, args...));
    }

    // Condition text "<type>: <what()>" with the stack trace at the point of the call.
    static void LogException(const std::exception& exception);
    // As above for whatever was caught; a value that is not a std::exception logs as "Unknown exception".
    static void LogException(std::exception_ptr exception);

    // Logs `message` as LogType::Assert, with a stack trace, when `condition` is false.
    static void Assert(bool condition, std::string_view message = "Assertion failed");

    // The switch that turns engine logging off: while off, nothing reaches the console or the events.
    static void SetLogEnabled(bool enabled) noexcept;
    static bool IsLogEnabled() noexcept;

    // Whether messages are written to stderr (tests silence it). Independent of the events.
    static void SetConsoleEnabled(bool enabled) noexcept;
    static bool IsConsoleEnabled() noexcept;

    // Logs a message of any kind with the given stack trace (empty for none).
    static void Write(LogType type, std::string_view message, std::string_view stackTrace);

    // The calling thread's stack, one demangled frame per line, leaving out `skipFrames` innermost frames
    // besides this function's own.
    static std::string StackTrace(int skipFrames = 0);
};

} // namespace engine
