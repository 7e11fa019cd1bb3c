/*
 * Registers the raycaster type with its base, a factory and one field, the flag that decides
 * whether reversed graphics are skipped.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void GraphicRaycaster::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<GraphicRaycaster>("ui.GraphicRaycaster", engine::TypeGroup::EngineCore)
        .Base<UIBehaviour>()
        .Factory()
        .Field("ignoreReversedGraphics", &GraphicRaycaster::m_ignoreReversedGraphics);
}

} // namespace ui
