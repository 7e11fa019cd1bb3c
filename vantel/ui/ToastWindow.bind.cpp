/*
 * Registers ToastWindow as a Window that the registry can create, and exposes its two label
 * references as fields under their member names.
 */
#include "vantel/ui/ToastWindow.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void ToastWindow::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<ToastWindow>("QX.Vantel.UI.ToastWindow", engine::TypeGroup::Framework)
        .Base<Window>()
        .Factory()
        .Field("m_MessageText", &ToastWindow::m_MessageText)
        .Field("m_TitleText", &ToastWindow::m_TitleText);
}

} // namespace QX::Vantel::UI
