/*
 * Registers NestedScrollRect as a creatable ScrollRect with one field of its own, IsNestedScroll;
 * the gesture route and the handler cache are not listed.
 */
#include "vantel/ui/NestedScrollRect.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void NestedScrollRect::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<NestedScrollRect>("QX.Vantel.UI.NestedScrollRect", engine::TypeGroup::Framework)
        .Base<ui::ScrollRect>()
        .Factory()
        .Field("IsNestedScroll", &NestedScrollRect::m_isNestedScroll);
}

} // namespace QX::Vantel::UI
