/*
 * Describes ToggleGroup to the type registry; the member list is not a field, since toggles
 * register themselves at run time.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void ToggleGroup::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<ToggleGroup>("ui.ToggleGroup", engine::TypeGroup::EngineCore)
        .Base<UIBehaviour>()
        .Factory()
        .Field("allowSwitchOff", &ToggleGroup::m_allowSwitchOff);
}

} // namespace ui
