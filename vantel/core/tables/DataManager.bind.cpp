/*
 * Registers DataManager under its full name as a framework type with IModule as its base and a
 * factory.
 */
#include "vantel/core/tables/DataManager.h"

#include "platform/engine/TypeRegistry.h"
#include "vantel/core/IModule.h"

namespace QX::Vantel::Data {

void DataManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<DataManager>("QX.Vantel.Data.DataManager", engine::TypeGroup::Framework).Base<IModule>().Factory();
}

} // namespace QX::Vantel::Data
