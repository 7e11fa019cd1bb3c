/*
 * Registers the DataFieldAssetType enumeration and the DataTable type, with a factory, as
 * framework types under their full names.
 */
#include "vantel/core/tables/DataTable.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Data {

void DataTable::RegisterType(engine::TypeRegistry& registry)
{
    // The names are listed by hand, so a value added to the enumeration must be added here too for
    // the registry to learn of it.
    registry.Enum<DataFieldAssetType>("QX.Vantel.Data.DataFieldAssetType", engine::TypeGroup::Framework,
                                      {{"Data", DataFieldAssetType::Data},
                                       {"LocalizedLanguage", DataFieldAssetType::LocalizedLanguage},
                                       {"Prefab", DataFieldAssetType::Prefab},
                                       {"TableKey", DataFieldAssetType::TableKey},
                                       {"Texture", DataFieldAssetType::Texture}});
    registry.Type<DataTable>("QX.Vantel.Data.DataTable", engine::TypeGroup::Framework).Factory();
}

} // namespace QX::Vantel::Data
