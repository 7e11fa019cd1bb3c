/*
 * Suspends a combinator until its group of tasks has ended. await_ready counts the unsettled
 * tasks, Suspend hooks onto them, and OnEnded is called as each one finishes. In All mode it
 * counts down to the last task, while in Any mode the first one wins and the other hooks are
 * removed. The combinator is resumed through Admit, which holds it back if an owner has gone.
 */
#include "platform/tasks/JoinAwaiter.h"

namespace tasks::detail {

bool JoinAwaiter::await_ready() noexcept
{
    m_remaining = 0;
    for (std::size_t i = 0; i < m_tasks.size(); ++i) {
        PromiseBase& task = *m_tasks[i];
        if (!task.Settled()) {
            ++m_remaining;
            continue;
        }
        // The lowest index wins among tasks already settled: if 1 and 2 have ended, the answer is
        // 1.
        if (m_mode == Mode::Any) {
            m_first = i;
            return true;
        }
        Note(task);
    }
    // An empty group is ready at once, and in Any mode it then answers index 0.
    return m_remaining == 0;
}

std::size_t JoinAwaiter::await_resume()
{
    if (m_mode == Mode::All && m_failure) {
        std::rethrow_exception(m_failure);
    }
    return m_mode == Mode::Any ? m_first : 0;
}

std::coroutine_handle<> JoinAwaiter::OnEnded(void* context, PromiseBase& finished) noexcept
{
    auto& self = *static_cast<JoinAwaiter*>(context);
    if (self.m_mode == Mode::Any) {
        for (std::size_t i = 0; i < self.m_tasks.size(); ++i) {
            if (self.m_tasks[i] == &finished) {
                self.m_first = i;
            }
        }
        self.Unhook();
        return Admit(self.m_handle, self.m_promise);
    }
    self.Note(finished);
    // With three tasks pending, the first two to end leave 2 and 1, and the third resumes the
    // combinator.
    if (--self.m_remaining == 0) {
        self.m_hooked = false;
        return Admit(self.m_handle, self.m_promise);
    }
    return std::noop_coroutine();
}

void JoinAwaiter::Suspend(std::coroutine_handle<> handle, PromiseBase* promise) noexcept
{
    m_handle = handle;
    m_promise = promise;
    for (PromiseBase* task : m_tasks) {
        // Settled tasks were noted in await_ready and will not report again.
        if (!task->Settled()) {
            task->hook = &OnEnded;
            task->hookContext = this;
            task->parent = promise;
        }
    }
    m_hooked = true;
}

void JoinAwaiter::Unhook() noexcept
{
    if (!m_hooked) {
        return;
    }
    m_hooked = false;
    for (PromiseBase* task : m_tasks) {
        if (task->hook == &OnEnded && task->hookContext == this) {
            task->hook = nullptr;
            task->hookContext = nullptr;
        }
    }
}

void JoinAwaiter::Note(PromiseBase& finished) noexcept
{
    // Marked as observed because await_resume passes the failure on; only the first one noted is
    // kept.
    finished.observed = true;
    if (finished.status != TaskStatus::Succeeded && !m_failure) {
        m_failure = finished.error;
    }
}

} // namespace tasks::detail
