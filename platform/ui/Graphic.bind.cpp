/*
 * Registers the graphic as "ui.Graphic" with its colour, raycast flag and material as fields, and
 * without a factory, as its constructor is protected.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void Graphic::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<Graphic>("ui.Graphic", engine::TypeGroup::EngineCore)
        .Base<UIBehaviour>()
        .Field("color", &Graphic::m_color)
        .Field("raycastTarget", &Graphic::m_raycastTarget)
        .Field("material", &Graphic::m_material);
}

} // namespace ui
