/*
 * Registers the dropdown with its base, a factory, its caption reference, chosen position and
 * change event; the option texts are not registered.
 */
#include "platform/ui/Dropdown.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Text.h"

namespace ui {

void Dropdown::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<Dropdown>("ui.Dropdown", engine::TypeGroup::EngineCore)
        .Base<Selectable>()
        .Factory()
        .Field("captionText", &Dropdown::captionText)
        .Field("value", &Dropdown::m_value)
        .Field("onValueChanged", &Dropdown::m_onValueChanged);
}

} // namespace ui
