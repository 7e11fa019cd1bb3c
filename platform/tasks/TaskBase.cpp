/*
 * Hands a task frame from owner to owner and gives it up once. The pointer is taken out of the
 * object before the promise goes to detail::Release or to the scheduler, so an object never keeps
 * a pointer to a frame it has let go. Status and Exception leave ownership alone and treat an
 * empty object as pending, without an error.
 */
#include "platform/tasks/TaskBase.h"

#include "platform/base/Exceptions.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/UnobservedHandler.h"

#include <utility>

namespace tasks {

TaskBase::TaskBase(TaskBase&& other) noexcept : m_promise(std::exchange(other.m_promise, nullptr)) {}

TaskBase& TaskBase::operator=(TaskBase&& other) noexcept
{
    if (this != &other) {
        // The old promise is released last, when this object already holds the new one and the
        // other is empty, so whatever the release sets off finds both in their final state.
        detail::PromiseBase* old = std::exchange(m_promise, std::exchange(other.m_promise, nullptr));
        if (old != nullptr) {
            detail::Release(*old);
        }
    }
    return *this;
}

TaskBase::~TaskBase()
{
    if (m_promise != nullptr) {
        detail::Release(*std::exchange(m_promise, nullptr));
    }
}

TaskStatus TaskBase::Status() const noexcept
{
    if (m_promise == nullptr || !m_promise->Settled()) {
        return TaskStatus::Pending;
    }
    return m_promise->status;
}

std::exception_ptr TaskBase::Exception() const noexcept
{
    if (m_promise == nullptr || !m_promise->Settled()) {
        return nullptr;
    }
    m_promise->observed = true;
    return m_promise->error;
}

void TaskBase::Forget()
{
    if (m_promise == nullptr) {
        return;
    }
    // Checked before the pointer is taken, so a throw leaves the task still owned here.
    if (m_promise->awaiter != nullptr || m_promise->hook != nullptr) {
        throw base::InvalidOperationException("A task that is being awaited cannot be forgotten.");
    }
    detail::PromiseBase* promise = std::exchange(m_promise, nullptr);
    if (promise->Settled()) {
        detail::Release(*promise);
        return;
    }
    promise->detached = true;
    Scheduler::Main().Adopt(*promise);
}

void TaskBase::AttachOwner(const base::Trackable& owner) noexcept
{
    if (m_promise != nullptr) {
        m_promise->owner = owner.Token();
        m_promise->hasOwner = true;
    }
}

void TaskBase::MarkReporting() noexcept
{
    if (m_promise != nullptr) {
        m_promise->reportFailure = true;
    }
}

} // namespace tasks
