#pragma once

namespace tasks {

// The points of a frame at which the scheduler resumes waiting work, in frame order.
enum class Phase
{
    FixedUpdate,
    Update,
    LateUpdate,
    EndOfFrame,
};

} // namespace tasks
