#pragma once

#include "platform/base/Exceptions.h"
#include "platform/tasks/DelayType.h"
#include "platform/tasks/JoinAwaiter.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace tasks {

// Awaits `task`, but for no longer than `seconds` on the given clock. When time runs out first, the task
// is aborted (dropped: it never resumes again and its frame is destroyed) and the result fails with
// TimeoutException. An empty task throws ArgumentException.
template <class T> [[nodiscard]] Task<T> Timeout(Task<T> task, double seconds, DelayType type = DelayType::Scaled)
{
    if (!task.Valid()) {
        throw base::ArgumentException("The task is empty.", "task");
    }
    if (!task.IsCompleted()) {
        Task<void> timer = Delay(seconds, type).AsTask();
        const std::array<detail::PromiseBase*, 2> racers{detail::PromiseOfTask(task), detail::PromiseOfTask(timer)};
        const std::size_t first = co_await detail::JoinAwaiter(racers, detail::JoinAwaiter::Mode::Any);
        if (first == 1) {
            task = Task<T>();
            throw base::TimeoutException();
        }
    }
    if constexpr (std::is_void_v<T>) {
        co_await std::move(task);
    } else {
        co_return co_await std::move(task);
    }
}

template <class T>
[[nodiscard]] Task<T> Timeout(Task<T> task, std::chrono::milliseconds limit, DelayType type = DelayType::Scaled)
{
    return Timeout(std::move(task), static_cast<double>(limit.count()) / 1000.0, type);
}

} // namespace tasks
