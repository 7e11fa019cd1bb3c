/*
 * Carries actions from any thread to the main thread through one locked queue. RunOnMainThread
 * appends under the lock and clears the isEmpty flag; Update checks that flag each frame, takes
 * the whole queue in one swap and runs it outside the lock. The queue belongs to the process, so
 * actions can be queued before Init has made the component.
 */
#include "services/RuntimeHelper.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "services/ProcessState.h"
#include "services/RuntimeManager.h"

#include <atomic>
#include <exception>
#include <mutex>

namespace Harbinet {

namespace {

struct Queue
{
    std::mutex mutex;
    std::vector<RuntimeHelper::MainThreadAction> actions;
    // Read each frame without the lock; written under it.
    std::atomic<bool> isEmpty{true};
    engine::Ref<RuntimeHelper> instance;
};

Queue& State()
{
    // The hook goes through Reset, which clears the fields under the lock; a Queue cannot be
    // assigned afresh because its mutex is not assignable.
    return ProcessState<Queue>([](Queue&) { RuntimeHelper::Reset(); });
}

} // namespace

engine::Ref<RuntimeHelper> RuntimeHelper::Instance()
{
    return State().instance;
}

void RuntimeHelper::Init()
{
    Queue& queue = State();
    if (queue.instance) {
        return;
    }
    engine::GameObject* host = engine::GameObject::Create("HB_RuntimeHelper");
    engine::Object::DontDestroyOnLoad(host);
    queue.instance = host->AddComponent<RuntimeHelper>();
}

void RuntimeHelper::RunOnMainThread(MainThreadAction action)
{
    if (!action) {
        // Refused here, at the caller, since an empty std::function would otherwise throw only
        // when Update calls it.
        throw base::ArgumentNullException("action");
    }
    Queue& queue = State();
    std::lock_guard lock(queue.mutex);
    queue.actions.push_back(std::move(action));
    queue.isEmpty.store(false, std::memory_order_release);
}

base::DateTime RuntimeHelper::GetAppInstallationTime()
{
    return RuntimeManager::GetAppInstallationTimestamp();
}

void RuntimeHelper::Reset()
{
    Queue& queue = State();
    std::lock_guard lock(queue.mutex);
    queue.actions.clear();
    queue.isEmpty.store(true, std::memory_order_release);
    queue.instance = {};
}

void RuntimeHelper::Update()
{
    Queue& queue = State();
    // Spares idle frames the lock. An action queued just after this read is not lost: the flag
    // stays false and the next frame takes it.
    if (queue.isEmpty.load(std::memory_order_acquire)) {
        return;
    }
    // A local batch: an action may destroy the dispatcher, and one that queues another adds to the shared
    // queue, for the next frame.
    std::vector<MainThreadAction> localToMainThreadQueue;
    {
        // The lock covers the swap only. std::mutex is not recursive, so an action that calls
        // RunOnMainThread could not be run while it is held.
        std::lock_guard lock(queue.mutex);
        localToMainThreadQueue.swap(queue.actions);
        queue.isEmpty.store(true, std::memory_order_release);
    }
    for (MainThreadAction& action : localToMainThreadQueue) {
        try {
            action();
        } catch (...) {
            engine::Debug::LogException(std::current_exception());
        }
    }
}

void RuntimeHelper::OnDestroy()
{
    Queue& queue = State();
    // Only the current dispatcher clears the reference; after that, Init can create a new one.
    if (queue.instance.get() == this) {
        queue.instance = {};
    }
}

} // namespace Harbinet
