#pragma once
// The waits the frame loop drives. Each gives an awaiter to co_await directly (it allocates nothing) or
// to turn into a task with AsTask(). A token that is already cancelled ends the wait at once with
// OperationCanceledException; one cancelled later ends it inline, inside Cancel.

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/DelayType.h"
#include "platform/tasks/Phase.h"
#include "platform/tasks/SchedulerAwaiter.h"

#include <chrono>
#include <functional>

namespace tasks {

// Resumes in the Update phase of the first frame at which `seconds` have passed on the clock, counted
// from the current frame's reading. Zero or less does not wait; NaN throws ArgumentOutOfRange.
[[nodiscard]] SchedulerAwaiter Delay(double seconds, DelayType type = DelayType::Scaled, CancellationToken token = {});
[[nodiscard]] SchedulerAwaiter Delay(std::chrono::milliseconds delay, DelayType type = DelayType::Scaled,
                                     CancellationToken token = {});
// Resumes in the Update phase `frames` frames after the current one; zero or less does not wait.
[[nodiscard]] SchedulerAwaiter DelayFrame(int frames, CancellationToken token = {});
// Resumes in the Update phase of the next frame.
[[nodiscard]] SchedulerAwaiter NextFrame(CancellationToken token = {});
// Resumes at the next run of `phase`, which may be later in the current frame.
[[nodiscard]] SchedulerAwaiter Yield(Phase phase = Phase::Update, CancellationToken token = {});
// Checks the predicate in each Update phase, from the next one on, and resumes once it gives true
// (WaitUntil) or false (WaitWhile). A predicate that throws ends the wait with its failure.
[[nodiscard]] SchedulerAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
[[nodiscard]] SchedulerAwaiter WaitWhile(std::function<bool()> predicate, CancellationToken token = {});

} // namespace tasks
