/*
 * Swaps the usual stencil test of a masked image for its opposite when the material is requested.
 */
#include "vantel/ui/HoleImage.h"

#include "platform/graphics/Material.h"
#include "platform/ui/StencilMaterial.h"

#include <cstdint>

namespace QX::Vantel::UI {

engine::Material* HoleImage::GetModifiedMaterial(engine::Material* baseMaterial)
{
    UpdateStencilValue();
    if (stencilValue() > 0 && !isMaskingGraphic()) {
        // One bit per mask level: a stencil value of 1 gives 1, 2 gives 3, 3 gives 7.
        const int32_t bits = (1 << stencilValue()) - 1;
        SetMaskMaterial(ui::StencilMaterial::Add(baseMaterial, bits, engine::StencilOp::Keep,
                                                 engine::CompareFunction::NotEqual, engine::ColorWriteMask::All, bits,
                                                 0));
        return maskMaterial();
    }
    SetMaskMaterial(nullptr);
    return baseMaterial;
}

} // namespace QX::Vantel::UI
