#pragma once
// A stencil mask: the graphic on its object draws into the stencil (and shows only with showMaskGraphic),
// and every maskable graphic below it then shows only inside what it drew. At mask depth d (masks above
// it, counted from 0) it writes bit 2^d where the d outer masks passed and its pop material clears it
// again after its children. As a raycast filter it lets through only points inside its own rectangle, so
// nothing below it can be touched outside the mask. At most 8 masks nest.

#include "platform/engine/Ref.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/IMaterialModifier.h"
#include "platform/ui/UIBehaviour.h"

namespace engine {
class Material;
class TypeRegistry;
} // namespace engine

namespace ui {

class Graphic;

class Mask : public UIBehaviour, public ICanvasRaycastFilter, public IMaterialModifier
{
public:
    Mask() = default;

    bool showMaskGraphic() const noexcept { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool value);
    // The graphic on the same object; null when there is none.
    Graphic* graphic() const;
    // Enabled, active and with an active graphic.
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Object* eventCamera) const override;
    engine::Material* GetModifiedMaterial(engine::Material* baseMaterial) override;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReleaseMaterials();

    bool m_showMaskGraphic = true;
    engine::Ref<engine::Material> m_maskMaterial;
    engine::Ref<engine::Material> m_unmaskMaterial;
};

} // namespace ui
