#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"

namespace ui {

void Toggle::SetIsOn(bool value)
{
    if (m_isOn == value) {
        return;
    }
    m_isOn = value;
    m_onValueChanged.Invoke(value);
}

void Toggle::SetGraphic(Graphic* graphic)
{
    m_graphic = graphic;
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) {
        return;
    }
    SetIsOn(!m_isOn);
}

} // namespace ui
