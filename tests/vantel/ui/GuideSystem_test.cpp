/*
 * Drives the guide system through whole guides: a test writes a configuration with PutGuides,
 * starts a guide by its id, feeds it frames and input, then compares the recorded events, the
 * saved step and the objects on screen. A running guide advances in a routine, so a press or click
 * counts only once Step or Tap has let a frame pass. The saved step lives in PlayerPrefs and is
 * the index to resume at, with -1 for a completed guide; tests set it to choose where a guide
 * begins or whether it may begin at all.
 */
#include "vantel/ui/GuideSystem.h"

#include "GuideFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "vantel/ui/GuideConfig.h"
#include "vantel/ui/MaskWindow.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QX::Vantel::GuideSystem::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(GuideTest, Guide_ResumesAtItsSavedStep_SavesEachStep_AndCompletes)
{
    PutGuides(Guide("three", {Step(kClickAny), Step(kClickAny), Step(kClickAny)}));
    // Resuming at index 1 skips the first step, so no event for step 0 may appear below.
    GuideSystem::SetGuideStep("three", 1);

    GuideSystem::TryProcessGuide("three");
    EXPECT_TRUE(GuideSystem::IsProcessing());
    EXPECT_EQ(events, Strings({"start three 1"}));
    ASSERT_NE(GuideSystem::CurrentMaskWindow(), nullptr);
    ASSERT_NE(GuideSystem::GuideTip(), nullptr);
    UITest::Step(3);
    EXPECT_TRUE(GuideSystem::CurrentMaskWindow()->Visibility());
    EXPECT_EQ(events.size(), 1u) << "nothing pressed yet";

    // The press frame completes step 1 and starts step 2. In the release frame no pointer is down,
    // so step 2 keeps waiting and one tap ends just one step.
    Tap();
    EXPECT_EQ(events, Strings({"start three 1", "complete three 1", "start three 2"}));
    EXPECT_EQ(GuideSystem::GetGuideStep("three"), 2);
    EXPECT_TRUE(GuideSystem::IsProcessing());

    Tap();
    EXPECT_EQ(events,
              Strings({"start three 1", "complete three 1", "start three 2", "complete three 2", "done three"}));
    // Completing the last step, index 2, saves -1 and not 3.
    EXPECT_EQ(GuideSystem::GetGuideStep("three"), -1);
    EXPECT_TRUE(GuideSystem::IsGuideCompleted("three"));
    EXPECT_FALSE(GuideSystem::IsProcessing());
    // IsProcessing is already false here, but the mask and tip are checked only after one more
    // frame, which leaves time for the dismissal.
    UITest::Step();
    EXPECT_EQ(GuideSystem::CurrentMaskWindow(), nullptr);
    EXPECT_EQ(GuideSystem::GuideTip(), nullptr);
    EXPECT_EQ(UI::WindowManager::FindSingletonWindow<MaskWindow>(), nullptr) << "the mask is dismissed";
    EXPECT_EQ(engine::Object::FindObjectOfType<ui::GraphicRaycaster>(true), nullptr) << "the tip and mask are gone";
}

TEST_F(GuideTest, TryProcessGuide_EndsWithoutATrace_WhenThereIsNothingToRun)
{
    PutGuides(Guide("done", {Step(kClickAny)}) + "," + Guide("empty", {}) + "," + Guide("two", {Step(kClickAny)}) +
              "," + Guide("running", {Step(kClickAny)}));
    GuideSystem::SetGuideStep("done", -1);
    // The guide has a single step, index 0, so a saved 1 points past its end.
    GuideSystem::SetGuideStep("two", 1);
    const struct
    {
        const char* id;
        const char* why;
    } cases[] = {{"done", "completed"},
                 {"unknown", "no such guide"},
                 {"empty", "no steps"},
                 {"two", "saved step past the last"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        GuideSystem::TryProcessGuide(c.id);
        EXPECT_FALSE(GuideSystem::IsProcessing());
        EXPECT_EQ(GuideSystem::CurrentMaskWindow(), nullptr);
        EXPECT_EQ(GuideSystem::GuideTip(), nullptr);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(GuideSystem::GetGuideStep("done"), -1);
    // Giving up on a guide leaves its saved step alone: it is not marked completed although no
    // step remains.
    EXPECT_EQ(GuideSystem::GetGuideStep("two"), 1);

    // A second guide while one runs is not started either.
    GuideSystem::TryProcessGuide("running");
    // With step 0 saved the guide could run, so what keeps it from starting is the guide already
    // running.
    GuideSystem::SetGuideStep("two", 0);
    GuideSystem::TryProcessGuide("two");
    EXPECT_EQ(events, Strings({"start running 0"}));
    Tap();
    EXPECT_EQ(events, Strings({"start running 0", "complete running 0", "done running"}));
    EXPECT_EQ(GuideSystem::GetGuideStep("two"), 0);
}

TEST_F(GuideTest, Tip_FollowsEachStepsFlagAndPath)
{
    // The empty path list lifts nothing. It only gives the step a method definition, since the tip
    // is left untouched in a step that has none.
    const std::string highlight = R"("methodDefinitions": [{"method": "Highlight", "paths": []}])";
    PutGuides(
        Guide("tip", {Step(kClickAny, highlight + R"(, "guideTipPath": "UI/Start", "guideTipOffset": [10, 20, 0])"),
                      Step(kClickAny, highlight + R"(, "useGuideTip": false)"),
                      Step(kClickAny, highlight + R"(, "guideTipPath": "UI/Panel", "guideTipOffset": [1, 2, 3])"),
                      Step(kClickAny, highlight + R"(, "guideTipPath": "UI/Nowhere")"),
                      Step(kClickAny, R"("useGuideTip": false)")}));
    GuideSystem::TryProcessGuide("tip");
    engine::GameObject* tip = GuideSystem::GuideTip();
    ASSERT_NE(tip, nullptr);
    const struct
    {
        const char* step;
        bool active;
        engine::GameObject* parent;
        engine::Vector3 position;
    } cases[] = {
        {"placed under its path", true, start, {10, 20, 0}},
        {"hidden", false, start, {10, 20, 0}},
        {"shown again under the next path", true, panel, {1, 2, 3}},
        {"a path that names nothing leaves it", true, panel, {1, 2, 3}},
        {"no method definitions leave it as it was", true, panel, {1, 2, 3}},
    };
    // The same tip object is followed through all steps, one tap apart. A hidden tip keeps its
    // parent and position, and the last step's false flag has no effect because that step has no
    // method definitions.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(tip->activeSelf(), c.active);
        EXPECT_EQ(tip->transform()->parent(), c.parent->transform());
        EXPECT_EQ(tip->transform()->localPosition(), c.position);
        Tap();
    }
    EXPECT_TRUE(GuideSystem::IsGuideCompleted("tip"));
}

TEST_F(GuideTest, Highlight_LiftsElements_AndTakesBackOnlyWhatItAdded)
{
    // The inactive, missing and empty paths stand beside the good ones to show that they do not
    // disturb the lifting of the others.
    PutGuides(
        Guide("lift", {Step(kClickAny, R"("methodDefinitions": [{"method": "Highlight",
                                 "paths": ["UI/Start", "UI/Panel", "UI/Hidden", "UI/Nowhere", ""]}])"),
                       Step(kClickAny, R"("methodDefinitions": [{"method": "Highlight", "paths": ["UI/Start"]}])")}));
    GuideSystem::TryProcessGuide("lift");
    auto* added = start->GetComponent<ui::Canvas>();
    ASSERT_NE(added, nullptr);
    for (ui::Canvas* canvas : {added, panelCanvas}) {
        EXPECT_TRUE(canvas->overrideSorting());
        EXPECT_EQ(canvas->sortingOrder(), GuideSystem::HIGHLIGHT_ORDER);
    }
    // Both elements get a raycaster, but only "UI/Start" needs a new canvas, as the panel brings
    // its own.
    EXPECT_NE(start->GetComponent<ui::GraphicRaycaster>(), nullptr);
    EXPECT_NE(panel->GetComponent<ui::GraphicRaycaster>(), nullptr);

    Tap();
    // The next step lifts the same element again with a canvas of its own.
    ui::Canvas* again = start->GetComponent<ui::Canvas>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->overrideSorting());
    EXPECT_EQ(panel->GetComponent<ui::Canvas>(), panelCanvas) << "a canvas it had stays";
    // The panel is no longer in the step's paths, yet its own canvas keeps the raised sorting: the
    // end of a step removes added components and does not restore changed values.
    EXPECT_TRUE(panelCanvas->overrideSorting());
    EXPECT_EQ(panelCanvas->sortingOrder(), GuideSystem::HIGHLIGHT_ORDER);
    EXPECT_EQ(panel->GetComponent<ui::GraphicRaycaster>(), nullptr);

    Tap();
    EXPECT_EQ(start->GetComponent<ui::Canvas>(), nullptr);
    EXPECT_EQ(start->GetComponent<ui::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(panel->GetComponent<ui::Canvas>(), panelCanvas);
}

TEST_F(GuideTest, Spawn_PutsTemplatesOnTheMask_ForOneStep)
{
    PutGuides(Guide("spawn", {Step(kClickAny, R"("methodDefinitions": [
                                  {"method": "Spawn", "templates": [{"$content": "Star.prefab"}, null, {"$content": "Star.prefab"}]}])"),
                              Step(kClickAny)}));
    GuideSystem::TryProcessGuide("spawn");
    MaskWindow* mask = GuideSystem::CurrentMaskWindow();
    ASSERT_NE(mask, nullptr);
    // The null between the two templates is skipped, so three entries give two children.
    ASSERT_EQ(mask->transform()->childCount(), 2);
    EXPECT_EQ(mask->transform()->GetChild(0)->name(), "Star");
    Tap();
    // The mask lives on into the second step, so the pointer is still good; only the spawned
    // children end with their step.
    EXPECT_EQ(mask->transform()->childCount(), 0);
}

TEST_F(GuideTest, EndingARunningGuide_StopsItsRoutine)
{
    // Both steps spawn and highlight, so a routine that went on after the end would show itself by
    // lifting "UI/Start" again.
    const std::string spawnNext =
        R"("methodDefinitions": [{"method": "Spawn", "templates": [{"$content": "Star.prefab"}]},
                                                          {"method": "Highlight", "paths": ["UI/Start"]}])";
    PutGuides(Guide("g", {Step(kClickAny, spawnNext), Step(kClickAny, spawnNext)}) + "," +
              Guide("next", {Step(kClickAny)}));
    // Quitting keeps the saved step at 0, so the guide can be resumed, while the three ways of
    // completing it save -1. None of them raises a "complete" event for the step that was cut
    // short.
    const struct
    {
        const char* how;
        void (*end)();
        int32_t saved;
        Strings events;
    } cases[] = {
        {"ForceQuit", [] { GuideSystem::ForceQuit(); }, 0, {"start g 0"}},
        {"ForceComplete without the event", [] { GuideSystem::ForceComplete("g", false); }, -1, {"start g 0"}},
        {"ForceComplete with the event", [] { GuideSystem::ForceComplete("g", true); }, -1, {"start g 0", "done g"}},
        {"Complete", [] { GuideSystem::Complete("g"); }, -1, {"start g 0", "done g"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // An earlier case may have left the guide completed at -1, and then it would not start
        // again.
        engine::PlayerPrefs::DeleteAll();
        events.clear();
        GuideSystem::TryProcessGuide("g");
        MaskWindow* mask = GuideSystem::CurrentMaskWindow();
        ASSERT_NE(mask, nullptr);
        c.end();
        EXPECT_FALSE(GuideSystem::IsProcessing());
        // Checked before any frame passes: ending the guide takes the canvas away at once.
        EXPECT_EQ(start->GetComponent<ui::Canvas>(), nullptr) << "the step's additions go";
        // Two taps, one for each step, would carry a routine that was still alive to the end of
        // the guide.
        Tap();
        Tap();
        EXPECT_EQ(events, c.events) << "the routine raises nothing more";
        EXPECT_EQ(GuideSystem::GetGuideStep("g"), c.saved) << "and saves nothing more";
        EXPECT_EQ(GuideSystem::CurrentMaskWindow(), nullptr);
        EXPECT_EQ(engine::Object::FindObjectOfType<MaskWindow>(true), nullptr);
        EXPECT_EQ(start->GetComponent<ui::Canvas>(), nullptr);

        // Another guide may run now.
        engine::PlayerPrefs::DeleteKey("next");
        events.clear();
        GuideSystem::TryProcessGuide("next");
        Tap();
        EXPECT_EQ(events, Strings({"start next 0", "complete next 0", "done next"}));
        // Gives the mask of this guide a frame to go before the next case looks for one.
        UITest::Step();
    }
}

TEST_F(GuideTest, EndingTheGuideFromAStepHandler_AddsNothing)
{
    PutGuides(
        Guide("g", {Step(kClickAny, R"("methodDefinitions": [{"method": "Highlight", "paths": ["UI/Start"]}])")}));
    // The action is kept in a variable because Unsubscribe needs the same one that was subscribed.
    const base::Action<std::string, int32_t> quit([](std::string, int32_t) { GuideSystem::ForceQuit(); });
    GuideSystem::OnStartGuideStep().Subscribe(quit);
    // The quit arrives while the step is still being started. Whatever the step has yet to do must
    // then not happen, or "UI/Start" would keep a canvas that no later step takes back.
    GuideSystem::TryProcessGuide("g");
    GuideSystem::OnStartGuideStep().Unsubscribe(quit);
    EXPECT_EQ(start->GetComponent<ui::Canvas>(), nullptr);
    Tap();
    EXPECT_EQ(events, Strings({"start g 0"}));
    // Quitting is not completing, so the step stays 0 and not -1.
    EXPECT_EQ(GuideSystem::GetGuideStep("g"), 0);
}

TEST_F(GuideTest, ClickAny_EndsAtTheFirstFrameAPointerIsDown_AlsoWhenPressedBefore)
{
    PutGuides(Guide("any", {Step(kClickAny), Step(kClickAny)}));
    ui::ScriptedInput finger(ui::ScriptedInput::Device::Touch, 3);
    finger.Press({1, 1});
    UITest::Step();
    // The finger went down a frame earlier. The condition looks at whether a pointer is down, not
    // at the moment of pressing, so the next frame ends the first step.
    GuideSystem::TryProcessGuide("any");
    UITest::Step();
    EXPECT_EQ(GuideSystem::GetGuideStep("any"), 1) << "the held finger ends the first step";
    // Released after a single frame, because a finger held longer would end the second step by the
    // same rule.
    finger.Release();
    UITest::Step(3);
    EXPECT_EQ(GuideSystem::GetGuideStep("any"), 1) << "no finger, no end";
    finger.Press({1, 1});
    UITest::Step();
    EXPECT_TRUE(GuideSystem::IsGuideCompleted("any"));
}

TEST_F(GuideTest, ClickButton_WaitsForItsButton_AndForAClick)
{
    PutGuides(Guide("late", {Step(R"({"type": "GuideCompleteCondition_ClickButton", "ButtonPath": "UI/Later"})")}) +
              "," + Guide("start", {Step(kClickStart)}));
    GuideSystem::TryProcessGuide("late");
    UITest::Step(2);
    Tap();
    EXPECT_TRUE(GuideSystem::IsProcessing()) << "no button there, no end";

    engine::GameObject* later = Child("Later");
    auto* laterButton = later->AddComponent<ui::Button>();
    // This frame lets the waiting condition find the new button and listen to it; a click before
    // that would be lost.
    UITest::Step();
    EXPECT_TRUE(GuideSystem::IsProcessing());
    // The click is raised directly on the button, with no pointer involved, and the routine
    // notices it in the next frame.
    laterButton->onClick().Invoke();
    UITest::Step();
    EXPECT_TRUE(GuideSystem::IsGuideCompleted("late"));

    GuideSystem::TryProcessGuide("start");
    // No frame has passed since the guide started, so nothing listens to the button yet.
    button->onClick().Invoke();
    UITest::Step();
    EXPECT_TRUE(GuideSystem::IsProcessing()) << "a click before the button was found does not count";
    button->onClick().Invoke();
    UITest::Step();
    EXPECT_TRUE(GuideSystem::IsGuideCompleted("start"));
    EXPECT_EQ(events.back(), "done start");
    button->onClick().Invoke();
    EXPECT_EQ(button->onClick().runtimeListenerCount(), 1u) << "the found button keeps its listener";
}

TEST_F(GuideTest, ShippedContent_HasNoGuides_AMaskAtItsOrder_AndATip)
{
    PutContent({{"Mask.prefab", Shipped("Mask.prefab")},
                {"GuideTip.prefab", Shipped("GuideTip.prefab")},
                {"Config/GuideConfig.config", Shipped("Config/GuideConfig.config")}});
    GuideConfig* config = GuideConfig::Instance();
    ASSERT_NE(config, nullptr);
    // An empty guide list is valid, but the tip template must still resolve.
    EXPECT_TRUE(config->GuideSettings.empty());
    ASSERT_NE(config->GuideTipTemplate.get(), nullptr);

    auto* mask = UI::WindowManager::ShowSingletonWindow<MaskWindow>(GuideSystem::kMaskKey);
    ASSERT_NE(mask, nullptr);
    UITest::Step(2);
    EXPECT_TRUE(mask->Visibility());
    auto* canvas = mask->GetComponent<ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), GuideSystem::MASK_ORDER);
    EXPECT_EQ(mask->WindowType(), UI::WindowType::DIALOG) << "the mask hides no screen under it";
    // What Dismiss returns is held in a variable so that it outlives the frame in which the
    // dismissal goes on.
    auto dismissing = mask->Dismiss();
    UITest::Step();
    // Covers the whole run, so neither loading the shipped content nor showing and dismissing the
    // mask may log an error.
    EXPECT_TRUE(Messages(engine::LogType::Error).empty());
}

} // namespace
} // namespace QX::Vantel::GuideSystem::testing
