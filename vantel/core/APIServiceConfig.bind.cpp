/*
 * Registers the web-service settings class in the engine's type registry under its full name, with
 * a factory.
 */
#include "vantel/core/APIServiceConfig.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Config {

void APIServiceConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<APIServiceConfig>("QX.Vantel.Config.APIServiceConfig", engine::TypeGroup::Framework)
        .Base<engine::Object>()
        .Factory();
}

} // namespace QX::Vantel::Config
