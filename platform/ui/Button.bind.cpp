/*
 * Registers the button as a creatable selectable whose click event is its one added field.
 */
#include "platform/ui/Button.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void Button::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<Button>("ui.Button", engine::TypeGroup::EngineCore)
        .Base<Selectable>()
        .Factory()
        .Field("onClick", &Button::m_onClick);
}

} // namespace ui
