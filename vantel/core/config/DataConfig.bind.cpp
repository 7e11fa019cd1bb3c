/*
 * Registers the LoadType enum and the data settings, which hold one LoadType for data tables and
 * one for configuration tables.
 */
#include "vantel/core/config/DataConfig.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Config {

void DataConfig::RegisterType(engine::TypeRegistry& registry)
{
    // Comes before the type whose fields use it. The names are listed by hand, so a new load type
    // needs its own entry.
    registry.Enum<LoadType>("QX.Vantel.Config.LoadType", engine::TypeGroup::Framework,
                            {{"Lazy", LoadType::Lazy}, {"Preload", LoadType::Preload}, {"Custom", LoadType::Custom}});
    registry.Type<DataConfig>("QX.Vantel.Config.DataConfig", engine::TypeGroup::Framework)
        .Base<engine::Object>()
        .Factory()
        .Field("mDatatableLoadType", &DataConfig::mDatatableLoadType)
        .Field("mConfigLoadType", &DataConfig::mConfigLoadType);
}

} // namespace QX::Vantel::Config
