/*
 * Registers the event system as "ui.EventSystem" with its base, a factory and the drag threshold
 * as a named field.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void EventSystem::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<EventSystem>("ui.EventSystem", engine::TypeGroup::EngineCore)
        .Base<UIBehaviour>()
        .Factory()
        .Field("pixelDragThreshold", &EventSystem::m_pixelDragThreshold);
}

} // namespace ui
