/*
 * Drives a vertical scroll view frame by frame and compares the content's anchored y with values
 * worked out by hand. The fixture builds one view and content per test, and the tests then move
 * the content through velocity, scripted mouse input, normalized positions or direct wheel events.
 * Frames have a fixed length of 1/60 second, because the expected coasting distances depend on it.
 * Tests that wait for motion to end either use Settle or run a fixed number of frames.
 */
#include "platform/ui/ScrollRect.h"

#include "UiFixture.h"
#include "platform/engine/Time.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScriptedInput.h"

#include <cmath>
#include <vector>

namespace ui::testing {
namespace {

using engine::Vector2;

constexpr double kFrame = 1.0 / 60.0;

class ScrollRectTest : public UiTest
{
protected:
    // A 200 x 200 view at the middle of the screen onto a 200 x 1000 content hung from its top:
    // anchored y 0 shows the top (normalized 1), 800 the bottom (normalized 0).
    void SetUp() override
    {
        UiTest::SetUp();
        MakeEventSystem();
        Canvas* canvas = MakeCanvas("canvas");
        RectTransform* view = MakeRect("view", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
        view->gameObject()->AddComponent<Image>();
        content = MakeRect("content", view, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 1000}});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        // Vertical is the one axis left in use, which the wheel test relies on when it turns the
        // wheel sideways.
        scroll->SetHorizontal(false);
        Step();
    }

    float y() const { return content->anchoredPosition().y; }

    // Steps until the content rests inside its bounds (at most `limit` frames); the frames it took, or -1.
    int Settle(int limit = 1200)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            Step(1, kFrame);
            const float normalized = scroll->verticalNormalizedPosition();
            // Zero velocity alone would also accept content at rest outside its bounds, so the
            // position is tested too. The slack of 0.001 equals 0.8 units of the 800 hidden ones.
            if (scroll->velocity() == Vector2::zero() && normalized > -1e-3f && normalized < 1.0f + 1e-3f) {
                return frame;
            }
        }
        return -1;
    }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, Inertia_CoastsWithDecayingSpeed_ThenSettles)
{
    content->SetAnchoredPosition({0, 400});
    std::vector<float> reported;
    scroll->onValueChanged().AddListener([&reported](Vector2 p) { reported.push_back(p.y); });
    scroll->SetVelocity({0, 300});

    Step(1, kFrame);
    // The speed decays before the content moves, so the first frame already travels at the reduced
    // speed: 300 * 0.135^(1/60) is about 290.15, which takes y from 400 to about 404.84.
    const float decayed = 300.0f * std::pow(0.135f, static_cast<float>(kFrame));
    EXPECT_NEAR(scroll->velocity().y, decayed, 1e-3f);
    EXPECT_NEAR(y(), 400.0f + decayed * static_cast<float>(kFrame), 1e-3f);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0], (800.0f - y()) / 800.0f, 1e-4f);

    ASSERT_GT(Settle(), 0);
    // The whole coast is a geometric series, v0 dt q / (1 - q) with q the decay of one frame, less the
    // tail cut off below 1 unit per second.
    const float q = std::pow(0.135f, static_cast<float>(kFrame));
    // With q about 0.967 the series gives about 147.3 units, so the content rests near 547, well
    // short of the end at 800. The tail that is cut off is worth about 0.5 units at most, which
    // the tolerance of 1 covers.
    EXPECT_NEAR(y() - 400.0f, 300.0f * static_cast<float>(kFrame) * q / (1.0f - q), 1.0f);
    const float rest = y();
    const std::size_t reports = reported.size();
    Step(30, kFrame);
    EXPECT_EQ(y(), rest);
    EXPECT_EQ(reported.size(), reports);
}

TEST_F(ScrollRectTest, Release_OutOfBoundsOrClamped_EndsInsideTheContent)
{
    struct Case
    {
        const char* name;
        ScrollRect::MovementType movement;
        bool inertia;
        float start;
        float velocity;
        float rest;
    };
    const Case cases[] = {
        {"elastic springs back past the top", ScrollRect::MovementType::Elastic, true, -60, 0, 0},
        {"elastic springs back past the bottom", ScrollRect::MovementType::Elastic, true, 870, 0, 800},
        {"elastic stops a fling at the end", ScrollRect::MovementType::Elastic, true, 700, 3000, 800},
        {"clamped stops a fling at the end", ScrollRect::MovementType::Clamped, true, 700, 3000, 800},
        {"without inertia nothing coasts", ScrollRect::MovementType::Elastic, false, 300, 3000, 300},
    };
    // The cases share one scroll rect, so each sets the movement type, inertia, position and
    // velocity afresh; otherwise it would start from what the case before left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scroll->SetMovementType(c.movement);
        scroll->SetInertia(c.inertia);
        content->SetAnchoredPosition({0, c.start});
        scroll->SetVelocity({0, c.velocity});
        float furthest = c.start;
        for (int frame = 0; frame < 600; ++frame) {
            Step(1, kFrame);
            // The largest y is kept because the final position cannot show an overshoot that was
            // later undone.
            furthest = std::max(furthest, y());
        }
        // For the case without inertia this is a sharp check: a single frame of coasting at 3000
        // would already move the content by about 48 units.
        EXPECT_NEAR(y(), c.rest, 0.5f);
        EXPECT_EQ(scroll->velocity(), Vector2::zero());
        if (c.movement == ScrollRect::MovementType::Clamped) {
            EXPECT_LE(furthest, 800.0f + 1e-3f);
        }
    }
}

TEST_F(ScrollRectTest, ScriptedDrag_MovesTheContent_WithARubberBandPastTheEnd)
{
    ScriptedInput mouse;
    mouse.Press({400, 300});
    Step(1, kFrame);
    // The drag begins at the first move (past the threshold); the content follows from there on.
    for (int i = 1; i <= 5; ++i) {
        mouse.Move({400, 300 + 20.0f * i});
        Step(1, kFrame);
    }
    EXPECT_TRUE(scroll->isDragging());
    // Five moves of 20 cover 100 pixels, but the first is spent on starting the drag, which leaves
    // 4 * 20 = 80.
    EXPECT_NEAR(y(), 80.0f, 1e-3f);
    EXPECT_GT(scroll->velocity().y, 0.0f);
    mouse.Release();
    Step(1, kFrame);
    EXPECT_FALSE(scroll->isDragging());

    // From the bottom end, 100 more pixels stretch the content by the rubber band only.
    scroll->StopMovement();
    content->SetAnchoredPosition({0, 800});
    Step(1, kFrame);
    mouse.Press({400, 300});
    Step(1, kFrame);
    // This move is used up by starting the drag, so the next one counts in full as 100 pixels past
    // the end.
    mouse.Move({400, 320});
    Step(1, kFrame);
    mouse.Move({400, 420});
    Step(1, kFrame);
    // 100 * 0.55 / 200 is 0.275, so the band is (1 - 1 / 1.275) * 200, about 43.1: the content
    // stops near 843 instead of 900.
    const float band = (1.0f - 1.0f / (100.0f * 0.55f / 200.0f + 1.0f)) * 200.0f;
    EXPECT_NEAR(y() - 800.0f, band, 1e-2f);
    mouse.Release();
    ASSERT_GT(Settle(), 0);
    EXPECT_NEAR(y(), 800.0f, 0.5f);
}

TEST_F(ScrollRectTest, NormalizedPosition_MapsTheHiddenLengthOntoZeroToOne)
{
    struct Case
    {
        float normalized;
        float anchoredY;
    };
    // The expected y is (1 - normalized) * 800, so 0.25 gives 0.75 * 800 = 600.
    const Case cases[] = {{0, 800}, {1, 0}, {0.25f, 600}, {0.5f, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normalized);
        // The axis is given some speed first, so that the last check can show that setting a
        // position also stops it. No frame runs in between, so the stop has to be immediate.
        scroll->SetVelocity({0, 50});
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(y(), c.anchoredY, 1e-3f);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-5f);
        EXPECT_EQ(scroll->velocity().y, 0.0f);
    }
}

TEST_F(ScrollRectTest, Wheel_MovesContentDownWhenTurnedUp)
{
    content->SetAnchoredPosition({0, 400});
    scroll->SetScrollSensitivity(10);
    PointerEventData data;
    data.scrollDelta = {0, 1};
    scroll->OnScroll(data);
    EXPECT_NEAR(y(), 390.0f, 1e-3f);
    // A sideways wheel drives the only axis there is.
    data.scrollDelta = {3, 0};
    scroll->OnScroll(data);
    // 390 + 3 * 10 = 420: a positive sideways turn raises y, whereas a positive vertical turn
    // lowers it.
    EXPECT_NEAR(y(), 420.0f, 1e-3f);

    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    content->SetAnchoredPosition({0, 5});
    data.scrollDelta = {0, 1};
    // Unclamped, this would give 5 - 10 = -5, beyond the top. The limit applies within the call
    // itself, as no frame is stepped before the check.
    scroll->OnScroll(data);
    EXPECT_NEAR(y(), 0.0f, 1e-3f);
}

} // namespace
} // namespace ui::testing
