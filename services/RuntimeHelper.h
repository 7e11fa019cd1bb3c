#pragma once
// The services' main-thread dispatcher, a component on its own object "HB_RuntimeHelper" that lives across
// scene loads. RunOnMainThread may be called from any thread (the SDKs call back on threads of their own):
// actions are queued under one lock and run on the main thread in the order they took it, each on its own,
// in the dispatcher's next frame. An action queued during a drain runs in the following frame; one queued
// before the dispatcher exists waits for its first frame. An action that throws is logged with its stack
// and the rest of the batch still runs.

#include "platform/base/DateTime.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <functional>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace Harbinet {

class RuntimeHelper final : public engine::MonoBehaviour
{
public:
    using MainThreadAction = std::function<void()>;

    RuntimeHelper() = default;

    // The dispatcher, or empty before Init.
    static engine::Ref<RuntimeHelper> Instance();
    // Creates the dispatcher's object once; later calls do nothing.
    static void Init();
    // Queues action for the main thread. ArgumentNullException naming "action" when it is empty.
    static void RunOnMainThread(MainThreadAction action);
    // As RuntimeManager::GetAppInstallationTimestamp.
    static base::DateTime GetAppInstallationTime();

    // Tests: drops queued actions (the engine's Reset does too).
    static void Reset();

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Update() override;
    void OnDestroy() override;
};

} // namespace Harbinet
