/*
 * Registers the event trigger as "ui.EventTrigger" with its base and a factory, naming no fields.
 */
#include "platform/ui/EventTrigger.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void EventTrigger::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<EventTrigger>("ui.EventTrigger", engine::TypeGroup::EngineCore)
        .Base<engine::MonoBehaviour>()
        .Factory();
}

} // namespace ui
