/*
 * Builds small rectangle trees under a canvas, attaches layout groups or fitters, lets a layout
 * pass run, and compares the resulting rectangles with sums worked out by hand. Children are
 * measured in their parent's local space, where a group of width 400 runs from -200 to 200 because
 * its pivot is in the middle. Most layouts settle in a Step; the text test forces the canvas
 * update instead, and the aspect ratio test reads the size straight after the setters.
 */
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace ui::testing {

namespace {

// A child's rectangle in its parent's local space.
engine::Rect InParent(const RectTransform* child)
{
    // The child's own rect is relative to its pivot, and localPosition says where that pivot lies
    // in the parent, so adding the two gives parent space. Rotation and scale are not taken into
    // account.
    const engine::Rect own = child->rect();
    const engine::Vector3 at = child->localPosition();
    return {own.x() + at.x, own.y() + at.y, own.width(), own.height()};
}

} // namespace

class LayoutGroups : public UiTest
{
protected:
    // A child with the given preferred size (and flexible share) for its group.
    static RectTransform* AddChild(RectTransform* group, float preferredWidth, float preferredHeight,
                                   float flexible = -1.0f)
    {
        // The one flexible value goes to both axes, so a child given a share of a column's height
        // also takes the column's full width.
        RectTransform* child = MakeRectFor("child", group);
        auto* element = child->gameObject()->AddComponent<LayoutElement>();
        element->SetPreferredWidth(preferredWidth);
        element->SetPreferredHeight(preferredHeight);
        element->SetFlexibleWidth(flexible);
        element->SetFlexibleHeight(flexible);
        return child;
    }

    RectTransform* MakeGroupRect(float width, float height)
    {
        // Each call makes its own canvas, so a test that loops has to destroy the group's parent
        // object to remove the whole tree.
        Canvas* canvas = MakeCanvas("canvas");
        Placement p;
        p.sizeDelta = {width, height};
        return MakeRect("group", canvas, p);
    }
};

TEST_F(LayoutGroups, Horizontal_PlacesChildrenWithPaddingAndSpacing)
{
    const struct
    {
        const char* name;
        TextAnchor alignment;
        // With padding 10, 20, 5, 15 the content is 50 + 8 + 60 + 8 + 70 = 196 wide in a 370 wide
        // inner area, leaving 174. Lower right shifts by all of it: 10 + 174 = 184 from the left,
        // and 5 + (80 - 30) = 55 from the top.
        float firstLeft; // from the group's left edge
        float top;       // down from the group's top edge
    } cases[] = {
        {"upper left", TextAnchor::UpperLeft, 10.0f, 5.0f},
        // 226 of 400 used: the block moves by half the surplus; 30 of the 80 inner height likewise.
        {"middle center", TextAnchor::MiddleCenter, 97.0f, 30.0f},
        {"lower right", TextAnchor::LowerRight, 184.0f, 55.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = MakeGroupRect(400.0f, 100.0f);
        auto* group = rect->gameObject()->AddComponent<HorizontalLayoutGroup>();
        group->SetPadding(RectOffset(10, 20, 5, 15));
        group->SetSpacing(8.0f);
        // With force expand off on both axes the children keep their preferred sizes, and the
        // surplus is left for the alignment to distribute.
        group->SetChildForceExpandWidth(false);
        group->SetChildForceExpandHeight(false);
        group->SetChildAlignment(c.alignment);
        std::vector<RectTransform*> children{AddChild(rect, 50, 30), AddChild(rect, 60, 30), AddChild(rect, 70, 30)};
        Step();
        float left = c.firstLeft;
        for (std::size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE(i);
            const engine::Rect placed = InParent(children[i]);
            // The group's left edge is at -200 and its top edge at 50, so the expected offsets are
            // added to the one and taken from the other.
            EXPECT_NEAR(placed.xMin(), -200.0f + left, 1e-3f);
            EXPECT_NEAR(placed.width(), 50.0f + 10.0f * static_cast<float>(i), 1e-3f);
            EXPECT_NEAR(placed.yMax(), 50.0f - c.top, 1e-3f);
            EXPECT_NEAR(placed.height(), 30.0f, 1e-3f);
            // The next child starts after this one's width and the spacing: for upper left the
            // lefts are 10, 68 and 136.
            left += placed.width() + 8.0f;
        }
        // Padding 10 + 20, widths 180 and two gaps of 8. The preferred width doesn't depend on the
        // alignment.
        EXPECT_NEAR(group->preferredWidth(), 226.0f, 1e-3f);
        engine::Object::DestroyImmediate(rect->parentRect()->gameObject());
    }
}

TEST_F(LayoutGroups, Vertical_SharesTheRoomLeftByFlexibleWeight)
{
    RectTransform* rect = MakeGroupRect(100.0f, 300.0f);
    auto* group = rect->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(10.0f);
    group->SetChildForceExpandHeight(false);
    RectTransform* first = AddChild(rect, 40, 50, 1.0f);
    RectTransform* second = AddChild(rect, 40, 50, 2.0f);
    Step();
    // 190 left over after 50 + 10 + 50: a third to the first, two thirds to the second.
    EXPECT_NEAR(InParent(first).height(), 50.0f + 190.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(InParent(second).height(), 50.0f + 380.0f / 3.0f, 1e-3f);
    // The heights 113.33 and 176.67 plus the gap of 10 fill the 300 exactly, so the second child
    // ends on the group's bottom edge.
    EXPECT_NEAR(InParent(second).yMin(), -150.0f, 1e-3f);
    EXPECT_NEAR(InParent(first).width(), 100.0f, 1e-3f) << "flexible across the column: the whole width";
}

TEST_F(LayoutGroups, ChildrenThatIgnoreLayoutOrAreInactive_AreLeftAlone)
{
    RectTransform* rect = MakeGroupRect(300.0f, 50.0f);
    auto* group = rect->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    RectTransform* first = AddChild(rect, 50, 50);
    RectTransform* ignored = AddChild(rect, 50, 50);
    ignored->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    // An arbitrary offset that the group would overwrite if it placed this child.
    ignored->SetAnchoredPosition({123.0f, 0.0f});
    RectTransform* hidden = AddChild(rect, 50, 50);
    hidden->gameObject()->SetActive(false);
    RectTransform* last = AddChild(rect, 50, 50);
    Step();
    EXPECT_NEAR(InParent(first).xMin(), -150.0f, 1e-3f);
    // The last child follows the first directly, at -150 + 50, so neither the ignored nor the
    // inactive child leaves a gap.
    EXPECT_NEAR(InParent(last).xMin(), -100.0f, 1e-3f);
    EXPECT_NEAR(ignored->anchoredPosition().x, 123.0f, 1e-3f);
    EXPECT_EQ(group->rectChildren().size(), 2u);
}

TEST_F(LayoutGroups, Grid_FillsRowsFromTheCorner)
{
    RectTransform* rect = MakeGroupRect(400.0f, 300.0f);
    auto* grid = rect->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100.0f, 50.0f});
    grid->SetSpacing({10.0f, 5.0f});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 10; ++i) {
        cells.push_back(MakeRectFor("cell", rect));
    }
    Step();
    // A column step is 100 + 10 and a row step 50 + 5, with column index % 3 and row index / 3.
    // Index 4 is column 1, row 1, so (110, 55); index 9 is column 0, row 3, so (0, 165).
    const struct
    {
        std::size_t index;
        float left;
        float top;
    } cases[] = {{0, 0, 0}, {2, 220, 0}, {4, 110, 55}, {9, 0, 165}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const engine::Rect placed = InParent(cells[c.index]);
        EXPECT_NEAR(placed.xMin(), -200.0f + c.left, 1e-3f);
        EXPECT_NEAR(placed.yMax(), 150.0f - c.top, 1e-3f);
        EXPECT_NEAR(placed.width(), 100.0f, 1e-3f);
    }
    // Ten cells in three columns need four rows, and the last has no spacing after it: 215.
    EXPECT_NEAR(grid->preferredHeight(), 4 * 55.0f - 5.0f, 1e-3f) << "four rows";
    grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    Step();
    // The start corner is that of the block of cells, not of the group: the first cell moves to
    // column 2 and row 3, while the block stays at the group's upper left.
    EXPECT_NEAR(InParent(cells[0]).xMin(), -200.0f + 220.0f, 1e-3f);
    EXPECT_NEAR(InParent(cells[0]).yMax(), 150.0f - 165.0f, 1e-3f);
}

TEST_F(LayoutGroups, ContentSizeFitter_GrowsToWhatTheGroupNeeds_NestedGroupsIncluded)
{
    RectTransform* rect = MakeGroupRect(200.0f, 10.0f);
    auto* column = rect->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding(RectOffset(0, 0, 4, 6));
    column->SetSpacing(2.0f);
    rect->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    AddChild(rect, 10, 30);
    // The row has no LayoutElement, so its preferred height must come from its own group: the
    // taller child, 45, not the sum.
    RectTransform* row = MakeRectFor("row", rect);
    row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    AddChild(row, 10, 45);
    AddChild(row, 10, 25);
    // One Step has to settle both levels, the row's needs feeding the column's and those the
    // fitter's.
    Step();
    EXPECT_NEAR(rect->rect().height(), 4.0f + 30.0f + 2.0f + 45.0f + 6.0f, 1e-3f);
    EXPECT_NEAR(row->rect().height(), 45.0f, 1e-3f);
}

TEST_F(LayoutGroups, TextInAFittedRect_TakesItsPreferredHeight)
{
    RectTransform* rect = MakeGroupRect(100.0f, 10.0f);
    auto* text = rect->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("one\ntwo");
    rect->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Canvas::ForceUpdateCanvases();
    // The height is asked for at width 100, the rectangle's own, since wrapping could make it
    // depend on the width.
    EXPECT_NEAR(rect->rect().height(), text->GetPreferredHeight(100.0f), 1e-3f);
    EXPECT_GT(rect->rect().height(), 40.0f);
}

TEST_F(LayoutGroups, AspectRatioFitter_Modes)
{
    // The parent is 600 x 200, the child starts at 80 x 30 and the ratio is 2. Fitting inside is
    // limited by the height: 200 * 2 = 400 wide. Enveloping takes the full width of 600 and so
    // needs a height of 300, beyond the parent's 200.
    const struct
    {
        AspectRatioFitter::AspectMode mode;
        engine::Vector2 size;
    } cases[] = {
        {AspectRatioFitter::AspectMode::WidthControlsHeight, {80.0f, 40.0f}},
        {AspectRatioFitter::AspectMode::HeightControlsWidth, {60.0f, 30.0f}},
        {AspectRatioFitter::AspectMode::FitInParent, {400.0f, 200.0f}},
        {AspectRatioFitter::AspectMode::EnvelopeParent, {600.0f, 300.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        RectTransform* parent = MakeGroupRect(600.0f, 200.0f);
        Placement p;
        p.sizeDelta = {80.0f, 30.0f};
        RectTransform* rect = MakeRect("fitted", parent, p);
        auto* fitter = rect->gameObject()->AddComponent<AspectRatioFitter>();
        fitter->SetAspectRatio(2.0f);
        fitter->SetAspectMode(c.mode);
        // No Step comes before this check, so the setters themselves must have applied the size.
        ExpectNear(rect->rect().size(), c.size);
        engine::Object::DestroyImmediate(parent->parentRect()->gameObject());
    }
}

} // namespace ui::testing
