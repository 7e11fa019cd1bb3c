/*
 * Registers the mask under ui.Mask with its base type, a factory and the showMaskGraphic field.
 */
#include "platform/ui/Mask.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void Mask::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<Mask>("ui.Mask", engine::TypeGroup::EngineCore)
        .Base<UIBehaviour>()
        .Factory()
        .Field("showMaskGraphic", &Mask::m_showMaskGraphic);
}

} // namespace ui
