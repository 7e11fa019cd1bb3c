/*
 * Describes InputField to the type registry as a Selectable with a factory, binding its text and
 * events by member pointer, not through SetText.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/TypeRegistry.h"

namespace ui {

void InputField::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<InputField>("ui.InputField", engine::TypeGroup::EngineCore)
        .Base<Selectable>()
        .Factory()
        .Field("text", &InputField::m_text)
        .Field("onValueChanged", &InputField::m_onValueChanged)
        .Field("onEndEdit", &InputField::m_onEndEdit);
}

} // namespace ui
