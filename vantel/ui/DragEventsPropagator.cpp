/*
 * Passes four drag events on through one static relay, all sharing the same to-all flag. Each call
 * casts its own ray and looks up receivers for its own event kind, so nothing is remembered from
 * begin to end of a drag.
 */
#include "vantel/ui/DragEventsPropagator.h"

#include "vantel/ui/EventPropagatorBase.h"

namespace QX::Vantel::UI {

void DragEventsPropagator::OnBeginDrag(ui::PointerEventData& eventData)
{
    // The interface selects which objects count as receivers, and the method is what is called on
    // them; an object that handles drag but not begin-drag is no receiver here.
    EventPropagatorBase::Propagate<ui::IBeginDragHandler>(gameObject(), eventData, &ui::IBeginDragHandler::OnBeginDrag,
                                                          _propagatorToAll);
}

void DragEventsPropagator::OnDrag(ui::PointerEventData& eventData)
{
    EventPropagatorBase::Propagate<ui::IDragHandler>(gameObject(), eventData, &ui::IDragHandler::OnDrag,
                                                     _propagatorToAll);
}

void DragEventsPropagator::OnEndDrag(ui::PointerEventData& eventData)
{
    EventPropagatorBase::Propagate<ui::IEndDragHandler>(gameObject(), eventData, &ui::IEndDragHandler::OnEndDrag,
                                                        _propagatorToAll);
}

void DragEventsPropagator::OnDrop(ui::PointerEventData& eventData)
{
    EventPropagatorBase::Propagate<ui::IDropHandler>(gameObject(), eventData, &ui::IDropHandler::OnDrop,
                                                     _propagatorToAll);
}

} // namespace QX::Vantel::UI
