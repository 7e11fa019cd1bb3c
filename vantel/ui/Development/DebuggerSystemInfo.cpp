/*
 * Draws the device and graphics facts as one scrolling column of labels. The values are queried
 * again in every GUI pass and none is cached, so the scroll position is the one piece of state
 * that passes from one draw to the next.
 */
#include "vantel/ui/Development/DebuggerSystemInfo.h"

#include "platform/base/NumberFormat.h"
#include "platform/engine/SystemInfo.h"
#include "platform/ui/imgui/ImmediateGui.h"

namespace QX::Vantel::Development {

void DebuggerSystemInfo::OnDraw()
{
    using engine::SystemInfo;
    using ui::ImmediateGui;
    ImmediateGui::Label("System Information");
    // The call takes the old position and returns the one after this pass's input; without storing
    // it back, the list would not stay where the user scrolled it.
    m_scroll = ImmediateGui::BeginScrollView(m_scroll);
    ImmediateGui::Label("操作系统：" + SystemInfo::operatingSystem());
    ImmediateGui::Label("系统内存：" + base::ToString(SystemInfo::systemMemorySize()) + "MB");
    ImmediateGui::Label("处理器：" + SystemInfo::processorType());
    ImmediateGui::Label("处理器数量：" + base::ToString(SystemInfo::processorCount()));
    ImmediateGui::Label("显卡：" + SystemInfo::graphicsDeviceName());
    ImmediateGui::Label("显卡类型：" + SystemInfo::graphicsDeviceType());
    ImmediateGui::Label("显存：" + base::ToString(SystemInfo::graphicsMemorySize()) + "MB");
    ImmediateGui::Label("显卡标识：" + base::ToString(SystemInfo::graphicsDeviceID()));
    ImmediateGui::Label("显卡供应商：" + SystemInfo::graphicsDeviceVendor());
    ImmediateGui::Label("显卡供应商标识码：" + base::ToString(SystemInfo::graphicsDeviceVendorID()));
    ImmediateGui::Label("设备模式：" + SystemInfo::deviceModel());
    ImmediateGui::Label("设备名称：" + SystemInfo::deviceName());
    ImmediateGui::Label("设备类型：" + SystemInfo::deviceType());
    ImmediateGui::Label("设备标识：" + SystemInfo::deviceUniqueIdentifier());
    // Closes the scroll group opened above; begin and end must pair up within the same pass, so an
    // early return between them would unbalance the layout.
    ImmediateGui::EndScrollView();
}

} // namespace QX::Vantel::Development
