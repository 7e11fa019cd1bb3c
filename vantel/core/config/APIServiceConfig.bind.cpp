/*
 * Registers the web-service settings with a factory and their three stored fields. The field names
 * are separate strings, so renaming a member in code leaves its registered name unchanged.
 */
#include "vantel/core/config/APIServiceConfig.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Config {

void APIServiceConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<APIServiceConfig>("QX.Vantel.Config.APIServiceConfig", engine::TypeGroup::Framework)
        .Base<engine::Object>()
        .Factory()
        .Field("m_AutoStartServices", &APIServiceConfig::m_AutoStartServices)
        .Field("m_WorldTimeServiceAddress", &APIServiceConfig::m_WorldTimeServiceAddress)
        .Field("m_ISOCodeServiceAddress", &APIServiceConfig::m_ISOCodeServiceAddress);
}

} // namespace QX::Vantel::Config
