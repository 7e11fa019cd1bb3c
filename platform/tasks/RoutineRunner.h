#pragma once
// The routines of one behaviour. Each routine is a task the runner owns; stopping it destroys that task,
// so a stopped routine never resumes. Finished routines are swept when routines are next started,
// stopped or counted.

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskBase.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace tasks {

class RoutineRunner
{
public:
    // Names one started routine. A default handle names none.
    class Handle
    {
    public:
        Handle() = default;
        bool IsValid() const noexcept { return m_id != 0; }
        friend bool operator==(const Handle&, const Handle&) = default;

    private:
        friend class RoutineRunner;
        explicit Handle(uint64_t id) noexcept : m_id(id) {}
        uint64_t m_id = 0;
    };

    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    // Stops every routine.
    ~RoutineRunner();

    // Starts a routine: a Task, or a callable returning a task or another awaitable (kept alive, with
    // its captures, for as long as the routine runs). It runs at once until its first wait. A failure
    // goes to the unobserved handler when the routine ends.
    template <class Routine> Handle Start(Routine&& routine)
    {
        using R = std::remove_cvref_t<Routine>;
        if constexpr (detail::IsTask<R>::value) {
            static_assert(!std::is_lvalue_reference_v<Routine>, "hand the task over with std::move");
            return Keep(std::forward<Routine>(routine));
        } else {
            return Keep(Run(R(std::forward<Routine>(routine))));
        }
    }

    // Stops one routine; false when it had already ended or was stopped. Safe from inside a routine,
    // which then runs on only until its next wait.
    bool Stop(Handle handle);
    // Stops every routine, including routines started while stopping.
    void StopAll();
    bool IsRunning(Handle handle) const noexcept;
    std::size_t RunningCount() noexcept;

private:
    struct Entry
    {
        uint64_t id;
        TaskBase task;
    };

    template <class F> static Task<void> Run(F routine)
    {
        auto running = std::invoke(routine);
        co_await std::move(running);
    }

    Handle Keep(TaskBase task);
    void Sweep() noexcept;

    std::vector<Entry> m_entries;
    uint64_t m_nextId = 1;
};

} // namespace tasks
