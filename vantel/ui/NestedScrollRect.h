#pragma once
// A scroll view inside another: a gesture that starts along an axis this view cannot scroll goes, as a
// whole (begin, every drag step, end), to the nearest drag handlers above the view's object, so the outer
// view scrolls instead. A gesture that starts along an axis it can scroll, or diagonally (equal movement
// on both), stays with this view. The handlers above are looked up once, on the first event that needs
// them.

#include "platform/engine/Ref.h"
#include "platform/ui/ScrollRect.h"

namespace engine {
class Component;
class TypeRegistry;
} // namespace engine

namespace QX::Vantel::UI {

class NestedScrollRect : public ui::ScrollRect
{
public:
    NestedScrollRect() = default;

    // Off: every event goes to the plain scroll view handling.
    virtual bool IsNestedScroll() const { return m_isNestedScroll; }
    void SetIsNestedScroll(bool value) noexcept { m_isNestedScroll = value; }
    // Whether the current gesture goes to the parent.
    bool routeToParent() const noexcept { return m_routeToParent; }

    // The nearest handlers of each kind above this object; null when there is none (or no parent).
    ui::IInitializePotentialDragHandler* ParentInitializePotentialDragHandler();
    ui::IDragHandler* ParentDragHandler();
    ui::IBeginDragHandler* ParentBeginDragHandler();
    ui::IEndDragHandler* ParentEndDragHandler();

    void OnInitializePotentialDrag(ui::PointerEventData& eventData) override;
    void OnBeginDrag(ui::PointerEventData& eventData) override;
    void OnDrag(ui::PointerEventData& eventData) override;
    void OnEndDrag(ui::PointerEventData& eventData) override;

    static void RegisterType(engine::TypeRegistry& registry);

private:
    void FindParentHandlers();
    template <class H> H* Handler(const engine::Ref<engine::Component>& component);

    bool m_isNestedScroll = true;
    bool m_routeToParent = false;
    bool m_parentHandlersFound = false;
    engine::Ref<engine::Component> m_parentInitializePotentialDrag;
    engine::Ref<engine::Component> m_parentDrag;
    engine::Ref<engine::Component> m_parentBeginDrag;
    engine::Ref<engine::Component> m_parentEndDrag;
};

} // namespace QX::Vantel::UI
