/*
 * Shows the screen's DPI and resolution, read again on each pass, and switches full screen on or
 * off with a button.
 */
#include "vantel/ui/Development/DebuggerScreen.h"

#include "platform/base/NumberFormat.h"
#include "platform/engine/Screen.h"
#include "platform/ui/imgui/ImmediateGui.h"

namespace QX::Vantel::Development {

void DebuggerScreen::OnDraw()
{
    using engine::Screen;
    using ui::ImmediateGui;
    ImmediateGui::Label("Screen Information");
    ImmediateGui::Label("DPI：" + base::ToString(Screen::dpi()));
    ImmediateGui::Label("分辨率：" + base::ToString(Screen::width()) + " x " + base::ToString(Screen::height()));
    if (ImmediateGui::Button("全屏")) {
        // Passes the current size back, so that only the mode is meant to change.
        Screen::SetResolution(Screen::width(), Screen::height());
        Screen::SetFullScreen(!Screen::fullScreen());
    }
}

} // namespace QX::Vantel::Development
