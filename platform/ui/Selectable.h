#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/UIBehaviour.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

class Graphic;

// The base of the controls that take input. It follows whether the pointer is over it and pressing it;
// subclasses that override a pointer handler call the base version.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler
{
public:
    // The control's own switch; see IsInteractable for the whole answer.
    bool interactable() const noexcept { return m_interactable; }
    void SetInteractable(bool value);
    // Interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;
    // The graphic that shows the control's state.
    Graphic* targetGraphic() const noexcept { return m_targetGraphic.get(); }
    void SetTargetGraphic(Graphic* graphic);

    // The left button or a finger is pressing the control / the pointer is over it.
    bool isPointerDown() const noexcept { return m_pointerDown; }
    bool isPointerInside() const noexcept { return m_pointerInside; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    Selectable() = default;

    void OnDisable() override;

private:
    bool m_interactable = true;
    engine::Ref<Graphic> m_targetGraphic;
    bool m_pointerDown = false;
    bool m_pointerInside = false;
};

} // namespace ui
