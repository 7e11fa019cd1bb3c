#pragma once
// The base of the framework's modules; T is the deriving module class. Get() gives the module of T: the
// one the host installed when it is there at the first call, else one of its own, created on the spot with
// its initialisation started without waiting. The instance Get() settles on is kept for the process, also
// once the module is uninstalled or disposed.

#include "platform/tasks/Task.h"
#include "vantel/core/ApplicationManager.h"
#include "vantel/core/IModule.h"

#include <memory>

namespace QX::Vantel {

template <class T> class ModuleBase : public IModule
{
public:
    // The module instance of T. A non-public constructor of T needs ModuleBase<T> as a friend.
    static const std::shared_ptr<T>& Get()
    {
        std::shared_ptr<T>& slot = Slot();
        if (!slot && ApplicationManager::Instance() != nullptr) {
            slot = ApplicationManager::GetModule<T>();
        }
        if (!slot) {
            slot = std::shared_ptr<T>(new T());
            // Not installed and not announced; a failure goes to the unobserved-failure report.
            slot->InitAsync().Forget();
        }
        return slot;
    }

    bool IsInited() const noexcept { return mIsInited; }
    bool IsDisposed() const noexcept { return mIsDisposed; }

    // Completes at once once initialised; otherwise runs InternalInitAsync, and only its success marks the
    // module initialised, so a failed initialisation runs again on the next call.
    [[nodiscard]] tasks::Task<void> InitAsync() final
    {
        if (mIsInited) {
            co_return;
        }
        tasks::Task<void> initializing = InternalInitAsync();
        co_await std::move(initializing);
        mIsInited = true;
    }

    // The first call runs InternalDispose(true); later calls do nothing.
    void Dispose() final
    {
        if (mIsDisposed) {
            return;
        }
        mIsDisposed = true;
        InternalDispose(true);
    }

protected:
    ModuleBase() = default;

    // The module's own initialisation.
    [[nodiscard]] virtual tasks::Task<void> InternalInitAsync() = 0;
    // The module's own release; called once, with true.
    virtual void InternalDispose(bool disposing) = 0;

private:
    static std::shared_ptr<T>& Slot()
    {
        static std::shared_ptr<T> sInstance;
        return sInstance;
    }

    bool mIsInited = false;
    bool mIsDisposed = false;
};

} // namespace QX::Vantel
