/*
 * Draws a fixed notice inside a scroll view and reads no figures; m_scroll carries the scroll
 * position between passes.
 */
#include "vantel/ui/Development/DebuggerDrawCall.h"

#include "platform/ui/imgui/ImmediateGui.h"

namespace QX::Vantel::Development {

void DebuggerDrawCall::OnDraw()
{
    using ui::ImmediateGui;
    ImmediateGui::Label("DrawCall Information");
    m_scroll = ImmediateGui::BeginScrollView(m_scroll);
    ImmediateGui::Label("DrawCall can only be displayed in Editor Mode!");
    ImmediateGui::EndScrollView();
}

} // namespace QX::Vantel::Development
