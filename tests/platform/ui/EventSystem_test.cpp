/*
 * Feeds scripted mouse and touch input through the event system, one Step per frame, and compares
 * the journal of recorder components with the exact sequence expected. The cases cover climbing
 * from the object hit to the nearest handler, hover, clicks, drag thresholds, scrolling and
 * handlers that throw or destroy their object. TakeEvents empties the journal, so each expectation
 * covers only what happened since the previous one.
 */
#include "EventRecorders.h"
#include "UiFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/ScriptedInput.h"

#include <stdexcept>

namespace ui::testing {
namespace {

using engine::GameObject;
using engine::Vector2;
using Events = std::vector<std::string>;

class EventSystemTest : public UiTest
{
protected:
    // The static journal may hold entries from elsewhere, so it is emptied before the objects are
    // made. One frame then passes with the canvas and event system in place before a test scripts
    // its input.
    void SetUp() override
    {
        UiTest::SetUp();
        EventJournal().clear();
        m_system = MakeEventSystem();
        m_canvas = MakeCanvas("canvas");
        Step();
    }

    void TearDown() override
    {
        EventJournal().clear();
        UiTest::TearDown();
    }

    // canvas > panel (hover) > button (click, hover) > label (no handlers), centred at (100, 100).
    GameObject* BuildButton()
    {
        Image* panel = MakeImageAt("panel", m_canvas, 100, 100, 300, 300);
        panel->gameObject()->AddComponent<HoverRecorder>();
        Image* button = MakeImageAt("button", panel, 150, 150, 200, 100);
        button->gameObject()->AddComponent<ClickRecorder>();
        button->gameObject()->AddComponent<HoverRecorder>();
        // Stretched over the whole button, the label's image is what the pointer hits. It has no
        // recorder, so events must climb from it to reach the button.
        MakeRect("label", button, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})->gameObject()->AddComponent<Image>();
        return button->gameObject();
    }

    EventSystem* m_system = nullptr;
    Canvas* m_canvas = nullptr;
};

TEST_F(EventSystemTest, ScriptedClick_ReachesTheNearestHandlersUpFromTheHit)
{
    BuildButton();
    ScriptedInput mouse;
    mouse.Move({100, 100});
    Step();
    EXPECT_EQ(TakeEvents(), (Events{"button.enter", "panel.enter"}));
    EXPECT_TRUE(m_system->IsPointerOverGameObject());
    // The mouse's data is found under id -1. It names the object actually hit, even though the
    // label handles nothing itself.
    EXPECT_EQ(m_system->inputModule().GetPointerData(-1)->pointerEnter->name(), "label");

    mouse.Press({100, 100});
    Step();
    mouse.Release();
    Step();
    EXPECT_EQ(TakeEvents(), (Events{"button.down", "button.up", "button.click"}));

    // A press and a release in one frame still click; a release elsewhere does not.
    mouse.Press({100, 100});
    mouse.Release();
    Step();
    EXPECT_EQ(TakeEvents(), (Events{"button.down", "button.up", "button.click"}));
    mouse.Press({100, 100});
    Step();
    // The release happens over empty space. The button that took the press still gets its up, but
    // no click, and the exits follow after the up.
    mouse.Move({600, 500});
    mouse.Release();
    Step();
    EXPECT_EQ(TakeEvents(), (Events{"button.down", "button.up", "button.exit", "panel.exit"}));
    EXPECT_FALSE(m_system->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, ScriptedTouch_EntersOnPressAndExitsOnRelease)
{
    BuildButton();
    ScriptedInput finger(ScriptedInput::Device::Touch, 3);
    finger.Press({100, 100});
    finger.Release(); // waits a frame: a touch is always seen beginning
    Step();
    // For a touch the enters come before the down, and the release below brings the exits too,
    // since a lifted finger hovers over nothing. Its pointer data is then dropped.
    EXPECT_EQ(TakeEvents(), (Events{"button.enter", "panel.enter", "button.down"}));
    EXPECT_TRUE(m_system->IsPointerOverGameObject(3));
    Step();
    EXPECT_EQ(TakeEvents(), (Events{"button.up", "button.click", "button.exit", "panel.exit"}));
    EXPECT_EQ(m_system->inputModule().GetPointerData(3), nullptr);
}

TEST_F(EventSystemTest, Drag_BeginsPastTheThreshold_AndCancelsTheClick)
{
    struct Case
    {
        float distance;
        Events events;
    };
    // The threshold is inclusive: 9 pixels still click, 10 start a drag. In the second row, begin,
    // the item's early up and the first drag come from the move to 110, the second drag from the
    // move to 400, and the release gives the drop before the end, with no click.
    const Case cases[] = {
        {9, {"item.down", "list.potential", "item.up", "item.click"}},
        {10,
         {"item.down", "list.potential", "list.begin", "item.up", "list.drag", "list.drag", "target.drop", "list.end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // canvas > list (drag) > item (click); target (drop) beside the list.
        Image* list = MakeImageAt("list", m_canvas, 100, 100, 300, 200);
        list->gameObject()->AddComponent<DragRecorder>();
        MakeImageAt("item", list, 150, 100, 50, 50)->gameObject()->AddComponent<ClickRecorder>();
        Image* target = MakeImageAt("target", m_canvas, 400, 100, 100, 100);
        target->gameObject()->AddComponent<DropRecorder>();
        m_system->SetPixelDragThreshold(10);

        ScriptedInput mouse;
        mouse.Press({100, 100});
        Step();
        // Going in two halves shows that distance is measured from the press, not per frame: with
        // 10, each move is only 5 pixels, yet the second one starts the drag.
        mouse.Move({100 + c.distance / 2, 100});
        Step();
        mouse.Move({100 + c.distance, 100});
        Step();
        if (c.distance >= 10) {
            mouse.Move({400, 100});
            Step();
        } else {
            // No frame runs between this move and the release, so both are seen together, back at
            // the point of the press.
            mouse.Move({100, 100});
        }
        mouse.Release();
        Step();
        EXPECT_EQ(TakeEvents(), c.events);
        engine::Object::DestroyImmediate(list->gameObject());
        engine::Object::DestroyImmediate(target->gameObject());
        Step();
    }
}

TEST_F(EventSystemTest, Scroll_ReachesTheNearestScrollHandlerUp)
{
    Image* area = MakeImageAt("area", m_canvas, 100, 100, 200, 200);
    auto* recorder = area->gameObject()->AddComponent<DropRecorder>();
    MakeImageAt("inner", area, 100, 100, 50, 50);
    ScriptedInput mouse;
    mouse.Move({100, 100});
    mouse.Scroll({0, 2});
    Step();
    EXPECT_EQ(TakeEvents(), Events{"area.scroll"});
    ExpectNear(recorder->last.scrollDelta, {0, 2});
    // A scroll lasts one frame, so a second frame without new input sends nothing.
    Step();
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(EventSystemTest, HandlerThatDestroysOrThrows_LeavesTheRestOfTheSendIntact)
{
    GameObject* button = BuildButton();
    auto* second = button->AddComponent<ClickRecorder>();
    // This finds the recorder added by BuildButton, which comes ahead of the second in the sending
    // order. Both sit on one object and write the same names, so a doubled entry means both were
    // reached.
    auto* first = button->GetComponent<ClickRecorder>();
    first->actions["down"] = [](PointerEventData&) { throw std::runtime_error("handler failed"); };
    first->actions["click"] = [button](PointerEventData&) { engine::Object::DestroyImmediate(button); };
    (void)second;

    ScriptedInput mouse;
    mouse.Press({100, 100});
    Step();
    // The second "button.down" proves that the exception did not stop the send; it was logged
    // instead. With the mouse, the press is handled before hover, so the enters come last, unlike
    // with a touch.
    EXPECT_EQ(TakeEvents(), (Events{"button.down", "button.down", "button.enter", "panel.enter"}));
    EXPECT_EQ(CountLogs(engine::LogType::Exception), 1u);

    mouse.Release();
    Step();
    // The second recorder died with its object before its turn. What the frame's raycast hit is gone, so
    // the pointer counts as over nothing until the next frame finds the panel.
    EXPECT_EQ(TakeEvents(), (Events{"button.up", "button.up", "button.click", "panel.exit"}));
    Step();
    EXPECT_EQ(TakeEvents(), Events{"panel.enter"});
    mouse.Move({600, 500});
    Step();
    EXPECT_EQ(TakeEvents(), Events{"panel.exit"});
}

TEST_F(EventSystemTest, GetEventHandler_FindsTheNearestLiveHandlerUp)
{
    GameObject* button = BuildButton();
    GameObject* label = button->transform()->GetChild(0)->gameObject();
    GameObject* panel = button->transform()->parent()->gameObject();
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(label), button);
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerEnterHandler>(label), button);
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IDropHandler>(label), nullptr);

    // A disabled component does not count as a handler. The search goes on up to the panel, which
    // only handles hover, and ends with null.
    button->GetComponent<ClickRecorder>()->SetEnabled(false);
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(label), nullptr);
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerEnterHandler>(panel), panel);
    PointerEventData data;
    // Execute reports whether a handler took the event; the button's only click handler is
    // disabled, so the result is false and nothing is journalled.
    EXPECT_FALSE(ExecuteEvents::Execute<IPointerClickHandler>(button, data, &IPointerClickHandler::OnPointerClick));
    EXPECT_TRUE(TakeEvents().empty());
}

} // namespace
} // namespace ui::testing
