#pragma once
// The MV bridge's own log lines, "[MVLogger] <tag> <text>": written only while the facade's IsVerboseLogging
// is true, which it never is, so they stay silent whatever verbosity the SDK was given. Main thread.

#include <exception>
#include <string>

namespace MVLogger {

class DebugLogger
{
public:
    DebugLogger() = delete;

    static void D(const std::string& tag, const std::string& text);
    static void W(const std::string& text, const std::string& tag);
    static void E(const std::string& tag, const std::string& text);
    // The line, then the exception.
    static void E(const std::string& tag, const std::string& text, const std::exception& exception);
    static void UserDebug(const std::string& tag, const std::string& text);

    // "[MVLogger] <tag> <text>".
    static std::string Line(const std::string& tag, const std::string& text);
};

} // namespace MVLogger
