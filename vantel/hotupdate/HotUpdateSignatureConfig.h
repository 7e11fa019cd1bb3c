#pragma once

#include "platform/script/ImagePublicKey.h"
#include "vantel/core/config/GlobalConfig.h"

#include <optional>
#include <string>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::ILRSolution {

// The reference the script image is checked against before it is loaded (built-in asset
// "HotUpdateSignatureConfig", written by the build that signs the image): the Ed25519 public key of the
// image's signer, as the Base64 of its 32 bytes. It ships with the program, never with the remote content.
class HotUpdateSignatureConfig : public Config::GlobalConfig<HotUpdateSignatureConfig>
{
public:
    static constexpr Config::GlobalConfigAssetAttribute kGlobalConfigAsset{Config::AssetLoadMethod::Resources};

    HotUpdateSignatureConfig() = default;

    // The key; nothing when the text is no Base64 of 32 bytes.
    std::optional<script::ImagePublicKey> PublicKey() const { return script::ImagePublicKey::FromBase64(mPublicKey); }

    static void RegisterType(engine::TypeRegistry& registry);

private:
    std::string mPublicKey;
};

} // namespace QX::Vantel::ILRSolution
