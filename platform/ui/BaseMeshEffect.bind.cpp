/*
 * Registers the base effect without a factory or fields; its constructor is protected.
 */
#include "platform/ui/BaseMeshEffect.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void BaseMeshEffect::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<BaseMeshEffect>("ui.BaseMeshEffect", engine::TypeGroup::EngineCore).Base<UIBehaviour>();
}

} // namespace ui
