/*
 * Registers ConfigTable under its full name as a framework type with a factory.
 */
#include "vantel/core/tables/ConfigTable.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Config {

void ConfigTable::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<ConfigTable>("QX.Vantel.Config.ConfigTable", engine::TypeGroup::Framework).Factory();
}

} // namespace QX::Vantel::Config
