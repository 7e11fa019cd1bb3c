/*
 * Makes a graphic write its shape into the stencil and clears it again after the children.
 * GetModifiedMaterial derives a mask material and a pop material from the base material, according
 * to how many masks lie above, and holds one counted use of each until they are replaced or the
 * mask is disabled. Enabling and disabling mark the graphic's material dirty and tell the
 * maskables below to recompute their own depth.
 */
#include "platform/ui/Mask.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/MaskUtilities.h"
#include "platform/ui/MaskableGraphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/StencilMaterial.h"

namespace ui {

namespace {

// Each depth takes one stencil bit; depth 7 uses 1 << 7 = 128, the top bit of an 8-bit stencil.
constexpr int kMaxDepth = 8;

} // namespace

Graphic* Mask::graphic() const
{
    engine::GameObject* go = gameObject();
    return go ? go->GetComponent<Graphic>() : nullptr;
}

bool Mask::MaskEnabled() const
{
    const Graphic* own = graphic();
    return IsActive() && own != nullptr && own->IsActive();
}

void Mask::SetShowMaskGraphic(bool value)
{
    if (m_showMaskGraphic != value) {
        m_showMaskGraphic = value;
        if (Graphic* own = graphic()) {
            own->SetMaterialDirty();
        }
    }
}

bool Mask::IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Object* eventCamera) const
{
    if (!isActiveAndEnabled()) {
        // A disabled mask blocks no points, while an enabled one on an object without a
        // RectTransform blocks them all.
        return true;
    }
    const auto* rect = dynamic_cast<const RectTransform*>(transform());
    return rect != nullptr && RectTransformUtility::RectangleContainsScreenPoint(
                                  *rect, screenPoint, dynamic_cast<const engine::Camera*>(eventCamera));
}

// Gives back the uses counted by StencilMaterial::Add, one Remove for each material held.
void Mask::ReleaseMaterials()
{
    StencilMaterial::Remove(m_maskMaterial.get());
    StencilMaterial::Remove(m_unmaskMaterial.get());
    m_maskMaterial.Reset();
    m_unmaskMaterial.Reset();
}

engine::Material* Mask::GetModifiedMaterial(engine::Material* baseMaterial)
{
    if (!MaskEnabled()) {
        return baseMaterial;
    }
    const Canvas* sortCanvas = MaskUtilities::FindRootSortOverrideCanvas(transform());
    const int depth = MaskUtilities::GetStencilDepth(transform(), sortCanvas ? sortCanvas->transform() : nullptr);
    if (depth >= kMaxDepth) {
        engine::Debug::LogWarning("Attempting to use a stencil mask with depth > 8");
        return baseMaterial;
    }
    const int32_t bit = 1 << depth;
    const engine::ColorWriteMask show = m_showMaskGraphic ? engine::ColorWriteMask::All : engine::ColorWriteMask::None;
    engine::Material* mask = nullptr;
    engine::Material* unmask = nullptr;
    // The outermost mask has no outer bits to test, so it writes 1 wherever it draws and its pop
    // material writes 0.
    if (bit == 1) {
        mask = StencilMaterial::Add(baseMaterial, 1, engine::StencilOp::Replace, engine::CompareFunction::Always, show);
        unmask = StencilMaterial::Add(baseMaterial, 1, engine::StencilOp::Zero, engine::CompareFunction::Always,
                                      engine::ColorWriteMask::None);
    } else {
        // At depth 2, bit is 4 and bit - 1 is 3. The mask passes where both low bits are set and
        // writes 7; the pop material passes at the same places and writes 3, which clears only
        // this mask's bit.
        mask = StencilMaterial::Add(baseMaterial, bit | (bit - 1), engine::StencilOp::Replace,
                                    engine::CompareFunction::Equal, show, bit - 1, bit | (bit - 1));
        unmask = StencilMaterial::Add(baseMaterial, bit - 1, engine::StencilOp::Replace, engine::CompareFunction::Equal,
                                      engine::ColorWriteMask::None, bit - 1, bit | (bit - 1));
    }
    // The old pair is released only after the new one is added, so a copy shared by both does not
    // drop to zero uses in between.
    ReleaseMaterials();
    m_maskMaterial = mask;
    m_unmaskMaterial = unmask;
    if (Graphic* own = graphic()) {
        own->canvasRenderer().SetPopMaterial(unmask);
    }
    return mask;
}

void Mask::OnEnable()
{
    UIBehaviour::OnEnable();
    if (auto* own = dynamic_cast<MaskableGraphic*>(graphic())) {
        own->SetIsMaskingGraphic(true);
    }
    if (Graphic* own = graphic()) {
        own->SetMaterialDirty();
    }
    MaskUtilities::NotifyStencilStateChanged(*this);
}

void Mask::OnDisable()
{
    UIBehaviour::OnDisable();
    if (auto* own = dynamic_cast<MaskableGraphic*>(graphic())) {
        own->SetIsMaskingGraphic(false);
    }
    if (Graphic* own = graphic()) {
        own->SetMaterialDirty();
        // The renderer lets go of the pop material before ReleaseMaterials gives up this mask's
        // use of it.
        own->canvasRenderer().SetPopMaterial(nullptr);
    }
    ReleaseMaterials();
    MaskUtilities::NotifyStencilStateChanged(*this);
}

} // namespace ui
