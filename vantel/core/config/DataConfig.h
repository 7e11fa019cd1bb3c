#pragma once

#include "vantel/core/config/GlobalConfig.h"
#include "vantel/core/config/LoadType.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Config {

// How data and configuration tables load (remote asset "DataConfig.config"). The table managers load
// every table on first request and do not consult it.
class DataConfig : public GlobalConfig<DataConfig>
{
public:
    DataConfig() = default;

    LoadType DatatableLoadType() const noexcept { return mDatatableLoadType; }
    void SetDatatableLoadType(LoadType type) noexcept { mDatatableLoadType = type; }
    LoadType ConfigLoadType() const noexcept { return mConfigLoadType; }
    void SetConfigLoadType(LoadType type) noexcept { mConfigLoadType = type; }

    static void RegisterType(engine::TypeRegistry& registry);

private:
    LoadType mDatatableLoadType = LoadType::Lazy;
    LoadType mConfigLoadType = LoadType::Lazy;
};

} // namespace QX::Vantel::Config
