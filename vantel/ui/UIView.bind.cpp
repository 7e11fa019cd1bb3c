/*
 * Registers UIView with the engine's type registry as a framework type that a factory can create.
 */
#include "vantel/ui/UIView.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void UIView::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<UIView>("QX.Vantel.UI.UIView", engine::TypeGroup::Framework).Base<ui::UIBehaviour>().Factory();
}

} // namespace QX::Vantel::UI
