#pragma once

#include "platform/content/SceneInstance.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Task.h"
#include "vantel/core/resources/AssetType.h"

#include <cstdint>
#include <functional>
#include <string>

namespace QX::Vantel {

// Where the resource manager's loads, scenes and instances come from. Main thread only.
class IResourceProvider
{
public:
    // A receiver of a progress fraction 0..1.
    using Progress = std::function<void(float)>;

    virtual ~IResourceProvider() = default;

    // Prepares the provider; true when its content is ready to use.
    [[nodiscard]] virtual tasks::Task<bool> InitializationAsync() = 0;
    // Bytes still to download for the keys it gathers now.
    [[nodiscard]] virtual tasks::Task<int64_t> GetDownloadSizeAsync() = 0;
    [[nodiscard]] virtual tasks::Task<bool> CheckUpdateAsync() = 0;
    // Downloads what the last GetDownloadSizeAsync gathered; true on completion.
    [[nodiscard]] virtual tasks::Task<bool> StartDownloadAsync(Progress progress) = 0;

    // The asset under key as type, blocking; nothing when it cannot be found.
    virtual engine::Ref<engine::Object> Load(const std::string& key, const AssetType& type) = 0;
    // The same, awaited; a failure to find it fails the task.
    [[nodiscard]] virtual tasks::Task<engine::Ref<engine::Object>> LoadAsync(std::string key,
                                                                             const AssetType& type) = 0;
    template <class T> engine::Ref<T> Load(const std::string& key)
    {
        return Load(key, AssetType::Of<T>()).template As<T>();
    }
    template <class T> [[nodiscard]] tasks::Task<engine::Ref<T>> LoadAsync(std::string key)
    {
        tasks::Task<engine::Ref<engine::Object>> loading = LoadAsync(std::move(key), AssetType::Of<T>());
        engine::Ref<engine::Object> asset = co_await std::move(loading);
        co_return asset.template As<T>();
    }

    // Loads the scene under key and activates it; progress (when set) gets its progress every frame.
    [[nodiscard]] virtual tasks::Task<content::SceneInstance>
    LoadSceneAsync(std::string key, engine::LoadSceneMode loadSceneMode, Progress progress) = 0;
    // Gives one load of obj back.
    virtual void Unload(const engine::Object* obj) = 0;
    // Gives back (and so removes) an instance this provider made.
    virtual void UnloadInstance(engine::GameObject* go) = 0;
    // An instance of the object under key, with no parent.
    [[nodiscard]] virtual tasks::Task<engine::Ref<engine::GameObject>> InstantiateAsync(std::string key) = 0;
    virtual engine::GameObject* Instantiate(const std::string& key) = 0;
};

} // namespace QX::Vantel
