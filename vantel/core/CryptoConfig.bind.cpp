/*
 * Describes CryptoConfig to the engine's type registry as a framework type with a base, a factory
 * and its two named fields.
 */
#include "vantel/core/CryptoConfig.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Config {

void CryptoConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<CryptoConfig>("QX.Vantel.Config.CryptoConfig", engine::TypeGroup::Framework)
        .Base<engine::Object>()
        .Factory()
        .Field("mEncryptAssets", &CryptoConfig::mEncryptAssets)
        .Field("mKey", &CryptoConfig::mKey);
}

} // namespace QX::Vantel::Config
