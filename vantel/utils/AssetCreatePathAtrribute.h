#pragma once

#include "vantel/utils/Attribute.h"

#include <string>

// Marks an asset type with the folder its new assets are created in.
class AssetCreatePathAtrribute : public QX::Vantel::Utils::Attribute
{
public:
    explicit AssetCreatePathAtrribute(std::string path) : Path(std::move(path)) {}

    std::string Path;
};
