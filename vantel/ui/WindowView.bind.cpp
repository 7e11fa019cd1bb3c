/*
 * Enters WindowView in the type registry as a framework type based on UIView, with a factory.
 */
#include "vantel/ui/WindowView.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void WindowView::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<WindowView>("QX.Vantel.UI.WindowView", engine::TypeGroup::Framework).Base<UIView>().Factory();
}

} // namespace QX::Vantel::UI
