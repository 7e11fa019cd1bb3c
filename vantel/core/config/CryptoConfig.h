#pragma once

#include "vantel/core/config/GlobalConfig.h"

#include <cstdint>
#include <string>

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

namespace QX::Vantel::Config {

// Flags of what is enciphered.
enum class EncryptAsset : int32_t
{
    None = 0,
    HotupdateScript = 2,
    Bundle = 4,
    All = 6
};

constexpr bool HasFlag(EncryptAsset flags, EncryptAsset flag) noexcept
{
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

// The encryption settings (built-in asset "CryptoConfig"). The key exists only in the built-in asset; it
// is never logged or shown.
class CryptoConfig : public GlobalConfig<CryptoConfig>
{
public:
    static constexpr GlobalConfigAssetAttribute kGlobalConfigAsset{AssetLoadMethod::Resources};

    CryptoConfig() = default;

    // Stored as the flags' number, the form the build's image packer reads too.
    EncryptAsset CryptoAssets() const noexcept { return static_cast<EncryptAsset>(mEncryptAssets); }
    // The key text; its UTF-8 bytes are the AES key (16, 24 or 32 bytes).
    const std::string& Key() const noexcept { return mKey; }
    // Replaces the key with a new 32-character one (an authoring action; nothing calls it at run time).
    void GenerateKey();

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds Instance and Key (read) for the game-script layer.
    static void Bind(script::ScriptDomain& domain);

private:
    int32_t mEncryptAssets = 0;
    std::string mKey;
};

} // namespace QX::Vantel::Config
