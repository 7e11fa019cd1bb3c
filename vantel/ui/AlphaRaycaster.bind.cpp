/*
 * Registers the raycaster with its default threshold, material choice, selective mode and warning
 * switch as fields; the exclusion list stays out, being scratch space that each Raycast clears.
 */
#include "vantel/ui/AlphaRaycaster.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void AlphaRaycaster::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<AlphaRaycaster>("QX.Vantel.UI.AlphaRaycaster", engine::TypeGroup::Framework)
        .Base<ui::GraphicRaycaster>()
        .Factory()
        .Field("AlphaThreshold", &AlphaRaycaster::AlphaThreshold)
        .Field("IncludeMaterialAlpha", &AlphaRaycaster::IncludeMaterialAlpha)
        .Field("SelectiveMode", &AlphaRaycaster::SelectiveMode)
        .Field("ShowTextureWarnings", &AlphaRaycaster::ShowTextureWarnings);
}

} // namespace QX::Vantel::UI
