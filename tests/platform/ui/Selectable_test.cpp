/*
 * Checks how a button shows its selection state and how toggles in a group keep one member on.
 * Pointer handlers are called directly with a prepared event, so no mouse input has to be
 * scripted. The button tests cover the three transitions: a colour fade that needs stepped frames,
 * and a sprite swap and animator triggers that take effect within the call. The toggle tests
 * attach a logging listener to each toggle, so the order of change events can be compared as well
 * as the final states.
 */
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/Time.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/platform/ui/UiFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui::testing {

namespace {

PointerEventData LeftButton()
{
    PointerEventData data;
    data.button = PointerEventData::InputButton::Left;
    return data;
}

} // namespace

class SelectableStates : public UiTest
{
protected:
    // Creates the canvas, the image and the button on it, and hands the image back through the
    // reference parameter, because the tests read the visible result from the image and not from
    // the button.
    Button* MakeButton(Image*& image)
    {
        Canvas* canvas = MakeCanvas("canvas");
        image = MakeImageAt("button", canvas, 100, 100, 50, 50);
        auto* button = image->gameObject()->AddComponent<Button>();
        button->SetTargetGraphic(image);
        return button;
    }
};

TEST_F(SelectableStates, ColorTint_FadesToEachStatesColour_OnUnscaledTime)
{
    MakeEventSystem();
    Image* image = nullptr;
    Button* button = MakeButton(image);
    ColorBlock colors;
    colors.highlightedColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    colors.pressedColor = engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
    colors.disabledColor = engine::Color(0.0f, 0.0f, 0.0f, 0.5f);
    colors.fadeDuration = 0.5f;
    button->SetColors(colors);
    // With a time scale of 0, a fade that ran on scaled time would never advance, so the colour
    // checks below pass only if it uses unscaled time.
    engine::Time::SetTimeScale(0.0f);
    PointerEventData data = LeftButton();
    button->OnPointerEnter(data);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Highlighted);
    // Two frames of 0.125 s are 0.25 s, half of the 0.5 s fade. Green is the channel to watch
    // here: it goes from 1 in white to 0 in red, so it reads 0.5 now.
    Step(2, 0.125);
    EXPECT_NEAR(image->canvasRenderer().GetColor().g, 0.5f, 1e-4f) << "half way from white to red";
    Step(2, 0.125);
    EXPECT_NEAR(image->canvasRenderer().GetColor().g, 0.0f, 1e-4f);

    button->OnPointerDown(data);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    button->OnPointerUp(data);
    // The pointer is still over the button, since no exit was sent, so being selected takes
    // precedence over being highlighted.
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected) << "pressing selects it";
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), button->gameObject());

    button->SetInteractable(false);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    // Disabling the button must also drop it as the event system's selection, or a disabled object
    // would stay selected.
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
    // Four frames of 0.125 s complete the whole fade, so alpha reaches the disabled colour's 0.5.
    Step(4, 0.125);
    EXPECT_NEAR(image->canvasRenderer().GetColor().a, 0.5f, 1e-4f);
    // The tint lives in the canvas renderer's colour, which leaves the image's own colour property
    // free for its user.
    EXPECT_EQ(image->color(), engine::Color::white()) << "the graphic's own colour is untouched";
}

TEST_F(SelectableStates, SpriteSwap_ShowsTheStatesSprite_AndTheImagesOwnWhenNormal)
{
    Image* image = nullptr;
    Button* button = MakeButton(image);
    engine::Texture2D* texture = engine::Texture2D::Create(4, 4);
    engine::Sprite* own = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
    engine::Sprite* pressed = engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f});
    image->SetSprite(own);
    SpriteState sprites;
    // The pressed state is the one given a sprite; after the release the image has to fall back to
    // its own.
    sprites.pressedSprite = pressed;
    button->SetSpriteState(sprites);
    button->SetTransition(Selectable::Transition::SpriteSwap);
    PointerEventData data = LeftButton();
    button->OnPointerDown(data);
    EXPECT_EQ(image->activeSprite(), pressed);
    button->OnPointerUp(data);
    EXPECT_EQ(image->activeSprite(), own);
    engine::Object::DestroyImmediate(pressed);
    engine::Object::DestroyImmediate(own);
    engine::Object::DestroyImmediate(texture);
}

TEST_F(SelectableStates, AnimationTransition_SetsTheStatesTrigger)
{
    Image* image = nullptr;
    Button* button = MakeButton(image);
    engine::AnimatorController* controller = engine::AnimatorController::Create("button");
    // The trigger names have to match the ones the button sets for its states, as the test leaves
    // the button's names at their defaults.
    for (const char* trigger : {"Normal", "Highlighted", "Pressed", "Selected", "Disabled"}) {
        controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
    }
    auto* animator = button->gameObject()->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    button->SetTransition(Selectable::Transition::Animation);
    PointerEventData data = LeftButton();
    button->OnPointerEnter(data);
    // GetBool reads the trigger parameter directly. No frame is stepped since the event, so the
    // animator has had no update in which to use the trigger up.
    EXPECT_TRUE(animator->GetBool("Highlighted"));
    button->OnPointerExit(data);
    EXPECT_TRUE(animator->GetBool("Normal"));
    EXPECT_FALSE(animator->GetBool("Highlighted")) << "the other triggers are reset";
    // The canvas goes first and takes the button's animator with it, so the controller is no
    // longer in use when it is destroyed.
    engine::Object::DestroyImmediate(image->canvas()->gameObject());
    engine::Object::DestroyImmediate(controller);
}

class ToggleGroups : public UiTest
{
protected:
    // Builds a toggle that writes entries such as "2 on" to the log, numbered by creation order.
    // The listener holds a reference to the log, so the log must outlive every change of the
    // toggle.
    Toggle* MakeToggle(Canvas* canvas, ToggleGroup* group, bool on, std::vector<std::string>& log)
    {
        auto* toggle = MakeRectFor("toggle", canvas)->gameObject()->AddComponent<Toggle>();
        const std::size_t index = m_count++;
        // The starting state is set silently and before the group is joined, so neither a
        // notification nor a group rule interferes with it.
        toggle->SetIsOnWithoutNotify(on);
        toggle->onValueChanged().AddListener(
            [&log, index](bool value) { log.push_back(std::to_string(index) + (value ? " on" : " off")); });
        // Joining comes after the listener is attached, so a state change caused by joining would
        // appear in the log.
        toggle->SetGroup(group);
        return toggle;
    }

    std::size_t m_count = 0;
};

TEST_F(ToggleGroups, TurningOneOn_TurnsTheOthersOff_AndTheLastOneStaysOn)
{
    Canvas* canvas = MakeCanvas("canvas");
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<std::string> log;
    Toggle* a = MakeToggle(canvas, group, true, log);
    Toggle* b = MakeToggle(canvas, group, false, log);
    Toggle* c = MakeToggle(canvas, group, false, log);
    PointerEventData data = LeftButton();
    c->OnPointerClick(data);
    // The member that loses its state reports before the clicked one does. The log holds nothing
    // else, so joining the group caused no events here.
    EXPECT_EQ(log, (std::vector<std::string>{"0 off", "2 on"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), c);
    log.clear();
    // The toggle clicked is the last one on, so the group refuses the change and no event is sent.
    c->OnPointerClick(data);
    EXPECT_TRUE(c->isOn()) << "switching off is not allowed";
    EXPECT_TRUE(log.empty());
    group->SetAllowSwitchOff(true);
    c->OnPointerClick(data);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_FALSE(a->isOn() || b->isOn());
}

TEST_F(ToggleGroups, Joining_LeavesExactlyOneOn)
{
    const struct
    {
        const char* name;
        std::vector<bool> on;
        std::size_t expected;
    } cases[] = {
        {"none on", {false, false, false}, 0},
        // A member that joins while on turns the others off: the last of them wins.
        {"two on", {false, true, true}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas("canvas");
        std::vector<std::string> log;
        std::vector<Toggle*> toggles;
        for (bool on : c.on) {
            // With no group yet, several toggles can be on at once; the group's rule first applies
            // in the joining loop below.
            toggles.push_back(MakeToggle(canvas, nullptr, on, log));
        }
        auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
        for (Toggle* toggle : toggles) {
            toggle->SetGroup(group);
        }
        Step();
        // The size is asserted and not merely expected, because the next line reads element 0.
        ASSERT_EQ(group->ActiveToggles().size(), 1u);
        EXPECT_EQ(group->ActiveToggles()[0], toggles[c.expected]);
        // Each case builds its own canvas, so this one is removed with its toggles and group
        // before the next begins.
        engine::Object::DestroyImmediate(canvas->gameObject());
    }
}

} // namespace ui::testing
