#pragma once
// The status of one content-update check with its events. A change is stored, then a result (UpdateFail
// and above) raises the completed event, then the changed event with the new status; setting the current
// status again raises nothing. Results are applied two frames after they are decided.

#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/tasks/Task.h"
#include "vantel/core/resources/UpdateStatus.h"

namespace QX::Vantel {

class UpdateStatusKeeper : public base::Trackable
{
public:
    UpdateStatusKeeper(base::Event<UpdateStatus>& changed, base::Event<>& completed) noexcept
        : m_changed(changed), m_completed(completed)
    {
    }
    UpdateStatusKeeper(const UpdateStatusKeeper&) = delete;
    UpdateStatusKeeper& operator=(const UpdateStatusKeeper&) = delete;

    UpdateStatus Status() const noexcept { return m_status; }
    void SetUpdateStatus(UpdateStatus status);
    // Sets a result two frames later on the per-frame update, without waiting; a status below UpdateFail is
    // ignored. Nothing is set once the keeper is gone; a failure goes to the unobserved-failure handler.
    void SetUpdateResult(UpdateStatus status);

private:
    [[nodiscard]] static tasks::Task<void> SetLater(base::LifeToken alive, UpdateStatusKeeper* keeper,
                                                    UpdateStatus status);

    base::Event<UpdateStatus>& m_changed;
    base::Event<>& m_completed;
    UpdateStatus m_status = UpdateStatus::None;
};

} // namespace QX::Vantel
