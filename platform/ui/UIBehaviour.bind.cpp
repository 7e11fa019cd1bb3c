/*
 * Describes UIBehaviour to the type registry without a factory, as its constructor is protected
 * and it serves as a base.
 */
#include "platform/ui/UIBehaviour.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void UIBehaviour::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<UIBehaviour>("ui.UIBehaviour", engine::TypeGroup::EngineCore).Base<engine::MonoBehaviour>();
}

} // namespace ui
