/*
 * Checks how a slider turns input into a value and shows that value through its fill and handle,
 * with a final test for a toggle's click events. MakeSlider builds the full hierarchy with a range
 * of 0 to 10, so expected anchors are simply the value divided by 10. Most tests set values
 * through the interface and read the result at once. The drag test instead needs an event system
 * and stepped frames, because its input comes from a scripted mouse.
 */
#include "platform/ui/Slider.h"

#include "UiFixture.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScriptedInput.h"
#include "platform/ui/Toggle.h"

#include <vector>

namespace ui::testing {
namespace {

using engine::Vector2;

class SliderTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_canvas = MakeCanvas("canvas");
    }

    // A 200 x 20 slider centred at (400, 300) with a fill area and a handle area stretched over it.
    Slider* MakeSlider()
    {
        Image* background = MakeImageAt("slider", m_canvas, 400, 300, 200, 20);
        auto* slider = background->gameObject()->AddComponent<Slider>();
        // Anchors from 0 to 1 with no size difference make a rect cover its parent exactly, so
        // both areas keep the slider's full 200 x 20.
        const Placement stretch{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
        RectTransform* fillArea = MakeRect("fill area", background, stretch);
        RectTransform* fill = MakeRect("fill", fillArea, stretch);
        fill->gameObject()->AddComponent<Image>();
        RectTransform* handleArea = MakeRect("handle area", background, stretch);
        // The handle has both x anchors at one point, so its width stays at 10 while the slider
        // moves it by its anchors.
        RectTransform* handle = MakeRect("handle", handleArea, {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {10, 0}});
        handle->gameObject()->AddComponent<Image>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->SetMaxValue(10);
        return slider;
    }

    Canvas* m_canvas = nullptr;
};

TEST_F(SliderTest, Value_IsClampedAndRounded_AndReportedOnlyWhenItChanges)
{
    struct Case
    {
        float input;
        bool wholeNumbers;
        float value;
    };
    // Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. The last two inputs
    // fall outside 0 to 10 and are cut to the nearer end.
    const Case cases[] = {{3.4f, false, 3.4f}, {3.4f, true, 3.0f},   {2.5f, true, 2.0f},
                          {3.5f, true, 4.0f},  {-5.0f, false, 0.0f}, {12.0f, false, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        Slider* slider = MakeSlider();
        slider->SetWholeNumbers(c.wholeNumbers);
        std::vector<float> reported;
        slider->onValueChanged().AddListener([&reported](float v) { reported.push_back(v); });
        slider->SetValue(c.input);
        // The same input again must add no second report.
        slider->SetValue(c.input);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        // The slider starts at 0, so -5, which clamps to 0, changes nothing and the expected list
        // is empty.
        EXPECT_EQ(reported, c.value == 0.0f ? std::vector<float>{} : std::vector<float>{c.value});
        EXPECT_FLOAT_EQ(slider->normalizedValue(), c.value / 10.0f);
        engine::Object::DestroyImmediate(slider->gameObject());
    }
}

TEST_F(SliderTest, ChangeEventSwappedOut_SetsTheValueSilently_AndListenersReturnWithIt)
{
    Slider* slider = MakeSlider();
    std::vector<float> reported;
    slider->onValueChanged().AddListener([&reported](float v) { reported.push_back(v); });

    // This is a copy of the event, listeners included, so it survives the replacement on the next
    // line and can be put back later.
    SliderEvent saved = slider->onValueChanged();
    slider->SetOnValueChanged(SliderEvent());
    slider->SetValue(5);
    slider->SetOnValueChanged(saved);
    slider->SetValueWithoutNotify(6);
    EXPECT_TRUE(reported.empty());
    slider->SetValue(7);
    // The single entry shows two things: the restored event still reaches the listener, and
    // neither 5 nor 6 was reported late.
    EXPECT_EQ(reported, std::vector<float>{7});
}

TEST_F(SliderTest, FillAndHandle_FollowTheValueInEachDirection)
{
    struct Case
    {
        Slider::Direction direction;
        Vector2 fillMin;
        Vector2 fillMax;
        Vector2 handleAnchor;
    };
    // A value of 3 out of 10 is 0.3 along the axis. The two reversed directions measure from the
    // far end, so their fill spans 0.7 to 1 and the handle sits at 1 - 0.3 = 0.7.
    const Case cases[] = {
        {Slider::Direction::LeftToRight, {0, 0}, {0.3f, 1}, {0.3f, 0}},
        {Slider::Direction::RightToLeft, {0.7f, 0}, {1, 1}, {0.7f, 0}},
        {Slider::Direction::BottomToTop, {0, 0}, {1, 0.3f}, {0, 0.3f}},
        {Slider::Direction::TopToBottom, {0, 0.7f}, {1, 1}, {0, 0.7f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        Slider* slider = MakeSlider();
        slider->SetDirection(c.direction);
        slider->SetValue(3);
        ExpectNear(slider->fillRect()->anchorMin(), c.fillMin);
        ExpectNear(slider->fillRect()->anchorMax(), c.fillMax);
        ExpectNear(slider->handleRect()->anchorMin(), c.handleAnchor);
        engine::Object::DestroyImmediate(slider->gameObject());
    }
    // A filled image shows the value through its fill amount instead.
    Slider* slider = MakeSlider();
    Image* fill = slider->fillRect()->GetComponent<Image>();
    // The type changes before the value does, so the SetValue call below is what has to write 4 /
    // 10 = 0.4 into the fill amount.
    fill->SetType(Image::Type::Filled);
    slider->SetValue(4);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
}

TEST_F(SliderTest, PressAndDrag_SetTheValueUnderThePointer_WithoutAThreshold)
{
    MakeEventSystem();
    Slider* slider = MakeSlider();
    Step();
    ScriptedInput mouse;
    mouse.Press({450, 300}); // three quarters along 300..500
    Step();
    EXPECT_NEAR(slider->value(), 7.5f, 1e-3f);
    // The slider spans x 300 to 500, so 347 is 47 / 200 of the way, which gives 2.35.
    mouse.Move({347, 300});
    Step();
    EXPECT_NEAR(slider->value(), 2.35f, 1e-3f);
    mouse.Move({100, 300}); // past the start
    Step();
    EXPECT_EQ(slider->value(), 0.0f);
    mouse.Release();
    Step();

    slider->SetInteractable(false);
    // On an interactable slider this press would give 7.5 again, so a value that stays at 0 proves
    // that it was ignored.
    mouse.Press({450, 300});
    Step();
    EXPECT_EQ(slider->value(), 0.0f);
}

TEST_F(SliderTest, Toggle_FlipsOnClick_AndReportsTheNewState)
{
    auto* toggle = MakeRect("toggle", m_canvas)->gameObject()->AddComponent<Toggle>();
    std::vector<bool> reported;
    toggle->onValueChanged().AddListener([&reported](bool on) { reported.push_back(on); });
    PointerEventData left;
    left.button = PointerEventData::InputButton::Left;
    PointerEventData right = left;
    right.button = PointerEventData::InputButton::Right;

    // The toggle starts on, so the first left click reports false. The right click is ignored, the
    // silent call turns it on without a report, and SetIsOn(true) then changes nothing. The next
    // left click reports false again, and the last one has no effect because the toggle is no
    // longer interactable.
    toggle->OnPointerClick(left);
    toggle->OnPointerClick(right);
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(true);
    toggle->OnPointerClick(left);
    toggle->SetInteractable(false);
    toggle->OnPointerClick(left);
    EXPECT_EQ(reported, (std::vector<bool>{false, false}));
    EXPECT_FALSE(toggle->isOn());
}

} // namespace
} // namespace ui::testing
