/*
 * Attaches and detaches child views by reparenting their rectangle transforms; the transform
 * hierarchy is the only record of which children belong here.
 */
#include "vantel/ui/WindowView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace QX::Vantel::UI {

void WindowView::AddView(IUIView* view, bool worldPositionStays)
{
    ui::RectTransform* child = view != nullptr ? view->RectTransform() : nullptr;
    engine::Transform* own = Transform();
    // A child already here leaves before the layer is set, so it keeps a layer it was given since.
    if (child == nullptr || own == nullptr || child->parent() == own) {
        return;
    }
    child->gameObject()->SetLayer(gameObject()->layer());
    child->SetParent(own, worldPositionStays);
}

void WindowView::AddView(IUIView* view, UILayout layout)
{
    ui::RectTransform* child = view != nullptr ? view->RectTransform() : nullptr;
    if (child == nullptr) {
        return;
    }
    AddView(view, false);
    // Runs after the parenting, so layout positions the child relative to its new parent.
    if (layout) {
        layout(child);
    }
}

void WindowView::RemoveView(IUIView* view, bool worldPositionStays)
{
    ui::RectTransform* child = view != nullptr ? view->RectTransform() : nullptr;
    engine::Transform* own = Transform();
    // A view since moved under another parent stays there.
    if (child != nullptr && own != nullptr && child->parent() == own) {
        child->SetParent(nullptr, worldPositionStays);
    }
}

} // namespace QX::Vantel::UI
