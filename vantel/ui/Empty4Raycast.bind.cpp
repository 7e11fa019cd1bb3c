/*
 * Enters the graphic in the type registry's engine core group, with MaskableGraphic as its base.
 */
#include "vantel/ui/Empty4Raycast.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void Empty4Raycast::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<Empty4Raycast>("ui.Empty4Raycast", engine::TypeGroup::EngineCore).Base<MaskableGraphic>().Factory();
}

} // namespace ui
