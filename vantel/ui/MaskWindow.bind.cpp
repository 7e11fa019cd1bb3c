/*
 * Registers the guide's mask window as a UI::Window with no fields of its own.
 */
#include "vantel/ui/MaskWindow.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::GuideSystem {

void MaskWindow::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<MaskWindow>("QX.Vantel.GuideSystem.MaskWindow", engine::TypeGroup::Framework)
        .Base<UI::Window>()
        .Factory();
}

} // namespace QX::Vantel::GuideSystem
