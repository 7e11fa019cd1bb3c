/*
 * Keeps a toggle's state, its check mark's alpha and its group membership in step. Clicks and both
 * SetIsOn forms meet in Set, which stores the value, lets an active group react, starts the fade
 * and raises the event last. Membership follows activity: OnDisable leaves the group but keeps
 * m_group, and OnEnable uses it to join again.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ToggleGroup.h"

namespace ui {

namespace {

constexpr float kFadeSeconds = 0.1f;

} // namespace

void Toggle::SetGraphic(Graphic* graphic)
{
    m_graphic = graphic;
    PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group)
{
    SetToggleGroup(group, true);
    PlayEffect(true);
}

void Toggle::SetToggleGroup(ToggleGroup* group, bool setMember)
{
    // OnEnable passes the group already held, so there the toggle is taken out and registered
    // again at the end of the order.
    if (ToggleGroup* old = m_group.get()) {
        old->UnregisterToggle(*this);
    }
    if (setMember) {
        m_group = group;
    }
    if (group != nullptr && IsActive()) {
        group->RegisterToggle(*this);
        if (m_isOn) {
            group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::Set(bool value, bool sendCallback)
{
    if (m_isOn == value) {
        return;
    }
    const bool before = m_isOn;
    // Stored before the group is asked, because AnyTogglesOn reads it: when the only member on
    // goes off, none is found on, the value returns to true and, being equal to before, raises no
    // event.
    m_isOn = value;
    ToggleGroup* group = m_group.get();
    if (group != nullptr && group->isActiveAndEnabled() && IsActive()) {
        // The last member on stays on unless the group allows switching off.
        if (m_isOn || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            m_isOn = true;
            // When B turns on while A is on, A's own Set finds B on and so stays off; A's event
            // comes before B's.
            group->NotifyToggleOn(*this, sendCallback);
        }
    }
    PlayEffect(m_toggleTransition == ToggleTransition::None);
    if (sendCallback && m_isOn != before) {
        m_onValueChanged.Invoke(m_isOn);
    }
}

void Toggle::PlayEffect(bool instant)
{
    if (Graphic* check = m_graphic.get()) {
        check->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, instant ? 0.0f : kFadeSeconds, true);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) {
        return;
    }
    SetIsOn(!m_isOn);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    SetToggleGroup(m_group.get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable()
{
    if (ToggleGroup* group = m_group.get()) {
        group->UnregisterToggle(*this);
    }
    Selectable::OnDisable();
}

void Toggle::Start()
{
    PlayEffect(true);
}

} // namespace ui
