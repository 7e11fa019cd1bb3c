/*
 * Enters the country service in the type registry under its full type name, with
 * AbstractAPIService as base and a factory.
 */
#include "vantel/core/apiservice/ISOCodeService.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::APIService {

void ISOCodeService::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<ISOCodeService>("QX.Vantel.APIService.ISOCodeService", engine::TypeGroup::Framework)
        .Base<AbstractAPIService>()
        .Factory();
}

} // namespace QX::Vantel::APIService
