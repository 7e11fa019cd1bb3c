#pragma once
// The content-update check as an application status, for the game-script layer to enter through the status
// manager. It talks to the content system itself and is stricter than the resource manager's check: a
// failed or late start (3 s) or catalog check (5 s), or a failed download-size query, ends in UpdateFail.
// Catalog updates found are applied (status Updating) before the download size is asked; a failure while
// applying them ends the sequence as an unobserved failure and leaves the status at Updating. Both time-outs
// count scaled frame time. Results are applied two frames after they are decided, as the module's are.

#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/tasks/Task.h"
#include "vantel/core/IApplicationStatus.h"
#include "vantel/core/apiservice/TimeoutController.h"
#include "vantel/core/resources/UpdateStatus.h"
#include "vantel/core/resources/UpdateStatusKeeper.h"

#include <any>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel {

class HotUpdateStatus : public IApplicationStatus, public base::Trackable
{
public:
    static constexpr std::chrono::milliseconds kInitializeTimeout{3000};
    static constexpr std::chrono::milliseconds kCheckTimeout{5000};

    HotUpdateStatus() = default;

    // Raised with each new status; for a result, right after OnUpdateComleted.
    base::Event<Vantel::UpdateStatus> OnUpdateStatusChanged;
    base::Event<> OnUpdateComleted;
    // The download's share done, 0..1, on the per-frame updates while it runs.
    base::Event<float> OnDownloadProgressChanged;

    // None, then Checking and possibly Updating, then one result.
    Vantel::UpdateStatus UpdateStatus() const noexcept { return mUpdateStatus.Status(); }

    // Starts the check without waiting for it; the parameters are not used. Each entry starts a new check.
    void OnEnterStatus(const std::vector<std::any>& parameters) override;
    // Raises OnDownloadProgressChanged with value; the receiver of the download's progress.
    void Report(float value);

    static void RegisterType(engine::TypeRegistry& registry);

private:
    [[nodiscard]] tasks::Task<void> Check();
    // The catalogs that differ from the one in use, into found; a Task<void> so that it can be given up.
    [[nodiscard]] static tasks::Task<void> CheckForCatalogUpdates(std::shared_ptr<std::vector<std::string>> found);

    APIService::TimeoutController mTimeoutController;
    UpdateStatusKeeper mUpdateStatus{OnUpdateStatusChanged, OnUpdateComleted};
};

} // namespace QX::Vantel
