/*
 * Registers the row group with a factory; its settings are listed in the entry of its base type.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void HorizontalLayoutGroup::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<HorizontalLayoutGroup>("ui.HorizontalLayoutGroup", engine::TypeGroup::EngineCore)
        .Base<HorizontalOrVerticalLayoutGroup>()
        .Factory();
}

} // namespace ui
