#pragma once

namespace engine {

// Special values of Screen::sleepTimeout(); any other value is a time-out in seconds.
struct SleepTimeout
{
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

} // namespace engine
