#pragma once

#include "platform/tasks/PromiseBase.h"
#include "platform/tasks/TaskStatus.h"

#include <exception>

namespace tasks {

class TaskBase;

namespace detail {
PromiseBase* PromiseOfTask(const TaskBase& task) noexcept;
}

// Owns one task frame, whatever its result type. Destroying the owner of a pending task stops it: it is
// never resumed again and ends as cancelled (its frame goes at once, or before the scheduler's next
// phase when a task body is running). Dropping a failed task nobody looked at reports the failure.
class TaskBase
{
public:
    TaskBase() = default;
    TaskBase(TaskBase&& other) noexcept;
    TaskBase& operator=(TaskBase&& other) noexcept;
    ~TaskBase();

    // False for a default-made or moved-from task.
    bool Valid() const noexcept { return m_promise != nullptr; }
    TaskStatus Status() const noexcept;
    bool IsCompleted() const noexcept { return Status() != TaskStatus::Pending; }
    bool IsSucceeded() const noexcept { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const noexcept { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const noexcept { return Status() == TaskStatus::Canceled; }
    // The failure or cancellation, or null; counts as observing a failure.
    std::exception_ptr Exception() const noexcept;

    // Lets the task run on without an owner; it destroys itself when done. A failure goes to the
    // unobserved handler, a cancellation nowhere. Leaves this object empty. Throws InvalidOperation
    // while someone awaits the task.
    void Forget();

protected:
    explicit TaskBase(detail::PromiseBase* promise) noexcept : m_promise(promise) {}
    void AttachOwner(const base::Trackable& owner) noexcept;
    void MarkReporting() noexcept;

    detail::PromiseBase* m_promise = nullptr;

    friend class RoutineRunner;
    friend detail::PromiseBase* detail::PromiseOfTask(const TaskBase& task) noexcept;
};

namespace detail {
inline PromiseBase* PromiseOfTask(const TaskBase& task) noexcept
{
    return task.m_promise;
}
} // namespace detail

} // namespace tasks
