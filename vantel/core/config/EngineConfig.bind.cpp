/*
 * Registers the engine settings: the automatic start switch and the two module lists. The version
 * has no field here because it is fixed in code.
 */
#include "vantel/core/config/EngineConfig.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Config {

void EngineConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<EngineConfig>("QX.Vantel.Config.EngineConfig", engine::TypeGroup::Framework)
        .Base<engine::Object>()
        .Factory()
        .Field("m_IsRuntimeAutoInitializationEnabled", &EngineConfig::m_IsRuntimeAutoInitializationEnabled)
        .Field("mRegisterModulesPreload", &EngineConfig::mRegisterModulesPreload)
        .Field("mRegisterModulesCustom", &EngineConfig::mRegisterModulesCustom);
}

} // namespace QX::Vantel::Config
