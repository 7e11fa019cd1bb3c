/*
 * Drives a content update from one coroutine that awaits each stage in turn and, at the exits it
 * decides itself, hands a single result to mUpdateStatus. The keeper raises the status events,
 * while download progress goes out through Report. Stage failures caught here become UpdateFail,
 * and a declined question or switched-off updates become Skip. One time-out controller serves both
 * timed waits, so it is reset after each of them.
 */
#include "vantel/core/resources/HotUpdateStatus.h"

#include "platform/base/Exceptions.h"
#include "platform/content/ContentSystem.h"
#include "platform/tasks/AttachCancellation.h"
#include "platform/tasks/CancellationToken.h"
#include "vantel/core/config/ResourceConfig.h"
#include "vantel/core/resources/UpdatePrompt.h"

#include <cstdint>
#include <exception>
#include <utility>

namespace QX::Vantel {

void HotUpdateStatus::OnEnterStatus(const std::vector<std::any>&)
{
    // Check uses members after its awaits, so it is attached to this object before it is let go.
    Check().AttachTo(*this).Forget();
}

void HotUpdateStatus::Report(float value)
{
    OnDownloadProgressChanged.Invoke(value);
}

tasks::Task<void> HotUpdateStatus::CheckForCatalogUpdates(std::shared_ptr<std::vector<std::string>> found)
{
    tasks::Task<std::vector<std::string>> checking = content::ContentSystem::Main().CheckForCatalogUpdatesAsync();
    *found = co_await std::move(checking);
}

tasks::Task<void> HotUpdateStatus::Check()
{
    const Config::ResourceConfig* settings = Config::ResourceConfig::Instance();
    if (settings == nullptr) {
        // Thrown before any status is set, so the status stays None.
        throw base::NullReferenceException();
    }
    if (settings->DisableHotUpdate()) {
        mUpdateStatus.SetUpdateResult(UpdateStatus::Skip);
        co_return;
    }
    content::ContentSystem& content = content::ContentSystem::Main();

    // A content system that runs already counts as started, as a second start of it would read the
    // program's catalog over the one in use.
    if (!content.IsInitialized()) {
        bool started = true;
        try {
            const tasks::CancellationToken timeout = mTimeoutController.Timeout(kInitializeTimeout);
            tasks::Task<void> starting = tasks::AttachCancellation(content.InitializeAsync(), timeout);
            co_await std::move(starting);
        } catch (const std::exception&) {
            started = false;
        }
        if (!started) {
            mTimeoutController.Reset();
            mUpdateStatus.SetUpdateResult(UpdateStatus::UpdateFail);
            co_return;
        }
    }
    mTimeoutController.Reset();
    mUpdateStatus.SetUpdateStatus(UpdateStatus::Checking);

    // Shared with the check's coroutine, so the list it writes into still exists if the wait is
    // given up at the time-out while the check holds on to it.
    auto catalogs = std::make_shared<std::vector<std::string>>();
    bool checked = true;
    try {
        const tasks::CancellationToken timeout = mTimeoutController.Timeout(kCheckTimeout);
        tasks::Task<void> checking = tasks::AttachCancellation(CheckForCatalogUpdates(catalogs), timeout);
        co_await std::move(checking);
    } catch (const std::exception&) {
        checked = false;
    }
    if (!checked) {
        mUpdateStatus.SetUpdateResult(UpdateStatus::UpdateFail);
        mTimeoutController.Reset();
        co_return;
    }
    mTimeoutController.Reset();
    // With no catalogs to apply, the status goes from Checking straight to a result.
    if (!catalogs->empty()) {
        mUpdateStatus.SetUpdateStatus(UpdateStatus::Updating);
        tasks::Task<void> updating = content.UpdateCatalogsAsync(*catalogs);
        co_await std::move(updating);
    }

    // Read after any catalog update, so the keys come from the catalogs now in use. The same list
    // is sized and then downloaded.
    const std::vector<std::string> keys = content.LocatorKeys();
    int64_t bytes = 0;
    bool sized = true;
    try {
        tasks::Task<int64_t> sizing = content.GetDownloadSizeAsync(keys);
        bytes = co_await std::move(sizing);
    } catch (const std::exception&) {
        sized = false;
    }
    if (!sized) {
        mUpdateStatus.SetUpdateResult(UpdateStatus::UpdateFail);
        co_return;
    }
    // A size of 0 means everything is already here, while a single byte is enough to ask the
    // player.
    if (bytes < 1) {
        mUpdateStatus.SetUpdateResult(UpdateStatus::NoUpdate);
        co_return;
    }

    tasks::Task<bool> asking = UpdatePrompt::AskToDownload(bytes);
    const bool download = co_await std::move(asking);
    if (!download) {
        mUpdateStatus.SetUpdateResult(UpdateStatus::Skip);
        co_return;
    }

    bool downloaded = true;
    try {
        // The progress callback holds a bare this, so it carries a life token and tests it before
        // each report.
        const base::LifeToken alive = Token();
        tasks::Task<void> downloading = content.DownloadDependenciesAsync(keys, [this, alive](float value) {
            if (alive.Alive()) {
                Report(value);
            }
        });
        co_await std::move(downloading);
    } catch (const std::exception&) {
        downloaded = false;
    }
    mUpdateStatus.SetUpdateResult(downloaded ? UpdateStatus::UpdateSuccess : UpdateStatus::UpdateFail);
}

} // namespace QX::Vantel
