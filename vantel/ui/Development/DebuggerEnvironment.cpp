/*
 * Lists the product, engine and company details as labels, read again on each pass, with a quit
 * button below them.
 */
#include "vantel/ui/Development/DebuggerEnvironment.h"

#include "platform/engine/Application.h"
#include "platform/engine/EngineVersion.h"
#include "platform/ui/imgui/ImmediateGui.h"

namespace QX::Vantel::Development {

void DebuggerEnvironment::OnDraw()
{
    using engine::Application;
    using ui::ImmediateGui;
    ImmediateGui::Label("Environment Information");
    ImmediateGui::Label("项目名称：" + Application::productName());
    ImmediateGui::Label("项目版本：" + Application::version());
    // Starts from a std::string so that + joins the texts.
    ImmediateGui::Label(std::string(engine::kEngineName) + "版本：" + engine::kEngineVersion);
    ImmediateGui::Label("公司名称：" + Application::companyName());
    if (ImmediateGui::Button("退出程序")) {
        Application::Quit();
    }
}

} // namespace QX::Vantel::Development
