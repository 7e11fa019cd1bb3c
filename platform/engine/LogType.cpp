/*
 * Maps each log kind to a fixed string literal; a value outside the enum reads as "Log" instead of
 * failing.
 */
#include "platform/engine/LogType.h"

namespace engine {

const char* ToString(LogType type) noexcept
{
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    return "Log";
}

} // namespace engine
