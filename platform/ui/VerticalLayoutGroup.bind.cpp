/*
 * Describes VerticalLayoutGroup to the type registry with a base and a factory, adding no fields
 * of its own.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void VerticalLayoutGroup::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<VerticalLayoutGroup>("ui.VerticalLayoutGroup", engine::TypeGroup::EngineCore)
        .Base<HorizontalOrVerticalLayoutGroup>()
        .Factory();
}

} // namespace ui
