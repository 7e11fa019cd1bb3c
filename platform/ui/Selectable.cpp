/*
 * Turns pointer, selection and property changes into one of five states and shows it through the
 * chosen transition. Handlers and setters change a flag or field, then call
 * EvaluateAndTransitionToSelectionState, which works the state out afresh and passes it to the
 * virtual DoStateTransition. The shown state is not stored, so the flag must change before that
 * call. Changes to the appearance settings apply at once, while pointer and selection changes use
 * the fade duration.
 */
#include "platform/ui/Selectable.h"

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace ui {

void Selectable::SetInteractable(bool value)
{
    if (m_interactable == value) {
        return;
    }
    m_interactable = value;
    if (!value) {
        // Drops a press in progress, so that turning the control back on before the button is
        // released does not show it as pressed.
        m_pointerDown = false;
        EventSystem* system = EventSystem::current();
        // Clears the selection only when this control holds it; otherwise disabling one control
        // would deselect another.
        if (system != nullptr && HasSelection()) {
            system->SetSelectedGameObject(nullptr);
        }
    }
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const
{
    return m_interactable && CanvasGroup::GroupsAllowInteraction(transform());
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    m_targetGraphic = graphic;
    EvaluateAndTransitionToSelectionState(true);
}

Image* Selectable::image() const
{
    return dynamic_cast<Image*>(m_targetGraphic.get());
}

engine::Animator* Selectable::animator() const
{
    engine::GameObject* go = gameObject();
    return go ? go->GetComponent<engine::Animator>() : nullptr;
}

void Selectable::SetTransition(Transition value)
{
    m_transition = value;
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::SetColors(const ColorBlock& value)
{
    m_colors = value;
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::SetSpriteState(const SpriteState& value)
{
    m_spriteState = value;
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::SetAnimationTriggers(const AnimationTriggers& value)
{
    m_animationTriggers = value;
    EvaluateAndTransitionToSelectionState(true);
}

bool Selectable::HasSelection() const
{
    const EventSystem* system = EventSystem::current();
    // Without the test for a null object, a control with no object would match an event system
    // with nothing selected.
    return system != nullptr && gameObject() != nullptr && system->currentSelectedGameObject() == gameObject();
}

Selectable::SelectionState Selectable::currentSelectionState() const
{
    // The first match wins. After a left click with the pointer still over the control, the press
    // flag is gone but the selection made on the press remains, so it shows Selected, not
    // Highlighted.
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (m_pointerDown) {
        return SelectionState::Pressed;
    }
    if (HasSelection()) {
        return SelectionState::Selected;
    }
    return m_pointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Select()
{
    EventSystem* system = EventSystem::current();
    if (system != nullptr && IsActive()) {
        system->SetSelectedGameObject(gameObject());
    }
}

void Selectable::OnSelect()
{
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect()
{
    EvaluateAndTransitionToSelectionState();
}

void Selectable::EvaluateAndTransitionToSelectionState(bool instant)
{
    // While inactive, the flags still change but nothing is shown; OnEnable evaluates again to
    // catch up.
    if (!IsActive()) {
        return;
    }
    DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    switch (m_transition) {
    case Transition::None:
        break;
    case Transition::ColorTint: {
        Graphic* graphic = targetGraphic();
        if (graphic == nullptr) {
            break;
        }
        // Indexed by the numeric value of SelectionState, so the order must match the enum:
        // Pressed is 2 and picks pressedColor. The sprite and trigger arrays below depend on the
        // same order.
        const engine::Color tints[5] = {m_colors.normalColor, m_colors.highlightedColor, m_colors.pressedColor,
                                        m_colors.selectedColor, m_colors.disabledColor};
        const engine::Color target = tints[static_cast<int>(state)] * m_colors.colorMultiplier;
        graphic->CrossFadeColor(target, instant ? 0.0f : m_colors.fadeDuration, true, true);
        break;
    }
    case Transition::SpriteSwap: {
        Image* target = image();
        if (target == nullptr) {
            break;
        }
        // Normal has no sprite of its own; its null removes the override, as OnDisable does.
        engine::Sprite* sprites[5] = {nullptr, m_spriteState.highlightedSprite.get(), m_spriteState.pressedSprite.get(),
                                      m_spriteState.selectedSprite.get(), m_spriteState.disabledSprite.get()};
        target->SetOverrideSprite(sprites[static_cast<int>(state)]);
        break;
    }
    case Transition::Animation: {
        engine::Animator* animation = animator();
        if (animation == nullptr || !animation->isActiveAndEnabled() || !animation->isInitialized()) {
            break;
        }
        const std::string* triggers[5] = {&m_animationTriggers.normalTrigger, &m_animationTriggers.highlightedTrigger,
                                          &m_animationTriggers.pressedTrigger, &m_animationTriggers.selectedTrigger,
                                          &m_animationTriggers.disabledTrigger};
        const std::string& chosen = *triggers[static_cast<int>(state)];
        // A state without a trigger name leaves the animator as it is, including triggers set
        // earlier.
        if (chosen.empty()) {
            break;
        }
        // Resets the triggers of all states first, so one left over from an earlier state cannot
        // fire beside the new one. The chosen trigger is among them, so it must be set after this
        // loop.
        for (const std::string* trigger : triggers) {
            if (!trigger->empty()) {
                animation->ResetTrigger(*trigger);
            }
        }
        animation->SetTrigger(chosen);
        break;
    }
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    if (IsInteractable()) {
        Select();
    }
    // Recorded even when the control is not interactable; the state stays Disabled then, because
    // that check comes before the press.
    m_pointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    // Releasing another button while the left one is held does not end the press.
    if (eventData.button == PointerEventData::InputButton::Left) {
        m_pointerDown = false;
        EvaluateAndTransitionToSelectionState();
    }
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    m_pointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    // The press flag is kept, so a control held down while the pointer slides off stays Pressed
    // until the release.
    m_pointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnEnable()
{
    UIBehaviour::OnEnable();
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::OnDisable()
{
    UIBehaviour::OnDisable();
    // Cleared so that the control does not come back pressed or highlighted when enabled again.
    m_pointerDown = false;
    m_pointerInside = false;
    // Nothing of a state shown before stays behind: the tint, the swapped sprite, the triggers.
    if (m_transition == Transition::ColorTint && targetGraphic() != nullptr) {
        targetGraphic()->CrossFadeColor(engine::Color::white(), 0.0f, true, true);
    } else if (m_transition == Transition::SpriteSwap && image() != nullptr) {
        image()->SetOverrideSprite(nullptr);
    }
}

} // namespace ui
