#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"

namespace ui {

void Selectable::SetInteractable(bool value)
{
    m_interactable = value;
    if (!value) {
        m_pointerDown = false;
    }
}

bool Selectable::IsInteractable() const
{
    return m_interactable && CanvasGroup::GroupsAllowInteraction(transform());
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    m_targetGraphic = graphic;
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left) {
        m_pointerDown = true;
    }
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left) {
        m_pointerDown = false;
    }
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    m_pointerInside = true;
}

void Selectable::OnPointerExit(PointerEventData&)
{
    m_pointerInside = false;
}

void Selectable::OnDisable()
{
    UIBehaviour::OnDisable();
    m_pointerDown = false;
    m_pointerInside = false;
}

} // namespace ui
