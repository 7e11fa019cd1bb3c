/*
 * Sends loads, scenes and instances to one provider, with a process-wide cache in front of the
 * asset loads. The provider, cache, configuration types and events are function-local statics, so
 * the static methods work without a module instance. Starting the module installs the
 * configuration loader, initialises the provider and runs the update check, whose status lives in
 * the instance. A cached asset stands for one provider load, which the unload methods give back.
 */
#include "vantel/core/resources/ResourceManager.h"

#include "platform/base/Exceptions.h"
#include "platform/graphics/Texture2D.h"
#include "vantel/core/config/GlobalConfigLoader.h"
#include "vantel/core/config/ResourceConfig.h"
#include "vantel/core/resources/UpdatePrompt.h"

#include <string_view>
#include <unordered_map>
#include <utility>

namespace QX::Vantel {

namespace {

// The match is on the exact ending: "icon.sprite" is an image key, "icon.sprite.png" is not.
bool IsSpriteKey(std::string_view key)
{
    return key.ends_with(ResourceManager::SPRITE_SUFFIX);
}

// Holds pointers, not copies, so a registered AssetType must live as long as the process may load
// configuration.
std::unordered_map<std::type_index, const AssetType*>& ConfigTypes()
{
    static std::unordered_map<std::type_index, const AssetType*> types;
    return types;
}

// Remote configuration assets "<Type>.config" live under the content system's configuration folder.
engine::Object* LoadConfigAsset(const std::string& key, std::type_index type)
{
    // Only types registered through AddConfigType can be loaded; for the others the loader answers
    // null.
    auto found = ConfigTypes().find(type);
    if (found == ConfigTypes().end()) {
        return nullptr;
    }
    // The cache argument is left at its default of true, so the asset is also stored, under the
    // key with the folder in front.
    return ResourceManager::Load(std::string(Config::GlobalConfigLoader::kContentFolder) + key, *found->second).get();
}

} // namespace

std::shared_ptr<IResourceProvider>& ResourceManager::ProviderSlot()
{
    static std::shared_ptr<IResourceProvider> provider;
    return provider;
}

const std::shared_ptr<IResourceProvider>& ResourceManager::ResourceProvider()
{
    // A reference to the slot itself, so the assignment below is what later calls find. If the
    // settings give no provider, the slot stays empty and the next call asks them again.
    std::shared_ptr<IResourceProvider>& provider = ProviderSlot();
    if (!provider) {
        Config::ResourceConfig* settings = Config::ResourceConfig::Instance();
        if (settings == nullptr) {
            throw base::NullReferenceException("There are no resource settings (ResourceConfig).");
        }
        provider = settings->ResourceProvider();
    }
    return provider;
}

ResourceManager::Cache& ResourceManager::catchedAssets()
{
    static Cache cache;
    return cache;
}

void ResourceManager::Store(const std::string& key, const engine::Ref<engine::Object>& asset, bool cache)
{
    if (cache) {
        (void)catchedAssets().TryAdd(key, asset);
    }
}

engine::Ref<engine::Object> ResourceManager::Load(const std::string& key, const AssetType& type, bool cache)
{
    if (key.empty()) {
        return {};
    }
    // A hit takes no new load from the provider. Three cached loads of one key are a single load
    // there, so one UnloadAssetByKey gives it back for all three users.
    if (const engine::Ref<engine::Object>* entry = catchedAssets().Find(key)) {
        if (const engine::Object* hit = entry->get(); hit != nullptr && type.isInstance(hit)) {
            return *entry;
        }
    }
    engine::Ref<engine::Object> asset = ResourceProvider()->Load(key, type);
    Store(key, asset, cache);
    return asset;
}

tasks::Task<engine::Ref<engine::Object>> ResourceManager::LoadAsync(std::string key, const AssetType& type, bool cache)
{
    if (key.empty()) {
        co_return engine::Ref<engine::Object>();
    }
    // The entry is used before the first await and not kept across it, since the cache may change
    // while the load runs.
    if (const engine::Ref<engine::Object>* entry = catchedAssets().Find(key)) {
        if (const engine::Object* hit = entry->get(); hit != nullptr && type.isInstance(hit)) {
            co_return *entry;
        }
    }
    tasks::Task<engine::Ref<engine::Object>> loading = ResourceProvider()->LoadAsync(key, type);
    engine::Ref<engine::Object> asset = co_await std::move(loading);
    // Overlapping loads of one uncached key each reach the provider. The first to finish is
    // stored, and the others still return their own result.
    Store(key, asset, cache);
    co_return asset;
}

tasks::Task<std::vector<engine::Ref<engine::Object>>> ResourceManager::LoadAllAsync(std::vector<std::string> keys,
                                                                                    bool cached)
{
    // Splitting the keys changes the order of the results: "a", "b.sprite", "c" come back as
    // "b.sprite", "a", "c", so a caller cannot pair results with keys by position.
    std::vector<tasks::Task<engine::Ref<engine::Object>>> images;
    std::vector<tasks::Task<engine::Ref<engine::Object>>> others;
    for (std::string& key : keys) {
        if (IsSpriteKey(key)) {
            images.push_back(LoadAsync(std::move(key), AssetType::Of<engine::Texture2D>(), cached));
        } else {
            others.push_back(LoadAsync(std::move(key), AssetType::Of<engine::Object>(), cached));
        }
    }
    tasks::Task<std::vector<engine::Ref<engine::Object>>> loadingImages = tasks::WhenAll(std::move(images));
    std::vector<engine::Ref<engine::Object>> results = co_await std::move(loadingImages);
    tasks::Task<std::vector<engine::Ref<engine::Object>>> loadingOthers = tasks::WhenAll(std::move(others));
    std::vector<engine::Ref<engine::Object>> rest = co_await std::move(loadingOthers);
    results.insert(results.end(), rest.begin(), rest.end());
    co_return results;
}

tasks::Task<content::SceneInstance>
ResourceManager::LoadSceneAsync(std::string key, engine::LoadSceneMode loadSceneMode, Progress progress)
{
    // Not a coroutine: with no resource settings, the exception comes from this call and not from
    // the returned task.
    return ResourceProvider()->LoadSceneAsync(std::move(key), loadSceneMode, std::move(progress));
}

tasks::Task<engine::Ref<engine::GameObject>> ResourceManager::InstantiateAsync(std::string key)
{
    if (key.empty()) {
        co_return engine::Ref<engine::GameObject>();
    }
    tasks::Task<engine::Ref<engine::GameObject>> instantiating = ResourceProvider()->InstantiateAsync(std::move(key));
    co_return co_await std::move(instantiating);
}

engine::GameObject* ResourceManager::Instantiate(const std::string& key)
{
    return ResourceProvider()->Instantiate(key);
}

void ResourceManager::UnloadAssetByKey(const std::string& key)
{
    if (key.empty()) {
        return;
    }
    Cache& cache = catchedAssets();
    const engine::Ref<engine::Object>* entry = cache.Find(key);
    if (entry == nullptr) {
        return;
    }
    // Unload comes before Remove because entry points into the cache and is no longer valid once
    // the entry is gone.
    ResourceProvider()->Unload(entry->get());
    (void)cache.Remove(key);
}

void ResourceManager::UnloadAsset(const engine::Object* obj)
{
    Cache& cache = catchedAssets();
    // A null obj skips the search, as it would otherwise match an entry that holds nothing and
    // remove it.
    if (obj != nullptr) {
        for (const auto& [key, asset] : cache) {
            if (asset.get() == obj) {
                // The key is copied because the loop's reference lives inside the entry being
                // removed. The loop must stop right after, as its iterator may be gone too.
                const std::string found = key;
                (void)cache.Remove(found);
                break;
            }
        }
    }
    ResourceProvider()->Unload(obj);
}

void ResourceManager::UnloadInstance(engine::GameObject* go)
{
    ResourceProvider()->UnloadInstance(go);
}

void ResourceManager::ReleaseCached()
{
    Cache& cache = catchedAssets();
    const std::shared_ptr<IResourceProvider>& provider = ResourceProvider();
    for (const auto& [key, asset] : cache) {
        provider->Unload(asset.get());
    }
    cache.Clear();
}

void ResourceManager::AddConfigType(const AssetType& type)
{
    // Registering a type again replaces its earlier entry.
    ConfigTypes()[type.type] = &type;
}

base::Event<Vantel::UpdateStatus>& ResourceManager::OnUpdateStatusChanged()
{
    // Created on first use, so it exists by the time an instance's mUpdateStatus binds a reference
    // to it. Subscribers stay attached when the module instance goes.
    static base::Event<Vantel::UpdateStatus> event;
    return event;
}

base::Event<float>& ResourceManager::OnDownloadProgressChanged()
{
    static base::Event<float> event;
    return event;
}

base::Event<>& ResourceManager::OnUpdateComleted()
{
    static base::Event<> event;
    return event;
}

void ResourceManager::Report(float value)
{
    OnDownloadProgressChanged().Invoke(value);
}

void ResourceManager::Reset()
{
    // The next ResourceProvider call reads the settings again and may pick another provider.
    ProviderSlot().reset();
    catchedAssets().Clear();
}

tasks::Task<void> ResourceManager::InternalInitAsync()
{
    Config::GlobalConfigLoader::SetRemoteLoader(&LoadConfigAsset);
    // A copy of the shared pointer, not a reference to the slot, so the provider outlives a Reset
    // that happens during one of the awaits.
    const std::shared_ptr<IResourceProvider> provider = ResourceProvider();
    const bool disabled = Config::ResourceConfig::Instance()->DisableHotUpdate();
    tasks::Task<bool> initializing = provider->InitializationAsync();
    (void)co_await std::move(initializing);
    // Tested after the initialisation, since assets must be loadable even when updates are
    // switched off.
    if (disabled) {
        mUpdateStatus.SetUpdateResult(UpdateStatus::Skip);
        co_return;
    }
    mUpdateStatus.SetUpdateStatus(UpdateStatus::Checking);
    tasks::Task<bool> checking = provider->CheckUpdateAsync();
    const bool checked = co_await std::move(checking);
    if (!checked) {
        mUpdateStatus.SetUpdateResult(UpdateStatus::UpdateFail);
        co_return;
    }
    tasks::Task<int64_t> sizing = provider->GetDownloadSizeAsync();
    const int64_t bytes = co_await std::move(sizing);
    // Zero or a negative size ends the check without asking the player.
    if (bytes <= 0) {
        mUpdateStatus.SetUpdateResult(UpdateStatus::NoUpdate);
        co_return;
    }
    tasks::Task<bool> asking = UpdatePrompt::AskToDownload(bytes);
    const bool download = co_await std::move(asking);
    if (!download) {
        mUpdateStatus.SetUpdateResult(UpdateStatus::Skip);
        co_return;
    }
    mUpdateStatus.SetUpdateStatus(UpdateStatus::Updating);
    // The keeper is a member of this manager, so its token also tells whether this is still there
    // when progress arrives.
    const base::LifeToken alive = mUpdateStatus.Token();
    tasks::Task<bool> downloading = provider->StartDownloadAsync([this, alive](float value) {
        if (alive.Alive()) {
            Report(value);
        }
    });
    const bool downloaded = co_await std::move(downloading);
    mUpdateStatus.SetUpdateResult(downloaded ? UpdateStatus::UpdateSuccess : UpdateStatus::UpdateFail);
}

void ResourceManager::InternalDispose(bool)
{
    Cache& cache = catchedAssets();
    // Leaving early with an empty cache avoids picking a provider just to dispose, which would
    // throw without resource settings.
    if (cache.Empty()) {
        return;
    }
    const std::shared_ptr<IResourceProvider>& provider = ResourceProvider();
    for (const auto& [key, asset] : cache) {
        if (const engine::Object* live = asset.get()) {
            provider->Unload(live);
        }
    }
}

} // namespace QX::Vantel
