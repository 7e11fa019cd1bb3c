/*
 * Registers the config type with its base, a factory and its one field; being a member,
 * RegisterType can name the private mPublicKey.
 */
#include "vantel/hotupdate/HotUpdateSignatureConfig.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::ILRSolution {

void HotUpdateSignatureConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry
        .Type<HotUpdateSignatureConfig>("QX.Vantel.ILRSolution.HotUpdateSignatureConfig", engine::TypeGroup::Framework)
        .Base<engine::Object>()
        .Factory()
        .Field("mPublicKey", &HotUpdateSignatureConfig::mPublicKey);
}

} // namespace QX::Vantel::ILRSolution
