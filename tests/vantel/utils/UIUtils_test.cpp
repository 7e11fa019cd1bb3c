/*
 * Checks the UIUtils and UGUITool helpers for rectangle edges, bounds between spaces, scroll
 * positions, interactable groups and pointer hits. The plain fixture supplies a canvas, and the
 * scroll fixture builds one fixed view, content and item list on top of it. Scroll results are
 * normalized positions, where 1 shows the content's top and 0 its bottom, and axis 1 is the
 * vertical one. Pointer tests queue their input and then step a frame before they ask what was
 * hit.
 */
#include "vantel/utils/UIUtils.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiFixture.h"
#include "vantel/utils/UGUITool.h"

#include <vector>

namespace QX::Vantel::Utils {
namespace {

using engine::Vector2;
using engine::Vector3;
using ui::testing::ExpectNear;
using ui::testing::Placement;

class UIUtilsTest : public ui::testing::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        canvas = MakeCanvas("canvas");
    }

    ui::Canvas* canvas = nullptr;
};

// With the pivot at the bottom-left corner, the position is that corner itself, so the far edges
// are 100 + 40 and 50 + 30. The corner order is bottom left, top left, top right, bottom right,
// and the four edge helpers must agree with it.
TEST_F(UIUtilsTest, Edges_AreTheWorldCornersOfTheRectangle)
{
    Placement p;
    p.anchorMin = p.anchorMax = Vector2::zero();
    p.pivot = Vector2::zero();
    p.anchoredPosition = Vector2(100, 50);
    p.sizeDelta = Vector2(40, 30);
    ui::RectTransform* rect = MakeRect("rect", canvas, p);

    const std::array<Vector3, 4> corners = UIUtils::GetCorners(rect);
    ExpectNear(corners[0], Vector3(100, 50, 0));
    ExpectNear(corners[1], Vector3(100, 80, 0));
    ExpectNear(corners[2], Vector3(140, 80, 0));
    ExpectNear(corners[3], Vector3(140, 50, 0));
    EXPECT_FLOAT_EQ(UIUtils::MinX(rect), 100.0f);
    EXPECT_FLOAT_EQ(UIUtils::MaxX(rect), 140.0f);
    EXPECT_FLOAT_EQ(UIUtils::MinY(rect), 50.0f);
    EXPECT_FLOAT_EQ(UIUtils::MaxY(rect), 80.0f);
}

// The source is a child of the target, so the target's own scale of 2 must not show in the result.
// A centre of (30, -10) and a size of 20 x 10 give x from 20 to 40 and y from -15 to -5.
TEST_F(UIUtilsTest, TransformBoundsTo_IsTheSmallestBoxInTheTargetSpace_OrEmptyWithoutSource)
{
    Placement p;
    p.sizeDelta = Vector2(200, 200);
    ui::RectTransform* target = MakeRect("target", canvas, p);
    target->SetLocalScale(Vector3(2, 2, 1));
    Placement q;
    q.anchoredPosition = Vector2(30, -10);
    q.sizeDelta = Vector2(20, 10);
    ui::RectTransform* source = MakeRect("source", target, q);

    const engine::Bounds bounds = UIUtils::TransformBoundsTo(source, target);
    ExpectNear(bounds.min(), Vector3(20, -15, 0));
    ExpectNear(bounds.max(), Vector3(40, -5, 0));

    // A missing source is accepted and gives a box of zero size at the origin.
    const engine::Bounds none = UIUtils::TransformBoundsTo(nullptr, target);
    ExpectNear(none.center(), Vector3::zero());
    ExpectNear(none.size(), Vector3::zero());
}

// A 200 x 200 view onto a 200 x 1000 content hung from its top (hidden length 800), with 100-high items
// whose centres lie 50, 450 and 950 below the content's top.
class UIUtilsScrollTest : public UIUtilsTest
{
protected:
    void SetUp() override
    {
        UIUtilsTest::SetUp();
        ui::RectTransform* view =
            MakeRect("view", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
        // Anchors and pivot are both at the top middle, so position zero puts the content's top on
        // the view's top and the rest hangs below it.
        content = MakeRect("content", view, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 1000}});
        // Items hang from the content's top but have their pivot in the middle, so each negative
        // offset gives the depth of the item's centre, not of its edge.
        for (const float depth : {50.0f, 450.0f, 950.0f}) {
            items.push_back(MakeRect("item", content, {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -depth}, {200, 100}}));
        }
        scroll = view->gameObject()->AddComponent<ui::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(ui::ScrollRect::MovementType::Clamped);
        // Runs a frame with the finished setup before a test sets or reads the scroll position.
        Step();
    }

    ui::RectTransform* content = nullptr;
    std::vector<ui::RectTransform*> items;
    ui::ScrollRect* scroll = nullptr;
};

// The distance is divided by the 800 units that do not fit in the view: 400 / 800 = 0.5. The sign
// is kept, so -80 gives -0.1.
TEST_F(UIUtilsScrollTest, NormalizeScrollDistance_IsAShareOfTheHiddenLength)
{
    EXPECT_FLOAT_EQ(UIUtils::NormalizeScrollDistance(scroll, 1, 400.0f), 0.5f);
    EXPECT_FLOAT_EQ(UIUtils::NormalizeScrollDistance(scroll, 1, -80.0f), -0.1f);
}

// The 100 in the formula below is half the view's height. For the item at depth 450 this gives 1 -
// 350 / 800 = 0.5625. The first item would give 1.0625 and the last -0.0625, so they stop at 1 and
// 0, since the content has nothing to show beyond its ends.
TEST_F(UIUtilsScrollTest, ScrollToCenter_BringsTheItemToTheMiddle_WithinTheContentEnds)
{
    struct Case
    {
        int item;
        float start;
        float expected;
    };
    // 1 - (depth - 100) / 800, clamped, whatever the start.
    for (const Case& c : {Case{1, 1.0f, 0.5625f}, Case{1, 0.0f, 0.5625f}, Case{0, 0.3f, 1.0f}, Case{2, 1.0f, 0.0f}}) {
        SCOPED_TRACE(c.item);
        // Item 1 is tried from both ends of the content and must land on the same position, so the
        // helper has to allow for where the content currently is.
        scroll->SetVerticalNormalizedPosition(c.start);
        UIUtils::ScrollToCenter(scroll, items[static_cast<std::size_t>(c.item)], 1);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.expected, 1e-4f);
    }
    // The middle item's centre now sits at the view's centre.
    scroll->SetVerticalNormalizedPosition(1.0f);
    UIUtils::ScrollToCenter(scroll, items[1], 1);
    EXPECT_NEAR(UIUtils::TransformBoundsTo(items[1], scroll->viewRect()).center().y, 0.0f, 1e-2f);
}

// The chosen points are shares of a rectangle's height: 0 is the bottom, 0.5 the middle and 1 the
// top. One form takes an axis and two numbers, the other takes points for both axes and returns
// both amounts, of which y is checked here.
TEST_F(UIUtilsScrollTest, ScrollAmountWithOffset_LinesUpTheChosenPoints)
{
    scroll->SetVerticalNormalizedPosition(1.0f);
    // Centre on centre is ScrollToCenter's answer.
    EXPECT_NEAR(UIUtils::GetScrollAmountWithOffset(scroll, items[1], 1, 0.5f, 0.5f), 0.5625f, 1e-4f);
    // The item's top at the view's top: its top is 400 below the content's top.
    EXPECT_NEAR(UIUtils::GetScrollAmountWithOffset(scroll, items[1], Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f)).y, 0.5f,
                1e-4f);
    // The item's bottom at the view's bottom: 500 below the top, so the view's top is 300 below it.
    UIUtils::ScrollToContent(scroll, items[1], 1, 0.0f, 0.0f);
    // 300 of the 800 hidden units lie above the view, which leaves 0.625.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 300.0f / 800.0f, 1e-4f);

    UIUtils::ScrollToTop(scroll, 1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

// The check climbs from the object through its parents. A group that blocks gives false, and a
// group that ignores its parents ends the climb, but its own flag still counts: "middle blocked
// and ignoring" is false although nothing above it blocks.
TEST_F(UIUtilsTest, GetIsObjectInteractable_FollowsTheGroupsUpToOneThatIgnoresItsParents)
{
    struct Level
    {
        bool group;
        bool interactable;
        bool ignoreParents;
    };
    struct Case
    {
        const char* name;
        Level top;
        Level middle;
        Level leaf;
        bool expected;
    };
    // Marks a level without a group. The loop below skips such a level, so its other two flags are
    // not applied.
    const Level none{false, true, false};
    const Case cases[] = {
        {"no groups", none, none, none, true},
        {"blocked at the top", {true, false, false}, none, none, false},
        {"top blocked, middle ignores it", {true, false, false}, {true, true, true}, none, true},
        {"middle blocked and ignoring", none, {true, false, true}, none, false},
        {"leaf blocked", none, none, {true, false, false}, false},
        {"all allow", {true, true, false}, {true, true, false}, {true, true, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::RectTransform* top = MakeRect("top", canvas);
        ui::RectTransform* middle = MakeRect("middle", top);
        ui::RectTransform* leaf = MakeRect("leaf", middle);
        const std::pair<ui::RectTransform*, Level> levels[] = {{top, c.top}, {middle, c.middle}, {leaf, c.leaf}};
        for (const auto& [rect, level] : levels) {
            if (level.group) {
                auto* group = rect->gameObject()->AddComponent<ui::CanvasGroup>();
                group->SetInteractable(level.interactable);
                group->SetIgnoreParentGroups(level.ignoreParents);
            }
        }
        EXPECT_EQ(UIUtils::GetIsObjectInteractable(leaf), c.expected);
        // Destroying the top takes the middle and the leaf with it, so no group is left over for
        // the next case.
        engine::Object::DestroyImmediate(top->gameObject());
    }
}

TEST_F(UIUtilsTest, PointerTests_SeeWhatTheRaycastHitsUnderThePointer)
{
    ui::Image* image = MakeImageAt("button", canvas, 100.0f, 100.0f, 50.0f, 50.0f);
    ui::Image* other = MakeImageAt("other", canvas, 500.0f, 100.0f, 50.0f, 50.0f);
    // No event system yet: nothing counts as under the pointer.
    ui::Input::QueueMousePosition(Vector2(100.0f, 100.0f));
    // The queued position is read in a frame, so a step has to follow each queued input before the
    // helpers are asked.
    Step();
    EXPECT_FALSE(UIUtils::IsPointerOverUIObject());
    EXPECT_FALSE(UGUITool::IsHitUI());

    MakeEventSystem();
    Step();
    EXPECT_TRUE(UIUtils::IsPointerOverUIObject());
    EXPECT_TRUE(UGUITool::IsHitUI());
    // The object helper compares with what was hit, so the second image gives false although it is
    // on the same canvas.
    EXPECT_TRUE(UGUITool::IsClickSceneObject(image->gameObject()));
    EXPECT_FALSE(UGUITool::IsClickSceneObject(other->gameObject()));

    // A point away from both images, so the answers must go back to false while the event system
    // is still there.
    ui::Input::QueueMousePosition(Vector2(300.0f, 400.0f));
    Step();
    EXPECT_FALSE(UIUtils::IsPointerOverUIObject());
    EXPECT_FALSE(UGUITool::IsHitUI());

    // A touch takes the place of the mouse.
    ui::Input::QueueTouch(0, ui::TouchPhase::Began, Vector2(500.0f, 100.0f));
    // The mouse was left on empty space, so a hit on the second image can only come from the
    // touch.
    Step();
    EXPECT_TRUE(UIUtils::IsPointerOverUIObject());
    EXPECT_TRUE(UGUITool::IsClickSceneObject(other->gameObject()));
}

} // namespace
} // namespace QX::Vantel::Utils
