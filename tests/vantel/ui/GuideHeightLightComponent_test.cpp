/*
 * Checks a component that lifts a UI element above the rest by giving it a canvas with overriding
 * sorting on the "Guide" layer, and that puts things back on ClearGuide. Each test adds the
 * component with Highlight, lets a frame pass with Step, since the lift happens on the next frame,
 * and compares the canvas through SortingOf. What comes back depends on the start: a canvas the
 * highlight added disappears, while one the button already had stays and regains its sorting.
 */
#include "vantel/ui/GuideHeightLightComponent.h"

#include "InterfaceHelpersFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

#include <string>

namespace QX::Vantel::UI::testing {
namespace {

// A button under the root canvas, to be highlighted.
class GuideHeightLightTest : public InterfaceTest
{
protected:
    void SetUp() override
    {
        InterfaceTest::SetUp();
        MakeEventSystem();
        root = MakeCanvas("canvas");
        button = MakeImageAt("button", root, 100, 100, 50, 50)->gameObject();
    }

    // The order is set after the component is added but before the next Step, so the frame that
    // applies the highlight already finds it.
    GuideHeightLightComponent* Highlight(int order)
    {
        auto* highlight = button->AddComponent<GuideHeightLightComponent>();
        highlight->order = order;
        return highlight;
    }

    struct Sorting
    {
        bool overrideSorting;
        int order;
        std::string layer;
        bool operator==(const Sorting&) const = default;
    };
    Sorting SortingOf() const
    {
        const auto* canvas = button->GetComponent<ui::Canvas>();
        return {canvas->overrideSorting(), canvas->sortingOrder(), canvas->sortingLayerName()};
    }

    ui::Canvas* root = nullptr;
    engine::GameObject* button = nullptr;
};

TEST_F(GuideHeightLightTest, WithoutACanvas_TheHighlightAddsOne_AndClearGuideTakesItAway)
{
    GuideHeightLightComponent* highlight = Highlight(7);
    EXPECT_EQ(button->GetComponent<ui::Canvas>(), nullptr) << "not before the next frame";
    Step();
    ASSERT_NE(button->GetComponent<ui::Canvas>(), nullptr);
    EXPECT_EQ(SortingOf(), (Sorting{true, 7, "Guide"}));
    EXPECT_NE(button->GetComponent<ui::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(HitsAt({100, 100}).front(), "button");

    highlight->ClearGuide();
    Step();
    EXPECT_EQ(button->GetComponent<ui::Canvas>(), nullptr);
    EXPECT_EQ(button->GetComponent<ui::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(HitsAt({100, 100}).front(), "button");
}

TEST_F(GuideHeightLightTest, AnOwnCanvas_GetsItsSortingBack_EvenAfterASecondHighlight)
{
    auto* canvas = button->AddComponent<ui::Canvas>();
    canvas->SetSortingOrder(5);
    canvas->SetSortingLayerName("Default");
    GuideHeightLightComponent* highlight = Highlight(30);
    Step();
    EXPECT_EQ(SortingOf(), (Sorting{true, 30, "Guide"}));
    // Highlighting twice must not save the raised values as the original ones, or ClearGuide would
    // bring back 30 on "Guide" instead of 5 on "Default".
    highlight->SetHeightLight();
    highlight->ClearGuide();
    Step();
    ASSERT_EQ(button->GetComponent<ui::Canvas>(), canvas);
    EXPECT_EQ(SortingOf(), (Sorting{false, 5, "Default"}));
    // Only the raycaster the highlight added goes.
    EXPECT_EQ(button->GetComponent<ui::GraphicRaycaster>(), nullptr);

    // A ClearGuide with no highlight in place leaves the canvas alone.
    canvas->SetSortingOrder(9);
    // Applying the saved sorting a second time would turn this 9 back into 5.
    highlight->ClearGuide();
    EXPECT_EQ(SortingOf(), (Sorting{false, 9, "Default"}));
}

TEST_F(GuideHeightLightTest, EnablingAgain_HighlightsAgainOnTheNextFrame)
{
    GuideHeightLightComponent* highlight = Highlight(3);
    button->AddComponent<ui::Canvas>();
    Step();
    highlight->ClearGuide();
    EXPECT_EQ(SortingOf(), (Sorting{false, 0, "Default"}));
    highlight->SetEnabled(false);
    highlight->SetEnabled(true);
    // RunGuide stays true from the enabling until the frame that applies the highlight.
    EXPECT_TRUE(highlight->RunGuide);
    Step();
    EXPECT_FALSE(highlight->RunGuide);
    EXPECT_EQ(SortingOf(), (Sorting{true, 3, "Guide"}));
}

} // namespace
} // namespace QX::Vantel::UI::testing
