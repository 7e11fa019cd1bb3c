#pragma once

namespace tasks {

// The clock a wait measures: scaled game time (stands still at time scale 0), unscaled game time, or
// real time since start-up.
enum class DelayType
{
    Scaled,
    Unscaled,
    Realtime,
};

} // namespace tasks
