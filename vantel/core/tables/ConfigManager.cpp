/*
 * Loads configuration tables by content key and keeps them in mConfigs. GetDataAsync looks there
 * first, then loads the asset, has ReadAndGiveBack turn it into a table and stores that. Both
 * GetData overloads only look in the cache, so a table must have been loaded before they can find
 * it.
 */
#include "vantel/core/tables/ConfigManager.h"

#include "platform/base/Exceptions.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/TextAsset.h"
#include "platform/engine/Ref.h"

#include <utility>

namespace QX::Vantel::Config {

namespace {

std::shared_ptr<ConfigTable> ReadAndGiveBack(const std::string& key, const content::TextAsset* asset)
{
    if (asset == nullptr) {
        throw base::NullReferenceException("There is no configuration table under '" + key + "'.");
    }
    std::shared_ptr<ConfigTable> table;
    try {
        // The bytes come from the asset, so it is released only after reading ends, on failure as
        // on success.
        table = ConfigTable::Analysis(asset->bytes());
    } catch (...) {
        (void)content::ContentSystem::Main().Release(asset);
        throw;
    }
    (void)content::ContentSystem::Main().Release(asset);
    return table;
}

} // namespace

tasks::Task<std::shared_ptr<ConfigTable>> ConfigManager::GetDataAsync(std::string key)
{
    if (const std::shared_ptr<ConfigTable>* cached = mConfigs.Find(key)) {
        co_return *cached;
    }
    tasks::Task<engine::Ref<content::TextAsset>> loading =
        content::ContentSystem::Main().LoadAsync<content::TextAsset>(key);
    const engine::Ref<content::TextAsset> asset = co_await std::move(loading);
    // Calls for one key can overlap during the await. TryAdd then keeps the first table stored,
    // and a later call still returns its own.
    std::shared_ptr<ConfigTable> table = ReadAndGiveBack(key, asset.get());
    (void)mConfigs.TryAdd(key, table);
    co_return table;
}

std::shared_ptr<ConfigTable> ConfigManager::GetData(const std::string& key) const
{
    const std::shared_ptr<ConfigTable>* cached = mConfigs.Find(key);
    return cached == nullptr ? nullptr : *cached;
}

SingleField ConfigManager::GetData(const std::string& configName, const std::string& key) const
{
    // Both At calls throw on a missing key, where the other overload returns null.
    return mConfigs.At(configName)->Datas().At(key);
}

} // namespace QX::Vantel::Config
