#pragma once
// A clean engine and debugger for each test: the loop reset around it, the debugger's types registered, an
// 800 x 600 screen, an empty immediate-mode record, console output silenced, the debugger's state at its
// start values and no console commands. Pass() runs one immediate-mode pass that draws the debugger.

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/GUI.h"
#include "platform/ui/imgui/ImmediateGui.h"
#include "vantel/ui/Development/ConsoleCmdRegistry.h"
#include "vantel/ui/Development/DebuggerComponent.h"
#include "vantel/ui/Development/RegisterTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace QX::Vantel::Development::testing {

class DebuggerTest : public ::testing::Test
{
protected:
    static constexpr int kScreenWidth = 800;
    static constexpr int kScreenHeight = 600;

    void SetUp() override
    {
        engine::Loop::Reset();
        RegisterTypes(engine::TypeRegistry::Main());
        engine::Debug::SetConsoleEnabled(false);
        engine::Screen::SetResolution(kScreenWidth, kScreenHeight);
        ui::GUI::Reset();
        DebuggerComponent::Init();
        ConsoleCmdRegistry::Clear();
    }

    void TearDown() override
    {
        DebuggerComponent::Dispose();
        ConsoleCmdRegistry::Clear();
        ui::GUI::Reset();
        engine::Debug::SetLogEnabled(true);
        EXPECT_EQ(engine::Loop::Reset(), 0u) << "objects leaked outside every scene";
        engine::Screen::Reset();
        engine::Debug::SetConsoleEnabled(true);
    }

    // One pass that draws what draw() draws (the debugger's window by default).
    static void Pass(const std::function<void()>& draw = &DebuggerComponent::DrawWindow)
    {
        ui::ImmediateGui::BeginPass();
        draw();
        ui::ImmediateGui::EndPass();
    }

    // Taps the first control of that kind and text in the last pass's record, in the next pass.
    static void Tap(ui::GuiControlKind kind, std::string_view text,
                    const std::function<void()>& draw = &DebuggerComponent::DrawWindow)
    {
        const int index = ui::ImmediateGui::FindControl(kind, text);
        ASSERT_GE(index, 0) << "no control " << text;
        ui::ImmediateGui::QueueClick(index);
        Pass(draw);
    }

    static const ui::GuiControl* Find(ui::GuiControlKind kind, std::string_view text)
    {
        const int index = ui::ImmediateGui::FindControl(kind, text);
        return index < 0 ? nullptr : &ui::ImmediateGui::controls()[index];
    }
};

} // namespace QX::Vantel::Development::testing
