/*
 * Enters the world-time service in the type registry under its full type name, with
 * AbstractAPIService as base and a factory.
 */
#include "vantel/core/apiservice/WorldTimeService.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::APIService {

void WorldTimeService::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<WorldTimeService>("QX.Vantel.APIService.WorldTimeService", engine::TypeGroup::Framework)
        .Base<AbstractAPIService>()
        .Factory();
}

} // namespace QX::Vantel::APIService
