#pragma once
// Forwards the application's focus, pause and quit to the platform's life-cycle handler (made once per
// process). The first component becomes Instance; a later one removes itself when it wakes.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace Harbinet {

class IAppLifecycleHandler;

class AppLifecycleManager final : public engine::MonoBehaviour
{
public:
    AppLifecycleManager() = default;

    static engine::Ref<AppLifecycleManager> Instance();
    // The platform's handler: the Android one on every platform but an iPhone, whose handler does nothing.
    static IAppLifecycleHandler& Handler();

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;
};

} // namespace Harbinet
