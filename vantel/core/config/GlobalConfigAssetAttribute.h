#pragma once

#include <cstdint>

namespace QX::Vantel::Config {

enum class AssetLoadMethod : int32_t
{
    Resources = 0,
    Assetbundle = 1
};

// Where a configuration type's asset comes from. A type declares it as a static member,
//   static constexpr GlobalConfigAssetAttribute kGlobalConfigAsset{AssetLoadMethod::Resources};
// which deriving types inherit. Resources marks a built-in asset; without it, or with Assetbundle, the
// asset is remote content.
struct GlobalConfigAssetAttribute
{
    QX::Vantel::Config::AssetLoadMethod AssetLoadMethod = QX::Vantel::Config::AssetLoadMethod::Resources;
};

} // namespace QX::Vantel::Config
