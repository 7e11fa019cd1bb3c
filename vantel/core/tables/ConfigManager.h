#pragma once
// The configuration-table module. Tables load as text assets straight from the remote-content system and are
// cached by content key in the installed module. A cached table is shared by every caller, who must not
// change it.

#include "platform/base/OrderedMap.h"
#include "platform/tasks/Task.h"
#include "vantel/core/tables/ConfigTable.h"
#include "vantel/core/ModuleBase.h"
#include "vantel/core/tables/SingleField.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Config {

class ConfigManager : public ModuleBase<ConfigManager>
{
public:
    using Cache = base::OrderedMap<std::string, std::shared_ptr<ConfigTable>>;

    ConfigManager() = default;

    int32_t Priority() const noexcept { return 99; }

    bool IsCachedConfig(const std::string& key) const { return mConfigs.ContainsKey(key); }
    // The table under key: the cached one, else read from the text asset (given back once read) and cached
    // unless a table was cached meanwhile; each load gives the table it read. Fails with the content system's
    // or the reader's error, caching nothing.
    [[nodiscard]] tasks::Task<std::shared_ptr<ConfigTable>> GetDataAsync(std::string key);
    // The cached table; null when there is none.
    std::shared_ptr<ConfigTable> GetData(const std::string& key) const;
    // The value under key of the cached table configName. Throws KeyNotFoundException when the table is not
    // cached or has no such key.
    SingleField GetData(const std::string& configName, const std::string& key) const;
    void CleanCache() { mConfigs.Clear(); }

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    tasks::Task<void> InternalInitAsync() override { co_return; }
    void InternalDispose(bool) override {}

private:
    Cache mConfigs;
};

} // namespace QX::Vantel::Config
