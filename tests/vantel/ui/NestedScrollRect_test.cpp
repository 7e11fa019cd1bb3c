#include "vantel/ui/NestedScrollRect.h"

#include "InterfaceHelpersFixture.h"
#include "platform/ui/ScriptedInput.h"

#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

using engine::Vector2;

// A vertical scroll view (400 x 400, centred on the 800 x 600 screen) onto a tall content, holding near
// its top a nested view (300 x 200, around the screen's centre) that scrolls only horizontally.
class NestedScrollRectTest : public InterfaceTest
{
protected:
    void SetUp() override
    {
        InterfaceTest::SetUp();
        MakeEventSystem();
        ui::Canvas* canvas = MakeCanvas("canvas");
        ui::RectTransform* outerView =
            MakeRect("outer", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
        outerView->gameObject()->AddComponent<ui::Image>();
        outerContent = MakeRect("outerContent", outerView, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 2000}});
        outer = outerView->gameObject()->AddComponent<ui::ScrollRect>();
        outer->SetContent(outerContent);
        outer->SetHorizontal(false);
        outer->SetInertia(false);

        ui::RectTransform* innerView =
            MakeRect("inner", outerContent, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100}, {300, 200}});
        innerView->gameObject()->AddComponent<ui::Image>();
        innerContent = MakeRect("innerContent", innerView, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {1200, 200}});
        inner = innerView->gameObject()->AddComponent<NestedScrollRect>();
        inner->SetContent(innerContent);
        inner->SetVertical(false);
        inner->SetInertia(false);
        Step();
    }

    // Presses at the screen's centre and drags by each step in turn, one frame apiece, then releases.
    void Drag(const std::vector<Vector2>& steps)
    {
        ui::ScriptedInput mouse;
        Vector2 at{400, 300};
        mouse.Press(at);
        Step();
        for (Vector2 step : steps) {
            at = at + step;
            mouse.Move(at);
            Step();
        }
        mouse.Release();
        Step();
    }

    ui::RectTransform* outerContent = nullptr;
    ui::RectTransform* innerContent = nullptr;
    ui::ScrollRect* outer = nullptr;
    NestedScrollRect* inner = nullptr;
};

TEST_F(NestedScrollRectTest, TheFirstMovement_DecidesWhichViewScrollsForTheWholeGesture)
{
    struct Case
    {
        const char* name;
        std::vector<Vector2> steps;
        float outerMoved;
        float innerMoved;
    };
    const Case cases[] = {
        // The step that starts the drag is not scrolled by; later steps go sideways, yet the whole gesture
        // stays with the outer view.
        {"mainly vertical goes to the outer view", {{5, 30}, {-40, 30}, {-40, 0}}, 30, 0},
        {"mainly horizontal stays with the nested view", {{-30, 5}, {-30, 40}}, 0, -30},
        {"equal movement stays with the nested view", {{-30, 30}, {-30, 0}}, 0, -30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outerContent->SetAnchoredPosition({0, 0});
        innerContent->SetAnchoredPosition({0, 0});
        Step();
        Drag(c.steps);
        EXPECT_NEAR(outerContent->anchoredPosition().y, c.outerMoved, 1e-3f);
        EXPECT_NEAR(innerContent->anchoredPosition().x, c.innerMoved, 1e-3f);
        EXPECT_FALSE(inner->routeToParent());
        EXPECT_FALSE(outer->isDragging());
        EXPECT_FALSE(inner->isDragging());
    }
}

TEST_F(NestedScrollRectTest, WithoutNesting_AVerticalGestureStaysWithTheNestedView)
{
    inner->SetIsNestedScroll(false);
    innerContent->SetAnchoredPosition({-100, 0});
    Drag({{5, 30}, {10, 30}});
    EXPECT_EQ(outerContent->anchoredPosition().y, 0.0f);
    EXPECT_NEAR(innerContent->anchoredPosition().x, -90.0f, 1e-3f);
}

TEST_F(NestedScrollRectTest, AViewWithoutHandlersAbove_DropsTheRoutedGesture)
{
    // The nested view as a root of its own canvas: a vertical gesture has nowhere to go.
    inner->transform()->SetParent(nullptr, true);
    ui::Canvas* own = inner->gameObject()->AddComponent<ui::Canvas>();
    inner->gameObject()->AddComponent<ui::GraphicRaycaster>();
    ASSERT_NE(own, nullptr);
    Step();
    EXPECT_EQ(inner->ParentDragHandler(), nullptr);
    Drag({{0, 30}, {0, 30}});
    EXPECT_EQ(innerContent->anchoredPosition().x, 0.0f);
    EXPECT_FALSE(inner->routeToParent());
}

} // namespace
} // namespace QX::Vantel::UI::testing
