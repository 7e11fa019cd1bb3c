#include "vantel/core/apiservice/AbstractAPIService.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::APIService {

void AbstractAPIService::RegisterType(engine::TypeRegistry& registry)
{
    // Services are created by name from the web-service settings, as IAPIService.
    registry.Type<IAPIService>("QX.Vantel.APIService.IAPIService", engine::TypeGroup::Framework);
    registry.Type<AbstractAPIService>("QX.Vantel.APIService.AbstractAPIService", engine::TypeGroup::Framework)
        .Base<IAPIService>();
}

} // namespace QX::Vantel::APIService
