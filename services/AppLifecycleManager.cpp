/*
 * Keeps one component in a process-wide slot and passes the application events it receives to a
 * handler chosen by platform. Awake fills the slot and OnDestroy empties it, while the handler
 * lives apart from both and survives the component.
 */
#include "services/AppLifecycleManager.h"

#include "platform/engine/Application.h"
#include "services/AndroidAppLifecycleHandler.h"
#include "services/ProcessState.h"

#include <memory>

namespace Harbinet {

namespace {

class NoAppLifecycleHandler final : public IAppLifecycleHandler
{
public:
    void OnApplicationFocus(bool) override {}
    void OnApplicationPause(bool) override {}
    void OnApplicationQuit() override {}
};

engine::Ref<AppLifecycleManager>& Slot()
{
    return ProcessState<engine::Ref<AppLifecycleManager>>([](engine::Ref<AppLifecycleManager>& slot) { slot = {}; });
}

} // namespace

engine::Ref<AppLifecycleManager> AppLifecycleManager::Instance()
{
    return Slot();
}

IAppLifecycleHandler& AppLifecycleManager::Handler()
{
    // The platform is read at the first call only; later calls return the same object.
    static const std::unique_ptr<IAppLifecycleHandler> handler =
        engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer
            ? std::unique_ptr<IAppLifecycleHandler>(new NoAppLifecycleHandler())
            : std::unique_ptr<IAppLifecycleHandler>(new AndroidAppLifecycleHandler());
    return *handler;
}

void AppLifecycleManager::Awake()
{
    if (Slot()) {
        Destroy(this);
        return;
    }
    Slot() = this;
}

void AppLifecycleManager::OnDestroy()
{
    // A duplicate destroyed by Awake comes through here too. Without this comparison it would
    // empty the slot that still belongs to the first component.
    if (Slot().get() == this) {
        Slot() = {};
    }
}

void AppLifecycleManager::OnApplicationFocus(bool hasFocus)
{
    Handler().OnApplicationFocus(hasFocus);
}

void AppLifecycleManager::OnApplicationPause(bool pauseStatus)
{
    Handler().OnApplicationPause(pauseStatus);
}

void AppLifecycleManager::OnApplicationQuit()
{
    Handler().OnApplicationQuit();
}

} // namespace Harbinet
