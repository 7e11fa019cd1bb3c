/*
 * Decides at the start of a drag whether this view or a handler above it gets the gesture.
 * OnBeginDrag sets m_routeToParent, OnDrag and OnEndDrag follow it, and OnEndDrag clears it. The
 * parent handler getters go through Handler, which fills the cached references on first use. With
 * IsNestedScroll off, events go straight to ScrollRect.
 */
#include "vantel/ui/NestedScrollRect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/PointerEventData.h"

#include <cmath>

namespace QX::Vantel::UI {

namespace {

// The first component of the nearest object from `start` up that handles H; empty when there is none.
template <class H> engine::Ref<engine::Component> NearestHandler(engine::Transform* start)
{
    engine::GameObject* go = start ? ui::ExecuteEvents::GetEventHandler<H>(start->gameObject()) : nullptr;
    if (go == nullptr) {
        return {};
    }
    // The reference returned is to the component, not to its H interface, so Handler has to cast
    // it back.
    for (engine::Component* component : go->components()) {
        if (dynamic_cast<H*>(component) != nullptr) {
            return engine::Ref<engine::Component>(component);
        }
    }
    return {};
}

} // namespace

void NestedScrollRect::FindParentHandlers()
{
    if (m_parentHandlersFound) {
        return;
    }
    // Set before the search, so a missing parent is remembered too; moving the object to another
    // parent later does not repeat the lookup.
    m_parentHandlersFound = true;
    // The search starts at the parent because this object handles the same events and would
    // otherwise find itself.
    engine::Transform* parent = transform() ? transform()->parent() : nullptr;
    if (parent == nullptr) {
        return;
    }
    m_parentInitializePotentialDrag = NearestHandler<ui::IInitializePotentialDragHandler>(parent);
    m_parentDrag = NearestHandler<ui::IDragHandler>(parent);
    m_parentBeginDrag = NearestHandler<ui::IBeginDragHandler>(parent);
    m_parentEndDrag = NearestHandler<ui::IEndDragHandler>(parent);
}

template <class H> H* NestedScrollRect::Handler(const engine::Ref<engine::Component>& component)
{
    // This call must come first: component refers to one of the cached members, which is empty
    // until the lookup has filled it.
    FindParentHandlers();
    return dynamic_cast<H*>(component.get());
}

ui::IInitializePotentialDragHandler* NestedScrollRect::ParentInitializePotentialDragHandler()
{
    return Handler<ui::IInitializePotentialDragHandler>(m_parentInitializePotentialDrag);
}

ui::IDragHandler* NestedScrollRect::ParentDragHandler()
{
    return Handler<ui::IDragHandler>(m_parentDrag);
}

ui::IBeginDragHandler* NestedScrollRect::ParentBeginDragHandler()
{
    return Handler<ui::IBeginDragHandler>(m_parentBeginDrag);
}

ui::IEndDragHandler* NestedScrollRect::ParentEndDragHandler()
{
    return Handler<ui::IEndDragHandler>(m_parentEndDrag);
}

void NestedScrollRect::OnInitializePotentialDrag(ui::PointerEventData& eventData)
{
    if (IsNestedScroll()) {
        // The drag axis is not known yet, so both the parent and this view prepare for the
        // gesture.
        if (ui::IInitializePotentialDragHandler* parent = ParentInitializePotentialDragHandler()) {
            parent->OnInitializePotentialDrag(eventData);
        }
    }
    ui::ScrollRect::OnInitializePotentialDrag(eventData);
}

void NestedScrollRect::OnBeginDrag(ui::PointerEventData& eventData)
{
    if (!IsNestedScroll()) {
        ui::ScrollRect::OnBeginDrag(eventData);
        return;
    }
    const float dx = std::fabs(eventData.delta.x);
    const float dy = std::fabs(eventData.delta.y);
    // For a view that scrolls only vertically, a delta of (8, 3) goes to the parent, while (3, 8)
    // and (5, 5) stay here. The route is set even when no parent handler exists, and the gesture
    // is then dropped.
    if ((!horizontal() && dx > dy) || (!vertical() && dx < dy)) {
        m_routeToParent = true;
        if (ui::IBeginDragHandler* parent = ParentBeginDragHandler()) {
            parent->OnBeginDrag(eventData);
        }
    } else {
        m_routeToParent = false;
        ui::ScrollRect::OnBeginDrag(eventData);
    }
}

void NestedScrollRect::OnDrag(ui::PointerEventData& eventData)
{
    if (!IsNestedScroll()) {
        ui::ScrollRect::OnDrag(eventData);
    } else if (m_routeToParent) {
        if (ui::IDragHandler* parent = ParentDragHandler()) {
            parent->OnDrag(eventData);
        }
    } else {
        ui::ScrollRect::OnDrag(eventData);
    }
}

void NestedScrollRect::OnEndDrag(ui::PointerEventData& eventData)
{
    if (!IsNestedScroll()) {
        ui::ScrollRect::OnEndDrag(eventData);
        return;
    }
    if (m_routeToParent) {
        if (ui::IEndDragHandler* parent = ParentEndDragHandler()) {
            parent->OnEndDrag(eventData);
        }
    } else {
        ui::ScrollRect::OnEndDrag(eventData);
    }
    m_routeToParent = false;
}

} // namespace QX::Vantel::UI
