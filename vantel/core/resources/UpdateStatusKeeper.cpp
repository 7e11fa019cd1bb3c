/*
 * Stores a status and raises its events, at once for progress steps and through a delayed,
 * detached task for results.
 */
#include "vantel/core/resources/UpdateStatusKeeper.h"

#include "platform/tasks/Waits.h"

namespace QX::Vantel {

void UpdateStatusKeeper::SetUpdateStatus(UpdateStatus status)
{
    if (status == m_status) {
        return;
    }
    m_status = status;
    // Relies on the enum's order: the results are the values above Updating.
    if (status > UpdateStatus::Updating) {
        m_completed.Invoke();
    }
    m_changed.Invoke(m_status);
}

void UpdateStatusKeeper::SetUpdateResult(UpdateStatus status)
{
    if (status < UpdateStatus::UpdateFail) {
        return;
    }
    // SetLater is static and gets a token, as the keeper may be destroyed during the delay.
    SetLater(Token(), this, status).Forget();
}

tasks::Task<void> UpdateStatusKeeper::SetLater(base::LifeToken alive, UpdateStatusKeeper* keeper, UpdateStatus status)
{
    co_await tasks::DelayFrame(2);
    if (alive.Alive()) {
        keeper->SetUpdateStatus(status);
    }
}

} // namespace QX::Vantel
