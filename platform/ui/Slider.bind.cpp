/*
 * Enters Slider in the type registry as a creatable type based on Selectable. Only its own eight
 * fields are listed; the inherited ones, such as interactable and colors, belong to the entry of
 * Selectable.
 */
#include "platform/ui/Slider.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void Slider::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<Slider>("ui.Slider", engine::TypeGroup::EngineCore)
        .Base<Selectable>()
        .Factory()
        .Field("minValue", &Slider::m_minValue)
        .Field("maxValue", &Slider::m_maxValue)
        .Field("wholeNumbers", &Slider::m_wholeNumbers)
        .Field("value", &Slider::m_value)
        .Field("direction", &Slider::m_direction)
        .Field("fillRect", &Slider::m_fillRect)
        .Field("handleRect", &Slider::m_handleRect)
        .Field("onValueChanged", &Slider::m_onValueChanged);
}

} // namespace ui
