/*
 * Owns the application statuses in a map keyed by short type name and moves a plain pointer to the
 * current one between them. EnterStatus starts the Switch coroutine, which optionally waits for
 * the fade, then runs ExitCurrent and EnterNew in that order. EnterTestModel takes a shorter path
 * straight from exit to enter.
 */
#include "vantel/core/ApplicationStatusManager.h"

#include "platform/engine/TypeRegistry.h"
#include "vantel/core/scenes/CameraFade.h"
#include "vantel/core/MemoryManager.h"

#include <utility>

namespace QX::Vantel {

IApplicationStatus* ApplicationStatusManager::CreateStatus(const engine::TypeInfo& type)
{
    // Only the short name is compared, so types of the same name in different namespaces share one
    // stored status.
    if (IApplicationStatus* stored = GetStatus(type.shortName())) {
        return stored;
    }
    std::unique_ptr<IApplicationStatus> created = engine::TypeRegistry::Main().Create<IApplicationStatus>(type);
    if (!created) {
        throw base::ArgumentException("The type '" + type.fullName() + "' cannot be made as an application status.",
                                      "type");
    }
    // Taken before the move below, after which the map owns the status; callers get a non-owning
    // pointer.
    IApplicationStatus* status = created.get();
    Store(type.shortName(), std::move(created));
    return status;
}

IApplicationStatus* ApplicationStatusManager::GetStatus(std::string_view statusName) const
{
    const std::unique_ptr<IApplicationStatus>* found = mStatus.Find(std::string(statusName));
    return found != nullptr ? found->get() : nullptr;
}

void ApplicationStatusManager::EnterStatus(IApplicationStatus* applicationStatus, bool isFade, Parameters parameters)
{
    Switch(applicationStatus, isFade, std::move(parameters)).Forget();
}

void ApplicationStatusManager::EnterTestModel(std::string_view statusName)
{
    if (mCurrentAppStatus != nullptr) {
        mCurrentAppStatus->OnExitStatus();
    }
    mCurrentAppStatus = GetStatus(statusName);
    if (mCurrentAppStatus == nullptr) {
        throw base::NullReferenceException();
    }
    mCurrentAppStatus->OnEnterStatus({});
}

void ApplicationStatusManager::AppUpdate()
{
    if (mCurrentAppStatus != nullptr) {
        mCurrentAppStatus->OnUpdate();
    }
}

void ApplicationStatusManager::SetFadeTime(float _fadeInTime, float afterInDelayTime, float _fadeOutTime)
{
    mFadeInTime = _fadeInTime;
    mAfterInDelayTime = afterInDelayTime;
    mFadeOutTime = _fadeOutTime;
}

void ApplicationStatusManager::Reset()
{
    ApplicationStatusManager& manager = *Get();
    manager.mStatus.Clear();
    // Points into the map cleared above, so it must be reset together with it.
    manager.mCurrentAppStatus = nullptr;
    manager.OnStatusChangeCallBack = nullptr;
    // The same values as the field initialisers in the header; change both together.
    manager.SetFadeTime(0.5f, 0.1f, 0.4f);
}

void ApplicationStatusManager::Store(const std::string& key, std::unique_ptr<IApplicationStatus> status)
{
    // Runs before the status is stored: if OnCreate throws, nothing is kept under the key and the
    // status is destroyed.
    status->OnCreate();
    mStatus.TryAdd(key, std::move(status));
}

// Takes the parameters by value, so they live in the coroutine frame while the fade is awaited.
tasks::Task<void> ApplicationStatusManager::Switch(IApplicationStatus* applicationStatus, bool isFade,
                                                   Parameters parameters)
{
    if (mCurrentAppStatus != nullptr) {
        if (isFade) {
            // The switch itself waits until the screen is clear again.
            tasks::Task<void> fade = CameraFade::FadeInToOut(mFadeInTime, mAfterInDelayTime, mFadeOutTime, 0.0f, false);
            co_await fade;
        }
        ExitCurrent();
    }
    EnterNew(applicationStatus, parameters);
}

void ApplicationStatusManager::ExitCurrent()
{
    // Checked again because the current status may have been cleared while Switch waited for the
    // fade.
    if (mCurrentAppStatus != nullptr) {
        mCurrentAppStatus->OnExitStatus();
    }
    // Placed between exit and enter, so memory is freed after the old status has had its exit call
    // and before the new one starts loading.
    if (MemoryManager::NeedReleaseMemory()) {
        MemoryManager::FreeMemory();
    }
}

void ApplicationStatusManager::EnterNew(IApplicationStatus* applicationStatus, const Parameters& parameters)
{
    // Assigned before OnEnterStatus, so the new status already counts as current while it is being
    // entered. A null target also lands here, which leaves AppUpdate with nothing to call after
    // the throw.
    mCurrentAppStatus = applicationStatus;
    if (mCurrentAppStatus == nullptr) {
        throw base::NullReferenceException();
    }
    mCurrentAppStatus->OnEnterStatus(parameters);
    if (OnStatusChangeCallBack) {
        OnStatusChangeCallBack(mCurrentAppStatus);
    }
}

} // namespace QX::Vantel
