#pragma once
// The base of the controls that take input. It follows whether the pointer is over it and pressing it
// and whether it is the event system's selected object, and shows its state (normal, highlighted,
// pressed, selected, disabled) by its transition: a colour tint of its target graphic (a cross-fade on
// unscaled time), a sprite swap of its target image, or a trigger of the animator on its object.
// Subclasses that override a pointer handler call the base version.

#include "platform/engine/Ref.h"
#include "platform/ui/AnimationTriggers.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/SpriteState.h"
#include "platform/ui/UIBehaviour.h"

namespace engine {
class Animator;
class TypeRegistry;
} // namespace engine

namespace ui {

class Graphic;
class Image;

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler
{
public:
    enum class Transition
    {
        None,
        ColorTint,
        SpriteSwap,
        Animation
    };
    enum class SelectionState
    {
        Normal,
        Highlighted,
        Pressed,
        Selected,
        Disabled
    };

    // The control's own switch; see IsInteractable for the whole answer.
    bool interactable() const noexcept { return m_interactable; }
    void SetInteractable(bool value);
    // Interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;
    // The graphic that shows the control's state.
    Graphic* targetGraphic() const noexcept { return m_targetGraphic.get(); }
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic as an image (what a sprite swap changes); null otherwise.
    Image* image() const;
    // The animator on the control's object (what an animation transition triggers); null when none.
    engine::Animator* animator() const;

    Transition transition() const noexcept { return m_transition; }
    void SetTransition(Transition value);
    const ColorBlock& colors() const noexcept { return m_colors; }
    void SetColors(const ColorBlock& value);
    const SpriteState& spriteState() const noexcept { return m_spriteState; }
    void SetSpriteState(const SpriteState& value);
    const AnimationTriggers& animationTriggers() const noexcept { return m_animationTriggers; }
    void SetAnimationTriggers(const AnimationTriggers& value);

    // The left button or a finger is pressing the control / the pointer is over it.
    bool isPointerDown() const noexcept { return m_pointerDown; }
    bool isPointerInside() const noexcept { return m_pointerInside; }
    // The state the control shows now: disabled when not interactable, else pressed, selected,
    // highlighted (the pointer over it) or normal, in that order.
    SelectionState currentSelectionState() const;
    // Makes the control the event system's selected object.
    void Select();
    // Told by the event system when the control becomes, or stops being, its selected object.
    virtual void OnSelect();
    virtual void OnDeselect();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    Selectable() = default;

    void OnEnable() override;
    void OnDisable() override;
    // Shows state through the transition, at once or fading.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState(bool instant = false);

private:
    bool HasSelection() const;

    bool m_interactable = true;
    engine::Ref<Graphic> m_targetGraphic;
    Transition m_transition = Transition::ColorTint;
    ColorBlock m_colors;
    SpriteState m_spriteState;
    AnimationTriggers m_animationTriggers;
    bool m_pointerDown = false;
    bool m_pointerInside = false;
};

} // namespace ui
