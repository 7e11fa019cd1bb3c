/*
 * Describes the encryption settings to two consumers: the type registry gets both stored fields,
 * the script domain only the instance and its key. mEncryptAssets is registered as the plain
 * number it is stored as, so EncryptAsset needs no registration here.
 */
#include "vantel/core/config/CryptoConfig.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

namespace QX::Vantel::Config {

void CryptoConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<CryptoConfig>("QX.Vantel.Config.CryptoConfig", engine::TypeGroup::Framework)
        .Base<engine::Object>()
        .Factory()
        .Field("mEncryptAssets", &CryptoConfig::mEncryptAssets)
        .Field("mKey", &CryptoConfig::mKey);
}

void CryptoConfig::Bind(script::ScriptDomain& domain)
{
    domain.Bind<CryptoConfig>()
        .StaticProperty("Instance", &GlobalConfig<CryptoConfig>::Instance)
        .Property("Key", &CryptoConfig::Key);
}

} // namespace QX::Vantel::Config
