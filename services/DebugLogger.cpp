/*
 * Writes tagged lines to the engine's log while verbose logging is on. Each entry point checks
 * that switch first, so with it off even errors and exceptions are dropped.
 */
#include "services/DebugLogger.h"

#include "platform/base/CompositeFormat.h"
#include "platform/engine/Debug.h"
#include "services/MVLoggerSdk.h"

namespace MVLogger {

namespace {

bool Verbose()
{
    // Asked anew on each call, so a change takes effect from the next line.
    return MVLoggerSdk::Instance().IsVerboseLogging();
}

} // namespace

std::string DebugLogger::Line(const std::string& tag, const std::string& text)
{
    // Tag "Net" and text "ready" give "[MVLogger] Net ready".
    return base::Format("{0} {1} {2}", "[MVLogger]", tag, text);
}

void DebugLogger::D(const std::string& tag, const std::string& text)
{
    if (Verbose()) {
        engine::Debug::Log(Line(tag, text));
    }
}

// The text comes before the tag here, the reverse of D and E.
void DebugLogger::W(const std::string& text, const std::string& tag)
{
    if (Verbose()) {
        engine::Debug::LogWarning(Line(tag, text));
    }
}

void DebugLogger::E(const std::string& tag, const std::string& text)
{
    if (Verbose()) {
        engine::Debug::LogError(Line(tag, text));
    }
}

void DebugLogger::E(const std::string& tag, const std::string& text, const std::exception& exception)
{
    if (Verbose()) {
        engine::Debug::LogError(Line(tag, text));
        engine::Debug::LogException(exception);
    }
}

void DebugLogger::UserDebug(const std::string& tag, const std::string& text)
{
    if (Verbose()) {
        engine::Debug::Log(Line(tag, text));
    }
}

} // namespace MVLogger
