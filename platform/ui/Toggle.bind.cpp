/*
 * Describes Toggle to the type registry: its base, a factory and five named fields.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace ui {

void Toggle::RegisterType(engine::TypeRegistry& registry)
{
    // The fields point straight at the members, so the binding itself carries none of the group,
    // fade or event steps of the setters.
    registry.Type<Toggle>("ui.Toggle", engine::TypeGroup::EngineCore)
        .Base<Selectable>()
        .Factory()
        .Field("isOn", &Toggle::m_isOn)
        .Field("graphic", &Toggle::m_graphic)
        .Field("toggleTransition", &Toggle::m_toggleTransition)
        .Field("group", &Toggle::m_group)
        .Field("onValueChanged", &Toggle::m_onValueChanged);
}

} // namespace ui
