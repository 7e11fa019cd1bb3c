// The progress bar: targets and their clamping, how long a change animates in each mode, the size view's
// fill directions, hiding and steps, and the colour view's flashes.

#include "vantel/ui/ProgressBar.h"

#include "UIFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GradientAlphaKey.h"
#include "platform/engine/GradientColorKey.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "vantel/ui/BarViewColor.h"
#include "vantel/ui/BarViewSizeAnchors.h"

#include <gtest/gtest.h>

namespace QX::Vantel::UI::testing {
namespace {

// A frame lasts 10 ms, so an animation of 0.25 s is expected to take about 25 frames.
constexpr double kDt = 0.01;

// The tests share one order: make the bar, add its views, set the options, then Step once so that
// the bar starts and finds the views. A value set after that reaches them.
class ProgressBarTest : public UITest
{
protected:
    // A bar whose views are found when it starts; not animated unless asked.
    static ProgressBar* MakeBar(bool animate = false)
    {
        engine::GameObject* go = engine::GameObject::Create("Bar");
        ui::RectTransform::GetOrAdd(*go);
        auto* bar = go->AddComponent<ProgressBar>();
        bar->animateBar = animate;
        return bar;
    }
    // A fill rectangle under the bar with its size view on itself.
    static BarViewSizeAnchors* AddFill(ProgressBar& bar)
    {
        // The fill is a child object of its own, so hiding it when empty leaves the bar active and
        // able to bring it back.
        engine::GameObject* go = engine::GameObject::Create("Fill");
        go->transform()->SetParent(bar.transform(), false);
        auto* view = go->AddComponent<BarViewSizeAnchors>();
        view->rectTrans = ui::RectTransform::GetOrAdd(*go);
        return view;
    }
    static BarViewColor* AddTint(ProgressBar& bar)
    {
        // Image and view sit on the bar's own object, and the view is given its graphic by hand
        // before the bar starts.
        auto* image = bar.gameObject()->AddComponent<ui::Image>();
        auto* view = bar.gameObject()->AddComponent<BarViewColor>();
        view->graphic = image;
        return view;
    }
    // Reads the colour from the canvas renderer, where the view's tint arrives, and not the
    // image's own colour property.
    static engine::Color Shown(const BarViewColor& view) { return view.graphic->canvasRenderer().GetColor(); }
};

void ExpectColor(engine::Color actual, engine::Color expected)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST_F(ProgressBarTest, SetValue_ClampsAndDivides_AndWithoutAnimationShowsAtOnce)
{
    ProgressBar* bar = MakeBar();
    BarViewSizeAnchors* fill = AddFill(*bar);
    Step(1, kDt);
    // Lambdas without captures convert to plain function pointers, which lets one table run the
    // different overloads of SetValue. A maximum of 0 has to give 0 and not the result of a
    // division by zero.
    const struct
    {
        const char* name;
        void (*set)(ProgressBar&);
        float expected;
    } cases[] = {
        {"above 1", [](ProgressBar& b) { b.SetValue(1.5f, false); }, 1.0f},
        {"below 0", [](ProgressBar& b) { b.SetValue(-0.5f, false); }, 0.0f},
        {"ints over a maximum of 0", [](ProgressBar& b) { b.SetValue(3, 0); }, 0.0f},
        {"ints", [](ProgressBar& b) { b.SetValue(1, 4); }, 0.25f},
        {"floats", [](ProgressBar& b) { b.SetValue(3.0f, 4.0f); }, 0.75f},
        {"the property", [](ProgressBar& b) { b.SetValue(0.5f); }, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the bar back to 0.3, which no case expects, so a call that did nothing would be
        // noticed.
        bar->SetValue(0.3f, true);
        c.set(*bar);
        EXPECT_FLOAT_EQ(bar->Value(), c.expected);
        EXPECT_FLOAT_EQ(bar->displayValue, c.expected);
        // An empty bar hides its fill, so the anchors are compared only when there is something to
        // show.
        if (c.expected > 0.0f) {
            EXPECT_FLOAT_EQ(fill->rectTrans->anchorMax().x, c.expected);
        }
    }
}

TEST_F(ProgressBarTest, Animation_LastsAnimTimeOrTheChangeOverTheSpeed_EasedOnTheWay)
{
    // animTime is a duration in Time mode and a rate in Speed mode: going from 0.2 to 0.8 at 2 per
    // second takes 0.6 / 2 = 0.3 s. A rate of 0 would never arrive, so that case expects the
    // target at once.
    const struct
    {
        const char* name;
        ProgressBar::AnimationType type;
        float animTime;
        float lasts;
    } cases[] = {
        {"time", ProgressBar::AnimationType::Time, 0.25f, 0.25f},
        {"time, whatever the size", ProgressBar::AnimationType::Time, 0.5f, 0.5f},
        {"speed: 0.6 at 2 per second", ProgressBar::AnimationType::Speed, 2.0f, 0.3f},
        {"speed 0 shows at once", ProgressBar::AnimationType::Speed, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressBar* bar = MakeBar();
        Step(1, kDt);
        // Set while animation is still off, so the timed change below starts from a displayed 0.2.
        bar->SetValue(0.2f, false);
        bar->animateBar = true;
        bar->animationType = c.type;
        bar->animTime = c.animTime;
        bar->SetValue(0.8f, false);
        if (c.lasts == 0.0f) {
            EXPECT_FLOAT_EQ(bar->displayValue, 0.8f);
            EXPECT_FALSE(bar->IsAnimating());
            continue;
        }
        EXPECT_TRUE(bar->IsAnimating());
        int frames = 0;
        // If the loop ends before the sampled frame, -1 remains and fails the check on the
        // half-way value.
        float atHalf = -1.0f;
        // The frame limit ends the loop when an animation never finishes, so the test fails
        // instead of hanging.
        while (bar->IsAnimating() && frames < 1000) {
            Step(1, kDt);
            ++frames;
            // For 0.5 s this picks frame int(25.5) - 1 = 24 of about 50. Half way from 0.2 to 0.8
            // is 0.5.
            if (frames == static_cast<int>(c.lasts / 2 / kDt + 0.5) - 1) {
                atHalf = bar->displayValue;
            }
        }
        EXPECT_NEAR(frames * kDt, c.lasts, 2.5 * kDt);
        EXPECT_NEAR(atHalf, 0.5f, 0.02f) << "the sine ease is half way at half time";
        EXPECT_FLOAT_EQ(bar->displayValue, 0.8f);
    }
}

TEST_F(ProgressBarTest, NewTarget_RestartsTheAnimationFromTheShownValue)
{
    ProgressBar* bar = MakeBar(true);
    Step(1, kDt);
    bar->SetValue(0.0f, false);
    Step(10, kDt);
    const float shown = bar->displayValue;
    // The restart proves something only if the first animation is caught on its way; at either end
    // the shown value would equal an old or new target.
    ASSERT_GT(shown, 0.0f);
    ASSERT_LT(shown, 1.0f);
    bar->SetValue(1.0f, false);
    EXPECT_NEAR(bar->displayValue, shown, 0.01f) << "the new change starts where the last one was";
    // 30 frames are 0.3 s, which has to be enough for the bar's default animation time.
    Step(30, kDt);
    EXPECT_FLOAT_EQ(bar->displayValue, 1.0f);
}

TEST_F(ProgressBarTest, SizeView_FillsInItsDirection)
{
    // At a value of 0.25 the filled quarter touches the side where filling begins: right to left
    // spans 1 - 0.25 = 0.75 to 1. Across the fill direction both anchors stay at 0.5.
    const struct
    {
        BarViewSizeAnchors::FillType type;
        engine::Vector2 min;
        engine::Vector2 max;
    } cases[] = {
        {BarViewSizeAnchors::FillType::LeftToRight, {0.0f, 0.5f}, {0.25f, 0.5f}},
        {BarViewSizeAnchors::FillType::RightToLeft, {0.75f, 0.5f}, {1.0f, 0.5f}},
        {BarViewSizeAnchors::FillType::TopToBottom, {0.5f, 0.75f}, {0.5f, 1.0f}},
        {BarViewSizeAnchors::FillType::BottomToTop, {0.5f, 0.0f}, {0.5f, 0.25f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ProgressBar* bar = MakeBar();
        BarViewSizeAnchors* fill = AddFill(*bar);
        fill->fillType = c.type;
        Step(1, kDt);
        bar->SetValue(0.25f, false);
        EXPECT_FLOAT_EQ(fill->rectTrans->anchorMin().x, c.min.x);
        EXPECT_FLOAT_EQ(fill->rectTrans->anchorMin().y, c.min.y);
        EXPECT_FLOAT_EQ(fill->rectTrans->anchorMax().x, c.max.x);
        EXPECT_FLOAT_EQ(fill->rectTrans->anchorMax().y, c.max.y);
        ASSERT_EQ(fill->m_Tracker.entries().size(), 1u);
    }
}

TEST_F(ProgressBarTest, SizeView_HidesWhenEmptyAndComesBack_DiscreteStepsRoundHalvesToEven)
{
    ProgressBar* bar = MakeBar();
    BarViewSizeAnchors* fill = AddFill(*bar);
    Step(1, kDt);
    bar->SetValue(0.0f, false);
    EXPECT_FALSE(fill->gameObject()->activeSelf());
    EXPECT_TRUE(fill->isDisplaySizeZero);
    // The fill is inactive at this point, so the bar must still pass values to a hidden view or it
    // could never reappear.
    bar->SetValue(0.5f, false);
    EXPECT_TRUE(fill->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(fill->rectTrans->anchorMax().x, 0.5f);

    fill->useDiscreteSteps = true;
    // The steps are tenths. 0.25 is 2.5 steps and goes down to 2, 0.75 is 7.5 steps and goes up to
    // 8, both to the even neighbour, while 3.3 and 3.6 simply round to 3 and 4. Both halves are
    // exact in binary, so they are true ties.
    const struct
    {
        float value;
        float filled;
    } steps[] = {{0.25f, 0.2f}, {0.75f, 0.8f}, {0.33f, 0.3f}, {0.36f, 0.4f}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.value);
        bar->SetValue(s.value, false);
        EXPECT_NEAR(fill->rectTrans->anchorMax().x, s.filled, 1e-6f);
    }
}

TEST_F(ProgressBarTest, ColorView_FlashesOnlyWhatItsSwitchesAllow_AndFadesOverFlashTime)
{
    const engine::Color gain{0.0f, 1.0f, 0.0f, 1.0f};
    const engine::Color loss{1.0f, 0.0f, 0.0f, 1.0f};
    const engine::Color base{0.5f, 0.5f, 0.5f, 1.0f};
    // flash points at one of the colours above, or is null where the view must stay at its default
    // colour. An unchanged value counts as a gain, as the two cases that go to 0.5 show.
    const struct
    {
        const char* name;
        bool onGain;
        bool onLoss;
        float to;
        const engine::Color* flash;
    } cases[] = {
        {"loss with flashOnLoss", false, true, 0.2f, &loss},
        {"gain with flashOnLoss only", false, true, 0.8f, nullptr},
        {"no change with flashOnLoss only", false, true, 0.5f, nullptr},
        {"gain with flashOnGain", true, false, 0.8f, &gain},
        {"no change with flashOnGain", true, false, 0.5f, &gain},
        {"loss with flashOnGain only", true, false, 0.2f, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressBar* bar = MakeBar();
        BarViewColor* tint = AddTint(*bar);
        tint->defaultColor = base;
        tint->gainColor = gain;
        tint->lossColor = loss;
        tint->flashOnGain = c.onGain;
        tint->flashOnLoss = c.onLoss;
        tint->flashTime = 0.2f;
        Step(1, kDt);
        bar->SetValue(0.5f, false);
        // 30 frames outlast the flash time of 0.2 s, so a flash set off by the first value is over
        // before the tested change.
        Step(30, kDt);
        // Passing true matters for the cases that set 0.5 again, where the value itself does not
        // change.
        bar->SetValue(c.to, true);
        ExpectColor(Shown(*tint), c.flash != nullptr ? *c.flash : base);
        Step(10, kDt);
        if (c.flash != nullptr) {
            const engine::Color half = Shown(*tint);
            // Half way from red to grey is (0.75, 0.25, 0.25), and from green (0.25, 0.75, 0.25).
            // The stronger channel has thus left 1, and the limit of 0.9 allows for the exact
            // frame.
            EXPECT_GT(half.r + half.g, 0.6f) << "half way the flash has faded half";
            EXPECT_LT(std::max(half.r, half.g), 0.9f);
        }
        // Together with the 10 frames before, this makes 0.22 s, just past the flash time.
        Step(12, kDt);
        ExpectColor(Shown(*tint), base);
    }
}

TEST_F(ProgressBarTest, ColorView_KeepsValuesDuringAFlash_AndShowsTheLatestAfterIt)
{
    ProgressBar* bar = MakeBar();
    BarViewColor* tint = AddTint(*bar);
    tint->useGradient = true;
    // Black to white at full alpha turns a value directly into a grey level, so 0.2 must show as
    // (0.2, 0.2, 0.2).
    tint->barGradient.SetKeys({{engine::Color::black(), 0.0f}, {engine::Color::white(), 1.0f}},
                              {{1.0f, 0.0f}, {1.0f, 1.0f}});
    tint->flashOnLoss = true;
    tint->lossColor = {1.0f, 0.0f, 0.0f, 1.0f};
    Step(1, kDt);
    bar->SetValue(0.2f, false);
    // The new value is a loss from the bar's starting value, so red covers the gradient colour for
    // now. The grey checked after 40 frames shows that the value was kept meanwhile.
    ExpectColor(Shown(*tint), tint->lossColor);
    Step(40, kDt);
    ExpectColor(Shown(*tint), {0.2f, 0.2f, 0.2f, 1.0f});

    // The refused override runs first, while the grey from above is still showing; after the
    // accepted one the bar would already be blue.
    const struct
    {
        bool canOverride;
        engine::Color expected;
    } overrides[] = {{false, {0.2f, 0.2f, 0.2f, 1.0f}}, {true, {0.0f, 0.0f, 1.0f, 1.0f}}};
    for (const auto& o : overrides) {
        SCOPED_TRACE(o.canOverride);
        tint->canOverrideColor = o.canOverride;
        bar->SetBarColor({0.0f, 0.0f, 1.0f, 1.0f});
        ExpectColor(Shown(*tint), o.expected);
    }
}

} // namespace
} // namespace QX::Vantel::UI::testing
