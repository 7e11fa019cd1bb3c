/*
 * Drives a paging scroll view with scripted mouse input and checks which page it settles on, where
 * its strip stands and which pages it announces. Build puts a view, strip and pages under the
 * canvas from SetUp and attaches a listener that records announced pages. Drag plays a gesture
 * frame by frame and saves the current page and the announcement count just before release; Settle
 * then gives the strip time to come to rest. Build has to run before Drag or Along, because strip
 * and paging are null until then.
 */
#include "vantel/ui/PagingView.h"

#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScriptedInput.h"
#include "tests/platform/ui/UiFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

using engine::Vector2;

// Frames have a fixed length, so a flick's speed follows from the distance per frame: 30 units a
// frame is 1800 units a second.
constexpr double kFrame = 1.0 / 60.0;
constexpr float kPage = 200.0f;

// A 200 x 200 view at the middle of the screen onto a strip of three 200 x 200 pages, side by side or one
// above the other: page i fills the view when the strip's anchored position is -200 i (or +200 i upwards).
class PagingViewTest : public ui::testing::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas("canvas");
    }

    // With pages at 0 the strip keeps the size of three pages, which leaves something to drag but
    // no page to settle on. A second call overwrites strip and paging, so loops destroy the
    // previous view first.
    void Build(bool horizontal, int pages = 3)
    {
        m_horizontal = horizontal;
        ui::RectTransform* view =
            MakeRect("view", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
        view->gameObject()->AddComponent<ui::Image>();
        // Serves as anchor and pivot for strip and pages alike, on the edge where page 0 begins,
        // so a strip position of 0 lines page 0 up with the view.
        const Vector2 anchor = horizontal ? Vector2(0, 0.5f) : Vector2(0.5f, 1);
        const Vector2 size = horizontal ? Vector2(kPage * 3, kPage) : Vector2(kPage, kPage * 3);
        strip = MakeRect("strip", view, {anchor, anchor, anchor, {0, 0}, size});
        std::vector<engine::Ref<ui::RectTransform>> contents;
        for (int i = 0; i < pages; ++i) {
            // Later pages lie to the right, or further down, which is negative y: page 2 is at x
            // 400 or y -400.
            const Vector2 at = horizontal ? Vector2(kPage * i, 0) : Vector2(0, -kPage * i);
            contents.emplace_back(
                MakeRect("page" + std::to_string(i), strip, {anchor, anchor, anchor, at, {200, 200}}));
        }
        paging = view->gameObject()->AddComponent<PagingView>();
        paging->SetContent(strip);
        paging->SetContents(std::move(contents));
        paging->SetHorizontal(horizontal);
        paging->SetVertical(!horizontal);
        paging->OnValueChanged().AddListener([this](int32_t page) { announced.push_back(page); });
        Step(1, kFrame);
    }

    // The strip's position along the paging axis, counted towards the later pages.
    float Along() const
    {
        const Vector2 p = strip->anchoredPosition();
        return m_horizontal ? -p.x : p.y;
    }

    // Drags from the middle of the view by `distance` towards the later pages in `moves` equal steps, one
    // per frame, then holds still for `hold` frames before releasing.
    void Drag(float distance, int moves, int hold = 0)
    {
        ui::ScriptedInput mouse;
        const Vector2 start(400, 300);
        // This is the pointer's direction: dragging left, or up, brings in the later pages.
        const Vector2 way = m_horizontal ? Vector2(-1, 0) : Vector2(0, 1);
        mouse.Press(start);
        Step(1, kFrame);
        for (int i = 1; i <= moves; ++i) {
            // Positions are worked out from the start instead of being summed, so the last move
            // lands on the full distance: 120 in 6 moves gives offsets 20, 40 and so on to 120.
            mouse.Move(start + way * (distance * static_cast<float>(i) / static_cast<float>(moves)));
            Step(1, kFrame);
        }
        Step(hold, kFrame);
        // Taken while the button is still down, so a test can tell a page change during the drag
        // from one made by the release.
        pageWhileDown = paging->ContentIndex();
        announcedWhileDown = announced.size();
        mouse.Release();
        Step(1, kFrame);
    }

    // 120 frames are two seconds of simulated time.
    void Settle() { Step(120, kFrame); }

    ui::Canvas* canvas = nullptr;
    ui::RectTransform* strip = nullptr;
    PagingView* paging = nullptr;
    std::vector<int32_t> announced;
    int32_t pageWhileDown = -1;
    std::size_t announcedWhileDown = 0;
    bool m_horizontal = true;
};

TEST_F(PagingViewTest, Drags_SettleOnOnePage)
{
    struct Case
    {
        const char* name;
        bool horizontal;
        bool inertia;
        float distance;
        int moves;
        int hold;
        int32_t pageWhileDown;
        int32_t page;
    };
    // Half a page is 100 units, so 120 changes the page while the pointer is down and 60 does not.
    // The flick covers 60 in two frames and is released at once; the slow drag takes six frames
    // and then rests for 40, about 0.67 s, so little speed is left at release.
    const Case cases[] = {
        {"past half a page, held still", true, true, 120, 6, 40, 1, 1},
        {"a short fast flick", true, true, 60, 2, 0, 0, 1},
        {"a short slow drag springs back", true, true, 60, 6, 40, 0, 0},
        {"without inertia nothing is judged", true, false, 120, 6, 0, 0, 0},
        {"vertical, past half a page", false, true, 120, 6, 40, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.horizontal);
        paging->SetInertia(c.inertia);
        Drag(c.distance, c.moves, c.hold);
        EXPECT_EQ(pageWhileDown, c.pageWhileDown);
        EXPECT_EQ(announcedWhileDown, 0u) << "nothing is announced during a drag";
        Settle();
        EXPECT_EQ(paging->ContentIndex(), c.page);
        EXPECT_NEAR(Along(), kPage * static_cast<float>(c.page), 0.5f);
        EXPECT_EQ(announced, c.page == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.page});
        // The fixture lives through the whole loop, so the old view and its recorded pages must go
        // before the next case builds its own.
        engine::GameObject::DestroyImmediate(paging->gameObject());
        announced.clear();
    }
}

TEST_F(PagingViewTest, FirstPagePulledBack_StretchesByTheRubberBand_AndReturns)
{
    Build(true);
    ui::ScriptedInput mouse;
    mouse.Press({400, 300});
    Step(1, kFrame);
    mouse.Move({500, 300});
    Step(1, kFrame);
    mouse.Move({550, 300});
    Step(1, kFrame);
    // The pull is the full 150 units from the press: 150 * 0.55 / 200 is 0.4125, and (1 - 1 /
    // 1.4125) * 200 lets the strip follow by about 58.4 units.
    const float band = (1.0f - 1.0f / (150.0f * 0.55f / 200.0f + 1.0f)) * 200.0f;
    EXPECT_NEAR(strip->anchoredPosition().x, band, 1e-2f);
    mouse.Release();
    Step(1, kFrame);
    Settle();
    EXPECT_EQ(paging->ContentIndex(), 0);
    EXPECT_NEAR(strip->anchoredPosition().x, 0.0f, 0.5f);
    EXPECT_TRUE(announced.empty());
}

TEST_F(PagingViewTest, FlicksOnTheLastPage_KeepTheLastPage)
{
    Build(true);
    // The flicks lead to pages 1 and 2; the third has no page to go to, and staying on page 2 must
    // not announce it again.
    for (int i = 0; i < 3; ++i) {
        Drag(60, 2);
        Settle();
    }
    EXPECT_EQ(paging->ContentIndex(), 2);
    EXPECT_NEAR(strip->anchoredPosition().x, -2 * kPage, 0.5f);
    EXPECT_EQ(announced, (std::vector<int32_t>{1, 2}));
    // And back: a flick the other way goes one page down from the last announced page.
    ui::ScriptedInput mouse;
    mouse.Press({400, 300});
    Step(1, kFrame);
    mouse.Move({430, 300});
    Step(1, kFrame);
    mouse.Move({460, 300});
    Step(1, kFrame);
    mouse.Release();
    Step(1, kFrame);
    Settle();
    EXPECT_EQ(announced, (std::vector<int32_t>{1, 2, 1}));
}

TEST_F(PagingViewTest, Wheel_MovesTheStripWithoutPaging)
{
    Build(true);
    paging->SetScrollSensitivity(10);
    ui::PointerEventData data;
    data.scrollDelta = {0, 12};
    // Calling the handler directly leaves out the event system. 12 * 10 moves the strip by 120,
    // past half a page, yet the page stays 0 and the strip later returns.
    paging->OnScroll(data);
    // Only the horizontal axis pages, so the larger vertical turn drives it, negated.
    EXPECT_NEAR(strip->anchoredPosition().x, -120.0f, 1e-3f);
    EXPECT_EQ(paging->ContentIndex(), 0);
    Settle();
    EXPECT_EQ(paging->ContentIndex(), 0);
    EXPECT_NEAR(strip->anchoredPosition().x, 0.0f, 0.5f);
    EXPECT_TRUE(announced.empty());
}

TEST_F(PagingViewTest, WithoutPagesOrAStrip_NothingMoves)
{
    for (bool withStrip : {true, false}) {
        SCOPED_TRACE(withStrip);
        Build(true, 0);
        if (!withStrip) {
            paging->SetContent(nullptr);
        }
        // An offset of -50 matches no page position, so a snap to a page would show, and the
        // preset velocity would show up as drift if it were applied.
        strip->SetAnchoredPosition({-50, 0});
        paging->SetVelocity({-500, 0});
        Drag(120, 6);
        ui::PointerEventData data;
        data.scrollDelta = {0, 3};
        paging->OnScroll(data);
        Settle();
        EXPECT_EQ(strip->anchoredPosition(), Vector2(-50, 0));
        EXPECT_EQ(paging->ContentIndex(), 0);
        EXPECT_TRUE(announced.empty());
        engine::GameObject::DestroyImmediate(paging->gameObject());
    }
}

TEST_F(PagingViewTest, ListenerThatDestroysTheStrip_EndsTheStep)
{
    Build(true);
    // Build's recording listener is attached already, so page 1 is still recorded. The fixture's
    // strip pointer dangles once this listener has run, which is why the checks below go through
    // paging.
    paging->OnValueChanged().AddListener(
        [this](int32_t) { engine::GameObject::DestroyImmediate(strip->gameObject()); });
    Drag(60, 2);
    Settle();
    EXPECT_EQ(paging->Content(), nullptr);
    EXPECT_EQ(announced, (std::vector<int32_t>{1}));
}

TEST_F(PagingViewTest, Disable_StopsTheMovement)
{
    Build(true);
    paging->SetVelocity({-500, 0});
    paging->SetEnabled(false);
    EXPECT_EQ(paging->Velocity(), Vector2::zero());
}

} // namespace
} // namespace QX::Vantel::UI::testing
