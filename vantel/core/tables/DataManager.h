#pragma once
// The data-table module. Tables load as text assets through the resource manager and are cached by content
// key in one map for the whole process, usable before the module is installed. A cached table is shared by
// every caller, who must not change it.

#include "platform/base/OrderedMap.h"
#include "platform/tasks/Task.h"
#include "vantel/core/tables/DataTable.h"
#include "vantel/core/ModuleBase.h"

#include <memory>
#include <string>

namespace content {
class TextAsset;
}

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Data {

class DataManager : public ModuleBase<DataManager>
{
public:
    using Cache = base::OrderedMap<std::string, std::shared_ptr<DataTable>>;

    DataManager() = default;

    // The table under key: the cached one, else read from the text asset (loaded with the resource manager's
    // cache and given back once read) and cached unless a table was cached meanwhile; each load gives the
    // table it read. Fails with the loader's or the reader's error, caching nothing; a load that yields
    // nothing fails with NullReferenceException.
    [[nodiscard]] static tasks::Task<std::shared_ptr<DataTable>> GetDataAsync(std::string key);
    // The same with a blocking load that bypasses the resource manager's cache.
    static std::shared_ptr<DataTable> GetData(const std::string& key);
    // Forgets every cached table.
    static void CleanCache();
    // The cached tables (tests and tools).
    static const Cache& CachedTables() { return Tables(); }

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    tasks::Task<void> InternalInitAsync() override { co_return; }
    void InternalDispose(bool) override {}

private:
    static Cache& Tables();
    // Reads the table and caches it under key unless an entry is there; gives the asset back either way.
    static std::shared_ptr<DataTable> ReadAndStore(const std::string& key, const content::TextAsset* asset);
};

} // namespace QX::Vantel::Data
