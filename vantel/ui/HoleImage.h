#pragma once

#include "platform/ui/Image.h"

namespace engine {
class Material;
class TypeRegistry;
} // namespace engine

namespace QX::Vantel::UI {

// An image that shows only outside the masks above it: under d masks (d of 1 or more) and not itself a
// masking graphic, it draws with a stencil copy of its material that passes where the stencil is not
// 2^d - 1 (read mask 2^d - 1, nothing written), the opposite of an ordinary masked image.
class HoleImage : public ui::Image
{
public:
    HoleImage() = default;

    engine::Material* GetModifiedMaterial(engine::Material* baseMaterial) override;

    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace QX::Vantel::UI
