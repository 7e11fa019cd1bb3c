#pragma once
// Awaiting work that a cancellation should stop waiting for without stopping the work itself.

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace tasks {

// Ends with work, or as cancelled as soon as token is (at once when it already is); the work then runs on
// without an owner to its end and its outcome is dropped. A token that cannot be cancelled simply awaits
// the work.
[[nodiscard]] Task<void> AttachCancellation(Task<void> work, CancellationToken token);

} // namespace tasks
