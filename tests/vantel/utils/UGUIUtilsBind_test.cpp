/*
 * Runs small script snippets against the bound UGUIUtils helpers and then checks the real button
 * and canvas group from the C++ side. Each snippet passes through Run into the script class Probe,
 * which hands it both components. The script variable log is global, so what a click handler
 * writes can be read by a later snippet.
 */
#include "platform/script/ScriptChunk.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/platform/ui/UiFixture.h"
#include "vantel/utils/UGUIUtils.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace {

// A domain with the bound helpers and a script class whose Run executes a snippet given a button and a
// canvas group.
class UGUIUtilsBindTest : public ui::testing::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_domain = std::make_unique<script::ScriptDomain>();
        UGUIUtils::Bind(*m_domain);
        // The snippet receives the button and the group as its variable arguments. assert turns a
        // snippet that does not compile into a script error.
        const script::ScriptChunk probe{"Probe", R"(
            local Probe = Class("Probe")
            log = ""
            function Probe.Run(source, button, group) return assert(load(source, "=probe"))(button, group) end
        )"};
        ASSERT_TRUE(m_domain->LoadChunks(std::span(&probe, 1)));
        engine::GameObject* go = MakeRect("button", MakeCanvas("canvas"))->gameObject();
        button = go->AddComponent<ui::Button>();
        group = go->AddComponent<ui::CanvasGroup>();
    }
    void TearDown() override
    {
        // The domain goes first, while the engine objects its scripts refer to still exist.
        m_domain.reset();
        UiTest::TearDown();
    }

    // The arguments must keep the order of the parameters of Probe.Run. An empty result means that
    // the call failed.
    std::optional<script::ScriptValue> Run(const std::string& code)
    {
        const script::ScriptValue args[] = {script::ScriptValue(code), script::ScriptValue(button),
                                            script::ScriptValue(group)};
        return m_domain->InvokeStatic("Probe", "Run", args);
    }

    std::unique_ptr<script::ScriptDomain> m_domain;
    ui::Button* button = nullptr;
    ui::CanvasGroup* group = nullptr;
};

TEST_F(UGUIUtilsBindTest, Scripts_SetTheButtonsOnlyClickAction_AndShowOrHideAGroup)
{
    // The second handler replaces the first, so one click logs "second;" alone. The comparison
    // inside the script shows that SetButtonEvent returns the button it was given.
    ASSERT_TRUE(Run(R"(
        local button, group = ...
        UGUIUtils.SetButtonEvent(button, function() log = log .. "first;" end)
        local same = UGUIUtils.SetButtonEvent(button, function() log = log .. "second;" end)
        return same == button
    )") == script::ScriptValue(true));
    ui::PointerEventData data;
    button->OnPointerClick(data);
    EXPECT_EQ(Run("return log"), script::ScriptValue("second;"));

    // The snippet returns nothing, so this checks just that it ran; the effect is read from the
    // group below.
    ASSERT_TRUE(Run("local button, group = ... UGUIUtils.SetVisible(group, false)"));
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->interactable());
}

} // namespace
