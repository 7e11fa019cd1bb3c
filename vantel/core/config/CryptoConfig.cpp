/*
 * Replaces the key held by this object; nothing here saves the asset.
 */
#include "vantel/core/config/CryptoConfig.h"

#include "vantel/utils/CryptoUtils.h"

namespace QX::Vantel::Config {

void CryptoConfig::GenerateKey()
{
    mKey = Utils::CryptoUtils::GenerateKey(32);
}

} // namespace QX::Vantel::Config
