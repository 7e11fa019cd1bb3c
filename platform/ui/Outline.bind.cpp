/*
 * Registers Outline with Shadow as its base and adds no fields of its own.
 */
#include "platform/ui/Outline.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void Outline::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<Outline>("ui.Outline", engine::TypeGroup::EngineCore).Base<Shadow>().Factory();
}

} // namespace ui
