/*
 * Registers the behaviour under MonoBehaviour without a factory; its constructor is protected.
 */
#include "platform/ui/GuiBehaviour.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void GuiBehaviour::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<GuiBehaviour>("ui.GuiBehaviour", engine::TypeGroup::EngineCore).Base<engine::MonoBehaviour>();
}

} // namespace ui
