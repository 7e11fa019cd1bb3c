#pragma once

#include "platform/engine/LogType.h"

#include <string>

namespace QX::Vantel {

// One engine log message as a plain record.
struct LogCallback
{
    std::string m_logContent;
    std::string m_logTrack;
    engine::LogType m_logType = engine::LogType::Log;
};

} // namespace QX::Vantel
