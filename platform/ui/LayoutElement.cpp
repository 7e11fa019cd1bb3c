/*
 * Requests a layout rebuild when an active element is enabled, changed or given another parent.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void LayoutElement::SetDirty()
{
    if (IsActive()) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

void LayoutElement::OnEnable()
{
    UIBehaviour::OnEnable();
    SetDirty();
}

void LayoutElement::OnDisable()
{
    UIBehaviour::OnDisable();
    // Marks directly, so the request does not depend on IsActive while disabling.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutElement::OnTransformParentChanged()
{
    SetDirty();
}

} // namespace ui
