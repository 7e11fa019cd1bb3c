#pragma once

namespace QX::Vantel::Data {

// The kind of asset a data-table column refers to.
enum class DataFieldAssetType
{
    Data = 0,
    LocalizedLanguage = 1,
    Prefab = 2,
    TableKey = 3,
    Texture = 4
};

} // namespace QX::Vantel::Data
