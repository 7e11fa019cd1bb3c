/*
 * Queues scripted key, mouse, touch and wheel events, advances the fixture by a frame with Step,
 * and compares what Input then reports. Queued events show up after the next Step, so the number
 * and place of the Step calls decide the expected readings. Key and button states are folded into
 * short strings, which lets one comparison cover held, down and up together.
 */
#include "UiFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/ScriptedInput.h"

#include <string>
#include <utility>
#include <vector>

namespace ui::testing {
namespace {

using engine::Vector2;

class InputTest : public UiTest
{
};

// Held, down and up of mouse button 0 as one text, e.g. "H d -".
std::string Button0()
{
    // The flags are joined without separators, so a fresh press reads "Hd-" and a release "--u".
    std::string s;
    s += Input::GetMouseButton(0) ? "H" : "-";
    s += Input::GetMouseButtonDown(0) ? "d" : "-";
    s += Input::GetMouseButtonUp(0) ? "u" : "-";
    return s;
}

// Held, down and up of a key as one text, e.g. "H d -".
std::string Key(KeyCode key)
{
    std::string s;
    s += Input::GetKey(key) ? "H" : "-";
    s += Input::GetKeyDown(key) ? "d" : "-";
    s += Input::GetKeyUp(key) ? "u" : "-";
    return s;
}

TEST_F(InputTest, Keys_ReadDownHeldAndUpForAWholeFrameEachOnItsOwn)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<KeyCode, bool>> queued;
        const char* escape;
        const char* tab;
    };
    // Rows run in order on the same input state, so they can't be reordered. Escape goes down in
    // the first row and stays down until the fourth releases it, hence "H--" in between. A tap
    // within one frame reports down and up but not held.
    const Case cases[] = {
        {"back pressed", {{KeyCode::Escape, true}}, "Hd-", "---"},
        {"held while another goes down", {{KeyCode::Tab, true}}, "H--", "Hd-"},
        {"a repeated press changes nothing", {{KeyCode::Escape, true}}, "H--", "H--"},
        {"both released", {{KeyCode::Escape, false}, {KeyCode::Tab, false}}, "--u", "--u"},
        {"tapped within one frame", {{KeyCode::Escape, true}, {KeyCode::Escape, false}}, "-du", "---"},
        {"None is no key", {{KeyCode::None, true}}, "---", "---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [key, down] : c.queued) {
            Input::QueueKey(key, down);
        }
        Step();
        EXPECT_EQ(Key(KeyCode::Escape), c.escape);
        EXPECT_EQ(Key(KeyCode::Tab), c.tab);
        EXPECT_EQ(Key(KeyCode::None), "---");
    }
}

TEST_F(InputTest, MouseButton_ReadsDownHeldAndUpForAWholeFrame)
{
    ScriptedInput mouse;
    struct Case
    {
        const char* name;
        void (*queue)(ScriptedInput&);
        const char* reading;
    };
    const Case cases[] = {
        {"press",
         [](ScriptedInput& m) {
             m.Press({10, 20});
         },
         "Hd-"},
        {"hold", [](ScriptedInput&) {}, "H--"},
        {"release", [](ScriptedInput& m) { m.Release(); }, "--u"},
        {"idle", [](ScriptedInput&) {}, "---"},
        {"press and release in one frame",
         [](ScriptedInput& m) {
             m.Press({30, 40});
             m.Release();
         },
         "-du"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before queuing, so the next check shows that queuing alone leaves the current
        // reading unchanged.
        const std::string before = Button0();
        c.queue(mouse);
        EXPECT_EQ(Button0(), before) << "queued input waits for the next frame";
        Step();
        EXPECT_EQ(Button0(), c.reading);
        EXPECT_EQ(Button0(), c.reading) << "stable within the frame";
    }
    // The last press put the pointer at (30, 40), and the release did not move it.
    ExpectNear(Input::mousePosition(), {30, 40, 0});
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, Touch_GoesThroughItsPhases_AndDrivesTheMouse)
{
    ScriptedInput finger(ScriptedInput::Device::Touch, 4);
    finger.Press({100, 100});
    finger.Release(); // lifted within the frame it began: seen ending one frame later
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(Button0(), "Hd-");
    // This second frame delivers the lift held back from the first, so that Began is seen before
    // Ended; the third frame drops the touch.
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Button0(), "--u");
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::mousePresent());

    finger.Press({100, 100});
    Step();
    // The first Step reports the new touch as Began; this one, with nothing queued, turns it
    // Stationary.
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    finger.Move({130, 90});
    Step();
    const Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    // From (100, 100) to (130, 90) is 30 across and -10 up.
    ExpectNear(moved.deltaPosition, {30, -10});
    ExpectNear(Input::mousePosition(), {130, 90, 0});
    EXPECT_NEAR(moved.deltaTime, 1.0f / 60.0f, 1e-5f);
    // One touch is active, so index 1 is already out of range.
    EXPECT_THROW(Input::GetTouch(1), base::ArgumentOutOfRangeException);
}

TEST_F(InputTest, Scroll_IsTheSumOfTheFramesWheelMovement)
{
    ScriptedInput mouse;
    mouse.Scroll({0, 1});
    mouse.Scroll({0.5f, 2});
    Step();
    // Both queued movements add up: 0 + 0.5 across and 1 + 2 up. The next frame starts again from
    // zero.
    ExpectNear(Input::mouseScrollDelta(), {0.5f, 3});
    Step();
    ExpectNear(Input::mouseScrollDelta(), {0, 0});
}

} // namespace
} // namespace ui::testing
