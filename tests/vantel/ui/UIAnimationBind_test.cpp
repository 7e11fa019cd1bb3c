/*
 * Checks that a script can chain OnStart, OnEnd and Play on an animation handed over from C++.
 * SetUp loads a small script class into a fresh domain; Chain passes an animation to it, the
 * script's callbacks append to a global string, and Log reads that string back. The string is set
 * when the chunk loads and not cleared afterwards, so a later check sees the earlier entries too.
 */
#include "UIFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/script/ScriptChunk.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"
#include "vantel/ui/AlphaAnimation.h"
#include "vantel/ui/GenericUIAnimator.h"
#include "vantel/ui/RegisterTypes.h"
#include "vantel/ui/UIView.h"

#include <gtest/gtest.h>
#include <memory>
#include <span>

namespace QX::Vantel::UI::testing {
namespace {

// A domain with the presentation framework's bindings and a script class that chains a window
// animation's calls, recording what runs.
class UIAnimationBindTest : public UITest
{
protected:
    void SetUp() override
    {
        UITest::SetUp();
        m_domain = std::make_unique<script::ScriptDomain>();
        // The script callbacks take no arguments, which is the delegate form registered here,
        // ahead of the bindings.
        m_domain->RegisterMethodDelegate<>();
        UI::Bind(*m_domain);
        const script::ScriptChunk probe{"Probe", R"(
            local Probe = Class("Probe")
            log = ""
            function Probe.Chain(animation)
                local played = animation:OnStart(function() log = log .. "start;" end)
                                        :OnEnd(function() log = log .. "end;" end)
                                        :Play()
                return played == animation
            end
            function Probe.Log() return log end
        )"};
        ASSERT_TRUE(m_domain->LoadChunks(std::span(&probe, 1)));
    }
    // The domain is released before the base fixture is torn down, in the reverse order of SetUp.
    void TearDown() override
    {
        m_domain.reset();
        UITest::TearDown();
    }

    // The script answers true when Play hands back the very animation it was called on.
    std::optional<script::ScriptValue> Chain(engine::Object* animation)
    {
        const script::ScriptValue args[] = {script::ScriptValue(animation)};
        return m_domain->InvokeStatic("Probe", "Chain", args);
    }
    std::optional<script::ScriptValue> Log() { return m_domain->InvokeStatic("Probe", "Log"); }

    std::unique_ptr<script::ScriptDomain> m_domain;
};

TEST_F(UIAnimationBindTest, Scripts_ChainOnStartOnEndAndPlay)
{
    engine::GameObject* go = engine::GameObject::Create("View");
    go->AddComponent<ui::CanvasGroup>();
    go->AddComponent<UIView>();
    auto* fade = go->AddComponent<AlphaAnimation>();
    EXPECT_EQ(Chain(fade), script::ScriptValue(true));
    EXPECT_EQ(Log(), script::ScriptValue("start;end;")) << "a fade from 1 to 1 ends inside Play";

    auto* animator = go->AddComponent<GenericUIAnimator>();
    // Play's result reaches the script as something other than the animation, so the comparison is
    // false, yet both callbacks still run.
    EXPECT_EQ(Chain(animator), script::ScriptValue(false)) << "the animator's Play gives nothing back";
    EXPECT_EQ(Log(), script::ScriptValue("start;end;start;end;"));
}

} // namespace
} // namespace QX::Vantel::UI::testing
