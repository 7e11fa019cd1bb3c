#pragma once

#include "platform/engine/Ref.h"
#include "platform/graphics/Texture2D.h"
#include "vantel/utils/LazyDictionary.h"

#include <string>

namespace QX::Vantel {

// Textures by name, each made by its factory at first use and again once the texture is destroyed.
class LazyTexture2DCache : public LazyDictionary<std::string, engine::Ref<engine::Texture2D>>
{
};

} // namespace QX::Vantel
