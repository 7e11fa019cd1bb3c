/*
 * Runs a guide from script code and checks that scripts and native code see the same progress and
 * events. The fixture binds the UI and guide types into a script domain and loads a class that
 * executes source text, so a test passes snippets to Run and compares what they return. The
 * natively recorded events stand beside those heard by the script handlers.
 */
#include "GuideFixture.h"
#include "platform/script/ScriptChunk.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace QX::Vantel::GuideSystem::testing {
namespace {

// The presentation framework's bindings and a script class whose Run executes a snippet with the guide
// system's table as the local G.
class GuideSystemBindTest : public GuideTest
{
protected:
    void SetUp() override
    {
        GuideTest::SetUp();
        m_domain = std::make_unique<script::ScriptDomain>();
        UI::Bind(*m_domain);
        const script::ScriptChunk probe{"Probe", R"(
            local Probe = Class("Probe")
            function Probe.Run(source)
                return assert(load("local G = QX.Vantel.GuideSystem.GuideSystem " .. source, "=probe"))()
            end
        )"};
        ASSERT_TRUE(m_domain->LoadChunks(std::span(&probe, 1)));
    }
    void TearDown() override
    {
        // The domain goes before the base fixture tears down the guide system it is bound to.
        m_domain.reset();
        GuideTest::TearDown();
    }

    // Passes the code as an argument to Probe.Run, which puts the local G in front and loads it as
    // a chunk. A snippet that returns nothing still gives a result, so ASSERT_TRUE checks that the
    // call succeeded.
    std::optional<script::ScriptValue> Run(const std::string& code)
    {
        const script::ScriptValue args[] = {script::ScriptValue(code)};
        return m_domain->InvokeStatic("Probe", "Run", args);
    }

private:
    std::unique_ptr<script::ScriptDomain> m_domain;
};

TEST_F(GuideSystemBindTest, Scripts_RunGuides_ReadProgress_AndHearTheEvents)
{
    PutGuides(Guide("two", {Step(kClickAny), Step(kClickAny)}));
    // Heard and the handlers are globals because each snippet is a separate chunk, and the later
    // remove calls must name the same functions.
    ASSERT_TRUE(Run(R"(
        Heard = {}
        OnStart = function(id, step) Heard[#Heard + 1] = "start " .. id .. " " .. step end
        OnDone = function(id) Heard[#Heard + 1] = "done " .. id end
        G.add_OnStartGuideStep(OnStart)
        G.add_OnCompleteGuide(OnDone)
        G.SetGuideStep("two", 1)
        G.TryProcessGuide("two")
    )"));
    EXPECT_EQ(Run("return G.IsProcessing"), script::ScriptValue(true));
    EXPECT_EQ(Run("return G.GetGuideStep('two')"), script::ScriptValue(1));
    ASSERT_TRUE(Run("G.ForceComplete('two', true)"));
    EXPECT_EQ(Run("return G.IsGuideCompleted('two')"), script::ScriptValue(true));
    EXPECT_EQ(Run("return table.concat(Heard, ',')"), script::ScriptValue("start two 1,done two"));
    EXPECT_EQ(events, (std::vector<std::string>{"start two 1", "done two"}));
    ASSERT_TRUE(Run("G.remove_OnStartGuideStep(OnStart) G.remove_OnCompleteGuide(OnDone)"));
    ASSERT_TRUE(Run("G.ClearMaskAndTips() G.ForceQuit() G.Complete('other')"));
    EXPECT_TRUE(GuideSystem::IsGuideCompleted("other"));
    EXPECT_EQ(Run("return #Heard"), script::ScriptValue(2)) << "removed handlers hear nothing";
}

} // namespace
} // namespace QX::Vantel::GuideSystem::testing
