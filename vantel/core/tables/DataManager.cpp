/*
 * Serves data tables from one static cache, loading those it lacks. GetDataAsync and GetData
 * differ in how they load the text asset, then both hand it to ReadAndStore, which reads it,
 * caches the table and unloads the asset.
 */
#include "vantel/core/tables/DataManager.h"

#include "platform/base/Exceptions.h"
#include "platform/content/TextAsset.h"
#include "platform/engine/Ref.h"
#include "vantel/core/resources/ResourceManager.h"

#include <utility>

namespace QX::Vantel::Data {

DataManager::Cache& DataManager::Tables()
{
    // Built on first use, so the cache works before any DataManager exists and whatever the order
    // of static initialisation.
    static Cache tables;
    return tables;
}

std::shared_ptr<DataTable> DataManager::ReadAndStore(const std::string& key, const content::TextAsset* asset)
{
    if (asset == nullptr) {
        throw base::NullReferenceException("There is no data table under '" + key + "'.");
    }
    std::shared_ptr<DataTable> table;
    try {
        table = DataTable::Analysis(asset->bytes());
    } catch (...) {
        // A failed read must still give the asset back; rethrowing here skips TryAdd, so the key
        // stays uncached.
        ResourceManager::UnloadAsset(asset);
        throw;
    }
    (void)Tables().TryAdd(key, table);
    ResourceManager::UnloadAsset(asset);
    return table;
}

tasks::Task<std::shared_ptr<DataTable>> DataManager::GetDataAsync(std::string key)
{
    if (const std::shared_ptr<DataTable>* cached = Tables().Find(key)) {
        co_return *cached;
    }
    tasks::Task<engine::Ref<content::TextAsset>> loading = ResourceManager::LoadAsync<content::TextAsset>(key, true);
    const engine::Ref<content::TextAsset> asset = co_await std::move(loading);
    // Another call may have cached this key during the await; its entry stays, and this call
    // returns the table it read itself.
    co_return ReadAndStore(key, asset.get());
}

std::shared_ptr<DataTable> DataManager::GetData(const std::string& key)
{
    if (const std::shared_ptr<DataTable>* cached = Tables().Find(key)) {
        return *cached;
    }
    const engine::Ref<content::TextAsset> asset = ResourceManager::Load<content::TextAsset>(key, false);
    return ReadAndStore(key, asset.get());
}

void DataManager::CleanCache()
{
    // Drops only the cache's own references: callers that hold a table keep it, and the next
    // request for its key loads a new one.
    Tables().Clear();
}

} // namespace QX::Vantel::Data
