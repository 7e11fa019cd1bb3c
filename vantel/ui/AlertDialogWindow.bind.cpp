/*
 * Describes the dialog window to the engine's type registry: its name, base, factory, fields and
 * callable messages.
 */
#include "vantel/ui/AlertDialogWindow.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

// The keys are plain strings that the compiler does not tie to the members. Renaming a member
// leaves its key as it is, while changing a key cuts off whatever still uses the old one.
// CanceledOnTouchOutside already differs from its member's name.
void AlertDialogWindow::RegisterType(engine::TypeRegistry& registry)
{
    // A template's own buttons answer through the messages "Button_OnClick" (with the answer) and "Cancel".
    registry.Type<AlertDialogWindow>("QX.Vantel.UI.AlertDialogWindow", engine::TypeGroup::Framework)
        .Base<Window>()
        .Factory()
        .Field("Title", &AlertDialogWindow::Title)
        .Field("Message", &AlertDialogWindow::Message)
        .Field("ConfirmButton", &AlertDialogWindow::ConfirmButton)
        .Field("NeutralButton", &AlertDialogWindow::NeutralButton)
        .Field("CancelButton", &AlertDialogWindow::CancelButton)
        .Field("OutsideButton", &AlertDialogWindow::OutsideButton)
        .Field("CanceledOnTouchOutside", &AlertDialogWindow::m_canceledOnTouchOutside)
        .Message("Button_OnClick", &AlertDialogWindow::Button_OnClick)
        .Message("Cancel", &AlertDialogWindow::Cancel);
}

} // namespace QX::Vantel::UI
