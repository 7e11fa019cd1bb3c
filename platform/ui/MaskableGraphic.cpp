/*
 * Gives a graphic a stencil-tested copy of its material when masks lie above it. Changes to masks,
 * parent or the maskable setting only raise a flag; the depth is counted again when the material
 * is next requested through GetModifiedMaterial. The copy in use is a counted share from
 * StencilMaterial, given back when it is replaced, no longer needed or the graphic is disabled.
 */
#include "platform/ui/MaskableGraphic.h"

#include "platform/engine/GameObject.h"
#include "platform/graphics/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MaskUtilities.h"
#include "platform/ui/StencilMaterial.h"

namespace ui {

void MaskableGraphic::SetMaskable(bool value)
{
    if (m_maskable != value) {
        m_maskable = value;
        RecalculateMasking();
    }
}

void MaskableGraphic::SetIsMaskingGraphic(bool value)
{
    if (m_isMaskingGraphic != value) {
        m_isMaskingGraphic = value;
        SetMaterialDirty();
    }
}

void MaskableGraphic::SetMaskMaterial(engine::Material* material)
{
    // Released even when it is the same shared copy: the caller's Add counted one more use of it.
    StencilMaterial::Remove(m_maskMaterial.get());
    m_maskMaterial = material;
}

void MaskableGraphic::UpdateStencilValue()
{
    if (!m_shouldRecalculateStencil) {
        return;
    }
    m_shouldRecalculateStencil = false;
    // A graphic that is not maskable takes depth 0, which makes GetModifiedMaterial return the
    // base material.
    if (!m_maskable) {
        m_stencilValue = 0;
        return;
    }
    const Canvas* sortCanvas = MaskUtilities::FindRootSortOverrideCanvas(transform());
    m_stencilValue = MaskUtilities::GetStencilDepth(transform(), sortCanvas ? sortCanvas->transform() : nullptr);
}

engine::Material* MaskableGraphic::GetModifiedMaterial(engine::Material* baseMaterial)
{
    UpdateStencilValue();
    const Mask* ownMask = gameObject() ? gameObject()->GetComponent<Mask>() : nullptr;
    if (m_stencilValue > 0 && (ownMask == nullptr || !ownMask->IsActive())) {
        // Under 3 masks this is (1 << 3) - 1 = 7, so a pixel passes only where all three low bits
        // are set. The write mask of 0 leaves the stencil unchanged.
        const int32_t bits = (1 << m_stencilValue) - 1;
        // Added before the old one goes, so an unchanged state keeps its shared copy alive.
        engine::Material* stencil =
            StencilMaterial::Add(baseMaterial, bits, engine::StencilOp::Keep, engine::CompareFunction::Equal,
                                 engine::ColorWriteMask::All, bits, 0);
        StencilMaterial::Remove(m_maskMaterial.get());
        m_maskMaterial = stencil;
        return stencil;
    }
    SetMaskMaterial(nullptr);
    return baseMaterial;
}

void MaskableGraphic::RecalculateMasking()
{
    m_shouldRecalculateStencil = true;
    SetMaterialDirty();
}

void MaskableGraphic::OnEnable()
{
    // Set before the base call, so a stencil update made during it already counts the masks
    // afresh.
    m_shouldRecalculateStencil = true;
    Graphic::OnEnable();
}

void MaskableGraphic::OnDisable()
{
    Graphic::OnDisable();
    m_shouldRecalculateStencil = true;
    SetMaskMaterial(nullptr);
}

void MaskableGraphic::OnTransformParentChanged()
{
    // The new parent may sit under a different number of masks, so the old depth no longer holds.
    m_shouldRecalculateStencil = true;
    Graphic::OnTransformParentChanged();
}

} // namespace ui
