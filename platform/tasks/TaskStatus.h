#pragma once

namespace tasks {

// Where a task stands. A cancelled task is not a failed one.
enum class TaskStatus
{
    Pending,
    Succeeded,
    Faulted,
    Canceled,
};

} // namespace tasks
