/*
 * Holds tasks in a list under rising ids, where removing an entry destroys its task and so ends
 * the routine. Keep sweeps out completed entries before it stores a new one, and Stop and
 * IsRunning look entries up by id.
 */
#include "platform/tasks/RoutineRunner.h"

#include "platform/tasks/UnobservedHandler.h"

#include <algorithm>

namespace tasks {

RoutineRunner::~RoutineRunner()
{
    StopAll();
}

bool RoutineRunner::Stop(Handle handle)
{
    auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) { return entry.id == handle.m_id; });
    if (found == m_entries.end()) {
        return false;
    }
    // Dropping the task at the end of this scope is what stops the routine.
    TaskBase task = std::move(found->task);
    // The entry leaves the list before its task is destroyed, so that destruction may itself start
    // or stop routines.
    m_entries.erase(found);
    return !task.IsCompleted();
}

void RoutineRunner::StopAll()
{
    // Swapping the list out lets destructors add to m_entries while the old entries die; the loop
    // repeats until a pass adds none.
    while (!m_entries.empty()) {
        std::vector<Entry> stopping;
        stopping.swap(m_entries);
        stopping.clear();
    }
}

bool RoutineRunner::IsRunning(Handle handle) const noexcept
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& entry) { return entry.id == handle.m_id && !entry.task.IsCompleted(); });
}

std::size_t RoutineRunner::RunningCount() noexcept
{
    Sweep();
    return m_entries.size();
}

RoutineRunner::Handle RoutineRunner::Keep(TaskBase task)
{
    Sweep();
    const Handle handle(m_nextId++);
    if (!task.Valid()) {
        return handle;
    }
    task.MarkReporting();
    // A routine that has already ended is not stored, so its failure is reported here and its
    // handle matches no entry.
    if (task.IsCompleted()) {
        if (task.IsFaulted()) {
            ReportUnobserved(task.Exception());
        }
        return handle;
    }
    m_entries.push_back(Entry{handle.m_id, std::move(task)});
    return handle;
}

void RoutineRunner::Sweep() noexcept
{
    std::erase_if(m_entries, [](const Entry& entry) { return entry.task.IsCompleted(); });
}

} // namespace tasks
