#pragma once
// A graphic that stencil masks above it can cut: with `maskable` on and d enabled masks above it (up to
// its drawing batch's canvas), it draws with a copy of its material that passes only where all d masks
// drew (stencil reference and read mask 2^d - 1, comparison equal, stencil kept). A graphic that is
// itself a mask's graphic leaves its material to the mask.

#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IMaskable.h"
#include "platform/ui/IMaterialModifier.h"

#include <cstdint>

namespace engine {
class Material;
class TypeRegistry;
} // namespace engine

namespace ui {

class MaskableGraphic : public Graphic, public IMaskable, public IMaterialModifier
{
public:
    bool maskable() const noexcept { return m_maskable; }
    void SetMaskable(bool value);
    // Set by a Mask on the same object while it is enabled.
    bool isMaskingGraphic() const noexcept { return m_isMaskingGraphic; }
    void SetIsMaskingGraphic(bool value);
    // The number of masks the graphic sits in, as of the last material rebuild.
    int32_t stencilValue() const noexcept { return m_stencilValue; }

    engine::Material* GetModifiedMaterial(engine::Material* baseMaterial) override;
    // Recomputes the stencil at the next material rebuild.
    void RecalculateMasking() override;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    MaskableGraphic() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    // The stencil copy in use (released when replaced or on disable). Subclasses that pick their own
    // stencil material hand each result of StencilMaterial::Add here; the previous one is released.
    engine::Material* maskMaterial() const noexcept { return m_maskMaterial.get(); }
    void SetMaskMaterial(engine::Material* material);
    // Refreshes stencilValue when the masks changed since the last call.
    void UpdateStencilValue();

private:
    bool m_maskable = true;
    bool m_isMaskingGraphic = false;
    bool m_shouldRecalculateStencil = true;
    int32_t m_stencilValue = 0;
    engine::Ref<engine::Material> m_maskMaterial;
};

} // namespace ui
