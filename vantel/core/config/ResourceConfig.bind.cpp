/*
 * Registers ResourceConfig and its five stored settings with the type registry.
 */
#include "vantel/core/config/ResourceConfig.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Config {

void ResourceConfig::RegisterType(engine::TypeRegistry& registry)
{
    // m_ResourceProvider is left out, since ResourceProvider() builds it from two of these fields.
    // The private members can be named here because RegisterType belongs to the class.
    registry.Type<ResourceConfig>("QX.Vantel.Config.ResourceConfig", engine::TypeGroup::Framework)
        .Base<engine::Object>()
        .Factory()
        .Field("m_DisableHotUpdate", &ResourceConfig::m_DisableHotUpdate)
        .Field("m_UseTransformFunc", &ResourceConfig::m_UseTransformFunc)
        .Field("m_RedirectAssetServerUrl", &ResourceConfig::m_RedirectAssetServerUrl)
        .Field("CacheSize", &ResourceConfig::CacheSize)
        .Field("UseCache", &ResourceConfig::UseCache);
}

} // namespace QX::Vantel::Config
