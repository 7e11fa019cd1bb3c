#include "vantel/ui/RecyclableScrollRect.h"

#include "platform/ui/ScriptedInput.h"
#include "tests/platform/ui/UiFixture.h"
#include "vantel/utils/UIUtils.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

using engine::Vector2;
using Utils::UIUtils;

constexpr double kFrame = 1.0 / 60.0;

// Items 0 .. count - 1; remembers which item each cell shows.
class Items final : public IRecyclableScrollRectDataSource
{
public:
    explicit Items(int32_t count) : count(count) {}

    int32_t GetItemCount() override { return count; }
    void SetCell(ui::RectTransform* cell, int32_t index) override
    {
        shown[cell] = index;
        ++fills;
    }

    int32_t count;
    std::map<ui::RectTransform*, int32_t> shown;
    int fills = 0;
};

// A 200 x 500 view at the middle of the screen (an overlay: world units are pixels) and a content of the
// view's width (or height, for horizontal lists) holding the prototype cell.
class RecyclableScrollRectTest : public ui::testing::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas("canvas");
    }

    void Build(DirectionType direction, Vector2 prototypeSize, Items& items, bool grid = false, int32_t segments = 2)
    {
        const bool vertical = direction == DirectionType::Vertical;
        view = MakeRect("view", canvas,
                        {{0.5f, 0.5f},
                         {0.5f, 0.5f},
                         {0.5f, 0.5f},
                         {0, 0},
                         {vertical ? 200.0f : 500.0f, vertical ? 500.0f : 200.0f}});
        view->gameObject()->AddComponent<ui::Image>();
        const Vector2 anchor = vertical ? Vector2(0.5f, 1) : Vector2(0, 0.5f);
        content = MakeRect("content", view, {anchor, anchor, anchor, {0, 0}, view->sizeDelta()});
        prototype = MakeRect("prototype", content, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, prototypeSize});
        list = view->gameObject()->AddComponent<RecyclableScrollRect>();
        list->SetContent(content);
        list->SetMovementType(ui::ScrollRect::MovementType::Unrestricted);
        list->PrototypeCell = prototype;
        list->Direction = direction;
        list->IsGrid = grid;
        list->SetSegments(segments);
        list->DataSource = &items;
        Step(3, kFrame);
    }

    std::vector<ui::RectTransform*> Cells() const
    {
        std::vector<ui::RectTransform*> cells;
        for (const engine::Ref<ui::RectTransform>& cell : list->recyclingSystem()->CellPool()) {
            cells.push_back(cell.get());
        }
        return cells;
    }

    // Moves the content by delta as a drag would and lets the list see it.
    void Scroll(Vector2 delta)
    {
        content->SetAnchoredPosition(content->anchoredPosition() + delta);
        Step(1, kFrame);
    }

    ui::Canvas* canvas = nullptr;
    ui::RectTransform* view = nullptr;
    ui::RectTransform* content = nullptr;
    ui::RectTransform* prototype = nullptr;
    RecyclableScrollRect* list = nullptr;
};

TEST_F(RecyclableScrollRectTest, Pool_CoversTheViewWithAMargin_AndNeverGrows)
{
    struct Case
    {
        const char* name;
        int32_t items;
        float cellHeight;
        std::size_t pool;
    };
    const Case cases[] = {
        {"the minimum count covers enough", 100, 100, 10},
        {"small cells: the first count covering 1.5 views", 100, 40, 19},
        {"fewer items than the minimum and the coverage", 3, 40, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Items items(c.items);
        Build(DirectionType::Vertical, {200, c.cellHeight}, items);
        ASSERT_EQ(Cells().size(), c.pool);
        EXPECT_FALSE(prototype->gameObject()->activeSelf());
        for (std::size_t i = 0; i < c.pool; ++i) {
            EXPECT_EQ(Cells()[i]->name(), "Cell");
            EXPECT_EQ(items.shown[Cells()[i]], static_cast<int32_t>(i));
        }
        const int fills = items.fills;
        for (int i = 0; i < 40; ++i) {
            Scroll({0, 90});
        }
        EXPECT_EQ(Cells().size(), c.pool);
        EXPECT_EQ(content->childCount(), static_cast<int>(c.pool) + 1);
        if (c.items < 10) {
            EXPECT_EQ(items.fills, fills) << "a list shorter than its pool never recycles";
        }
        engine::GameObject::DestroyImmediate(view->gameObject());
    }
}

TEST_F(RecyclableScrollRectTest, ScrollingThroughAndBack_KeepsEveryItemWhereItBelongs)
{
    struct Case
    {
        const char* name;
        DirectionType direction;
        bool grid;
        float step;
    };
    const Case cases[] = {
        {"vertical list, slowly", DirectionType::Vertical, false, 37},
        {"vertical list, several cells a frame", DirectionType::Vertical, false, 260},
        {"vertical grid of 3", DirectionType::Vertical, true, 45},
        {"horizontal list", DirectionType::Horizontal, false, 53},
        {"horizontal grid of 3", DirectionType::Horizontal, true, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool vertical = c.direction == DirectionType::Vertical;
        Items items(100);
        // Cells 40 long in list form; in grid form three 66.7 x 33.3 cells to a line (the prototype's shape).
        const Vector2 shape = c.grid ? Vector2(200, 100) : Vector2(200, 40);
        Build(c.direction, vertical ? shape : Vector2(shape.y, shape.x), items, c.grid, 3);
        const float line = c.grid ? 200.0f / 3.0f / 2.0f : 40.0f;
        const float across = c.grid ? 200.0f / 3.0f : 0.0f;
        const int perLine = c.grid ? 3 : 1;
        const float end = line * static_cast<float>((items.count + perLine - 1) / perLine) - 500.0f;
        const std::array<engine::Vector3, 4> corners = UIUtils::GetCorners(view);
        const std::size_t pool = Cells().size();

        // Scrolled by s, line L starts at s - L x line from the view's start edge; the cells must show
        // the items in order there, and together hold every line within the view.
        const auto check = [&](float s) {
            std::vector<bool> seen(static_cast<std::size_t>(items.count), false);
            for (ui::RectTransform* cell : Cells()) {
                const int32_t k = items.shown[cell];
                seen[static_cast<std::size_t>(k)] = true;
                const float lineStart = s - static_cast<float>(k / perLine) * line;
                const float sideways = static_cast<float>(k % perLine) * across;
                if (vertical) {
                    ASSERT_NEAR(UIUtils::MaxY(cell), corners[1].y + lineStart, 0.05f) << "item " << k;
                    ASSERT_NEAR(UIUtils::MinX(cell), corners[0].x + sideways, 0.05f) << "item " << k;
                } else {
                    ASSERT_NEAR(UIUtils::MinX(cell), corners[0].x - lineStart, 0.05f) << "item " << k;
                    ASSERT_NEAR(UIUtils::MaxY(cell), corners[1].y - sideways, 0.05f) << "item " << k;
                }
            }
            const int firstLine = static_cast<int>(std::floor(s / line));
            const int lastLine = static_cast<int>(std::ceil((s + 500.0f) / line)) - 1;
            for (int k = firstLine * perLine; k < (lastLine + 1) * perLine && k < items.count; ++k) {
                ASSERT_TRUE(seen[static_cast<std::size_t>(k)]) << "item " << k << " is not shown at " << s;
            }
            ASSERT_EQ(Cells().size(), pool);
        };
        const Vector2 way = vertical ? Vector2(0, 1) : Vector2(-1, 0);
        float s = 0.0f;
        for (; s + c.step <= end; s += c.step) {
            Scroll(way * c.step);
            ASSERT_NO_FATAL_FAILURE(check(s + c.step));
        }
        // The content has jumped back by whole lines: it never wanders further than the pool's length.
        const float along = vertical ? content->anchoredPosition().y : -content->anchoredPosition().x;
        EXPECT_LT(along, line * static_cast<float>(pool / static_cast<std::size_t>(perLine)));
        EXPECT_NEAR(std::fmod(along, line), std::fmod(s, line), 0.05f);
        for (; s - c.step >= 0.0f; s -= c.step) {
            Scroll(way * -c.step);
            ASSERT_NO_FATAL_FAILURE(check(s - c.step));
        }
        engine::GameObject::DestroyImmediate(view->gameObject());
    }
}

TEST_F(RecyclableScrollRectTest, Grid_PlacesCellsAlongTheLines)
{
    Items items(10);
    Build(DirectionType::Vertical, {200, 100}, items, true, 3);
    const std::vector<ui::RectTransform*> cells = Cells();
    ASSERT_EQ(cells.size(), 10u);
    const float width = 200.0f / 3.0f;
    const float height = width / 2.0f;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        ui::testing::ExpectNear(cells[i]->anchoredPosition(),
                                {width * static_cast<float>(i % 3), -height * static_cast<float>(i / 3)});
        ui::testing::ExpectNear(cells[i]->sizeDelta(), {width, height});
    }
    EXPECT_NEAR(content->sizeDelta().y, 4 * height, 1e-3f);
}

TEST_F(RecyclableScrollRectTest, Reload_RebuildsThePoolFromTheTop)
{
    Items items(100);
    Build(DirectionType::Vertical, {200, 40}, items);
    for (int i = 0; i < 20; ++i) {
        Scroll({0, 70});
    }
    Items fewer(4);
    list->ReloadData(&fewer);
    Step(2, kFrame);
    ASSERT_EQ(Cells().size(), 4u);
    EXPECT_EQ(content->anchoredPosition(), Vector2::zero());
    EXPECT_EQ(content->childCount(), 5);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(fewer.shown[Cells()[i]], static_cast<int32_t>(i));
        EXPECT_NEAR(Cells()[i]->anchoredPosition().y, -40.0f * static_cast<float>(i), 1e-3f);
    }
    Scroll({0, 30});
    EXPECT_EQ(fewer.fills, 4);
}

TEST_F(RecyclableScrollRectTest, DragAcrossRecycling_FollowsThePointer)
{
    Items items(100);
    Build(DirectionType::Vertical, {200, 40}, items);
    list->SetInertia(false);
    // The item under the pointer stays under it while the list recycles beneath.
    const auto itemAt = [&](float y) {
        for (ui::RectTransform* cell : Cells()) {
            if (UIUtils::MinY(cell) <= y && y < UIUtils::MaxY(cell)) {
                return items.shown[cell];
            }
        }
        return -1;
    };
    ui::ScriptedInput mouse;
    mouse.Press({400, 290});
    Step(1, kFrame);
    // The drag begins with the first move, past the threshold; the content follows from there on.
    mouse.Move({400, 300});
    Step(1, kFrame);
    const int32_t held = itemAt(300.0f);
    for (int i = 1; i <= 30; ++i) {
        mouse.Move({400, 300.0f + 8.0f * static_cast<float>(i)});
        Step(1, kFrame);
        ASSERT_EQ(itemAt(300.0f + 8.0f * static_cast<float>(i)), held) << "after " << i << " moves";
    }
    EXPECT_EQ(itemAt(300.0f), held + 6);
    EXPECT_LT(content->anchoredPosition().y, 240.0f) << "the content jumped back as cells were recycled";
    mouse.Release();
    Step(1, kFrame);
}

} // namespace
} // namespace QX::Vantel::UI::testing
