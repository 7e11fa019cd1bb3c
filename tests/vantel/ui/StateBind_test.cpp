// One call from a script per bound group of the state queue: creating states with their actions, running
// and stopping them, and the manager's look-ups and StopAllState.

#include "StateFixture.h"
#include "platform/script/ScriptChunk.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"
#include "vantel/ui/GameInState.h"
#include "vantel/ui/RegisterTypes.h"

#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

// A domain with the folder's bindings and one script class whose Run executes a snippet; the snippet's
// actions append to the global text `log`.
class StateBindTest : public StateTest
{
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        m_domain.emplace();
        Bind(*m_domain);
        const script::ScriptChunk probe{"Probe", R"(
            local Probe = Class("Probe")
            log = ""
            function Probe.Run(source) return assert(load(source, "=probe"))() end
        )"};
        ASSERT_TRUE(m_domain->LoadChunks(std::span(&probe, 1)));
    }
    void TearDown() override
    {
        // The domain keeps the states its scripts made until it closes.
        Clear();
        m_domain.reset();
        StateTest::TearDown();
    }

    std::optional<script::ScriptValue> Run(const std::string& code)
    {
        const script::ScriptValue args[] = {script::ScriptValue(code)};
        return m_domain->InvokeStatic("Probe", "Run", args);
    }

private:
    std::optional<script::ScriptDomain> m_domain;
};

TEST_F(StateBindTest, ScriptCreatesRunsAndStopsStatesWithItsActions)
{
    ASSERT_TRUE(Run(R"(
        local UI = QX.Vantel.UI
        game = UI.GameInState.new()
        game:Run()
        flash = UI.MyThreadState.new(0, true, {3})
        flash.OnRun = function() log = log .. "run;" end
        flash.OnStop = function() log = log .. "stop;" end
        flash:Run()
        panel = UI.MyThreadState.new()
        panel:Run()
    )"));
    EXPECT_EQ(Run("return log"), script::ScriptValue("run;stop;"));
    EXPECT_EQ(journal, (std::vector<std::string>{"IsDeleyCallNumber true", "IsDeleyCallNumber false"}));
    ASSERT_EQ(Manager().states().size(), 2u);
    EXPECT_EQ(Manager().states()[0]->stateType(), StateType::GameIn);
    EXPECT_EQ(Manager().states()[1]->stateType(), StateType::ThreadEffect);

    // A stopped state the script still holds may run again: its completed action was cleared.
    ASSERT_TRUE(Run("flash:Run() panel:Stop() game:Stop()"));
    EXPECT_EQ(Run("return log"), script::ScriptValue("run;stop;stop;"));
    EXPECT_TRUE(Manager().states().empty());
}

TEST_F(StateBindTest, ScriptFindsStatesAndStopsThemAll)
{
    Effect("C", StateType::CashBubblePanel, false, StateThread::DeleyCall, StateThread::NotClick)->Run();
    Effect("S", StateType::SlotPanel, false, StateThread::DeleyCall)->Run();
    EXPECT_EQ(Run(R"(
        local manager = QX.Vantel.UI.StateManager.Instance
        local found = manager:GetState(200) ~= nil and manager:GetState(9) == nil
        return tostring(found) .. " " .. #manager:GetStateByThread(3) .. " " .. #manager:GetStateByThread(4)
    )"),
              script::ScriptValue("true 2 1"));
    ASSERT_TRUE(Run("QX.Vantel.UI.StateManager.Instance:GetState(200):Stop()"));
    EXPECT_EQ(Registered(), std::vector<std::string>{"S"});
    ASSERT_TRUE(Run("QX.Vantel.UI.StateManager.Instance:StopAllState()"));
    EXPECT_TRUE(Manager().states().empty());
    EXPECT_EQ(Run("return QX.Vantel.UI.StateManager.Instance:GetStateByThread(3) == nil"), script::ScriptValue(true));
}

} // namespace
} // namespace QX::Vantel::UI::testing
