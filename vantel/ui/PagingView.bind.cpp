/*
 * Registers PagingView as a creatable UIBehaviour and lists its settings under their member names:
 * the strip and its pages, the axes, the movement values, the viewport and the change event.
 * Running state, such as the speed, the drag flag and the current page index, is not listed.
 */
#include "vantel/ui/PagingView.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

namespace QX::Vantel::UI {

void PagingView::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<PagingView>("QX.Vantel.UI.PagingView", engine::TypeGroup::Framework)
        .Base<ui::UIBehaviour>()
        .Factory()
        .Field("m_Content", &PagingView::m_Content)
        .Field("m_Contents", &PagingView::m_Contents)
        .Field("m_Horizontal", &PagingView::m_Horizontal)
        .Field("m_Vertical", &PagingView::m_Vertical)
        .Field("m_Elasticity", &PagingView::m_Elasticity)
        .Field("m_Inertia", &PagingView::m_Inertia)
        .Field("m_DecelerationRate", &PagingView::m_DecelerationRate)
        .Field("m_ScrollSensitivity", &PagingView::m_ScrollSensitivity)
        .Field("m_Viewport", &PagingView::m_Viewport)
        .Field("m_OnValueChanged", &PagingView::m_OnValueChanged);
}

} // namespace QX::Vantel::UI
