#pragma once

#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IDropHandler.h"
#include "platform/ui/IEndDragHandler.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

// Relays begin-drag, drag, end-drag and drop, each as the same kind, to what lies behind its object (see
// EventPropagatorBase), so a drag that starts on it also drags, for example, the list that holds it.
class DragEventsPropagator final : public engine::MonoBehaviour,
                                   public ui::IBeginDragHandler,
                                   public ui::IDragHandler,
                                   public ui::IEndDragHandler,
                                   public ui::IDropHandler
{
public:
    // Every receiver behind the object gets the events, not only the first.
    bool propagatorToAll() const noexcept { return _propagatorToAll; }
    void SetPropagatorToAll(bool value) noexcept { _propagatorToAll = value; }

    void OnBeginDrag(ui::PointerEventData& eventData) override;
    void OnDrag(ui::PointerEventData& eventData) override;
    void OnEndDrag(ui::PointerEventData& eventData) override;
    void OnDrop(ui::PointerEventData& eventData) override;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

private:
    bool _propagatorToAll = false;
};

} // namespace QX::Vantel::UI
