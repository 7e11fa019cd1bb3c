#pragma once
// The framework module through which code reaches assets by key. It loads nothing itself: the provider of
// the resource settings does. Loads may go through a process-wide cache keyed by exact key text, which keeps
// the first result stored under a key (an empty one included) until that entry is given back; a later load
// that finds the entry empty or of another type goes to the provider again and stores nothing.

#include "platform/base/Event.h"
#include "platform/base/OrderedMap.h"
#include "platform/content/SceneInstance.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/WhenAll.h"
#include "vantel/core/ModuleBase.h"
#include "vantel/core/resources/AssetType.h"
#include "vantel/core/resources/IResourceProvider.h"
#include "vantel/core/resources/UpdateStatus.h"
#include "vantel/core/resources/UpdateStatusKeeper.h"

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel {

class ResourceManager : public ModuleBase<ResourceManager>
{
public:
    using Cache = base::OrderedMap<std::string, engine::Ref<engine::Object>>;
    using Progress = IResourceProvider::Progress;

    // Keys that end with it name 2D images.
    static constexpr const char* SPRITE_SUFFIX = ".sprite";

    ResourceManager() = default;

    // The provider of the resource settings, picked on the first read and kept for the process. Throws
    // NullReferenceException while there are no resource settings.
    static const std::shared_ptr<IResourceProvider>& ResourceProvider();
    // The cache, enumerated in the order entries were placed.
    static Cache& catchedAssets();

    // The asset under key as a T: a live T cached under key, else the provider's, stored under key (even
    // when it is nothing) if cache is set and nothing is stored there yet. Nothing for an empty key.
    template <class T> static engine::Ref<T> Load(const std::string& key, bool cache = true)
    {
        return Load(key, AssetType::Of<T>(), cache).template As<T>();
    }
    static engine::Ref<engine::Object> Load(const std::string& key, const AssetType& type, bool cache = true);
    // The same, awaited; a failed provider load fails the task and stores nothing.
    template <class T> [[nodiscard]] static tasks::Task<engine::Ref<T>> LoadAsync(std::string key, bool cache = true)
    {
        tasks::Task<engine::Ref<engine::Object>> loading = LoadAsync(std::move(key), AssetType::Of<T>(), cache);
        engine::Ref<engine::Object> asset = co_await std::move(loading);
        co_return asset.template As<T>();
    }
    [[nodiscard]] static tasks::Task<engine::Ref<engine::Object>> LoadAsync(std::string key, const AssetType& type,
                                                                            bool cache = true);
    // Load<T> of each key in order; only the live results, in key order.
    template <class T>
    static std::vector<engine::Ref<T>> LoadAll(const std::vector<std::string>& keys, bool cache = true)
    {
        std::vector<engine::Ref<T>> results;
        for (const std::string& key : keys) {
            if (engine::Ref<T> asset = Load<T>(key, cache)) {
                results.push_back(std::move(asset));
            }
        }
        return results;
    }
    // Starts LoadAsync<T> of every key at once; all results in key order, empty ones included. The first
    // failure fails the whole.
    template <class T>
    [[nodiscard]] static tasks::Task<std::vector<engine::Ref<T>>> LoadAllAsync(std::vector<std::string> keys,
                                                                               bool cached = true)
    {
        std::vector<tasks::Task<engine::Ref<T>>> loads;
        loads.reserve(keys.size());
        for (std::string& key : keys) {
            loads.push_back(LoadAsync<T>(std::move(key), cached));
        }
        tasks::Task<std::vector<engine::Ref<T>>> loading = tasks::WhenAll(std::move(loads));
        co_return co_await std::move(loading);
    }
    // Keys ending with ".sprite" load as 2D images, the others as plain assets, all started at once; the
    // images' results in key order, then the others' in key order.
    [[nodiscard]] static tasks::Task<std::vector<engine::Ref<engine::Object>>>
    LoadAllAsync(std::vector<std::string> keys, bool cached = true);

    // The provider's scene load, arguments unchanged; progress may be empty.
    [[nodiscard]] static tasks::Task<content::SceneInstance>
    LoadSceneAsync(std::string key, engine::LoadSceneMode loadSceneMode, Progress progress = {});
    // An instance of the object under key; nothing for an empty key.
    [[nodiscard]] static tasks::Task<engine::Ref<engine::GameObject>> InstantiateAsync(std::string key);
    // The provider's instance of the object under key, whatever the key.
    static engine::GameObject* Instantiate(const std::string& key);

    // Gives the asset cached under key back to the provider and removes the entry; nothing without one.
    static void UnloadAssetByKey(const std::string& key);
    // Removes the first cache entry holding obj, then gives obj back to the provider, cached or not.
    static void UnloadAsset(const engine::Object* obj);
    static void UnloadInstance(engine::GameObject* go);
    // Gives every entry back to the provider, empty ones included, and empties the cache.
    static void ReleaseCached();

    // Makes remote configuration assets of T loadable through the manager once it has started.
    template <class T> static void AddConfigType() { AddConfigType(AssetType::Of<T>()); }
    static void AddConfigType(const AssetType& type);

    // The content-update check's status: None, then Checking and possibly Updating, then one result.
    Vantel::UpdateStatus UpdateStatus() const noexcept { return mUpdateStatus.Status(); }
    // Raised with each new status; for a result, right after OnUpdateComleted.
    static base::Event<Vantel::UpdateStatus>& OnUpdateStatusChanged();
    static base::Event<float>& OnDownloadProgressChanged();
    static base::Event<>& OnUpdateComleted();

    // Raises OnDownloadProgressChanged with value; the receiver of the content download's progress.
    void Report(float value);

    // Forgets the provider and the cache without giving anything back (tests).
    static void Reset();

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    // Installs the configuration loader, initialises the provider (its result is not used), then runs the
    // content-update check unless the settings switch it off: when there is something to download the
    // player is asked, and the download runs only on the UpdatePrompt's download answer. Completes once a
    // result is decided; the result itself follows two frames later.
    tasks::Task<void> InternalInitAsync() override;
    // Gives every live cached asset back to the provider; the entries stay.
    void InternalDispose(bool disposing) override;

private:
    static std::shared_ptr<IResourceProvider>& ProviderSlot();
    // Stores asset under key when caching and nothing is stored there yet.
    static void Store(const std::string& key, const engine::Ref<engine::Object>& asset, bool cache);

    UpdateStatusKeeper mUpdateStatus{OnUpdateStatusChanged(), OnUpdateComleted()};
};

} // namespace QX::Vantel
