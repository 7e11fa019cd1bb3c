/*
 * Checks two components that pass pointer events on from their owner: one hands drags to a
 * surrounding list, the other hands clicks to objects under the same pointer position. Recorders
 * add each event they receive to a shared list, which TakeEvents() returns and empties. Tests
 * therefore empty it after building a scene and compare only what the click added. Creation order
 * matters, as later siblings lie in front.
 */
#include "platform/ui/ScriptedInput.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/EventRecorders.h"
#include "tests/platform/ui/UiFixture.h"
#include "vantel/ui/DragEventsPropagator.h"
#include "vantel/ui/PointerClickEventPropagator.h"

#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

using engine::GameObject;
using engine::Vector2;
using ui::testing::ClickRecorder;
using ui::testing::TakeEvents;
using Events = std::vector<std::string>;

class EventPropagatorTest : public ui::testing::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas("canvas");
        TakeEvents();
    }

    void TearDown() override
    {
        // Drops events that a test did not collect, so that they cannot show up in the next one.
        TakeEvents();
        UiTest::TearDown();
    }

    // A 100 x 100 image centred on the screen point (400, 300); later siblings lie in front.
    GameObject* Square(const std::string& name, engine::Component* parent)
    {
        return MakeImageAt(name, parent, 400, 300, 100, 100)->gameObject();
    }

    // Clicks the middle of the screen; the clicks that were received, in order.
    static Events Clicks()
    {
        ui::ScriptedInput mouse;
        mouse.Press({400, 300});
        mouse.Release();
        Step();
        Events clicks;
        for (const std::string& event : TakeEvents()) {
            // The recorders note other pointer events as well; only the clicks matter here.
            if (event.ends_with(".click")) {
                clicks.push_back(event);
            }
        }
        return clicks;
    }

    ui::Canvas* canvas = nullptr;
};

// The card fills the visible part of the list, so the press lands on the card and the list can
// only move if the card's propagator passes the drag on.
TEST_F(EventPropagatorTest, DragOnACardInAList_AlsoDragsTheList)
{
    ui::RectTransform* view = MakeRect("view", canvas, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 300}, {200, 200}});
    view->gameObject()->AddComponent<ui::Image>();
    ui::RectTransform* content = MakeRect("content", view, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 1000}});
    auto* scroll = view->gameObject()->AddComponent<ui::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // The content is 1000 high in a view of 200, so a scroll of 60 stays well inside its range.
    ui::RectTransform* card = MakeRect("card", content, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 200}});
    card->gameObject()->AddComponent<ui::Image>();
    card->gameObject()->AddComponent<DragEventsPropagator>();
    Step();

    ui::ScriptedInput mouse;
    mouse.Press({400, 300});
    Step();
    for (int i = 1; i <= 4; ++i) {
        mouse.Move({400, 300 + 20.0f * i});
        Step();
    }
    EXPECT_TRUE(scroll->isDragging());
    // The pointer moves 4 x 20 = 80, but the first move only starts the drag. The remaining three
    // scroll by 60.
    EXPECT_NEAR(content->anchoredPosition().y, 60.0f, 1e-3f);
    mouse.Release();
    Step();
    // The end of the drag must be passed on too, or the list would still count as dragged.
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(EventPropagatorTest, Click_GoesToTheReceiversBehindTheOwner)
{
    struct Case
    {
        const char* name;
        bool toAll;
        Events expected;
    };
    const Case cases[] = {
        {"first receiver only", false, {"near.click"}},
        {"every receiver, front to back", true, {"near.click", "far.click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* far = Square("far", canvas);
        far->AddComponent<ClickRecorder>();
        GameObject* near = Square("near", canvas);
        near->AddComponent<ClickRecorder>();
        // Created last, the owner is in front and takes the real click. It has no recorder, so it
        // never appears in the expected events.
        GameObject* owner = Square("owner", canvas);
        owner->AddComponent<PointerClickEventPropagator>()->SetPropagatorToAll(c.toAll);
        TakeEvents();
        EXPECT_EQ(Clicks(), c.expected);
        for (GameObject* go : {far, near, owner}) {
            // The next case builds squares with the same names in the same place; any left over
            // would receive clicks as well.
            GameObject::DestroyImmediate(go);
        }
    }
}

TEST_F(EventPropagatorTest, Relay_PassesOverWhatLiesInFrontOfTheOwner)
{
    // Hits under the pointer, front to back, for each case:
    //   front receiver: label (received by panel), owner, panel, other -> the panel was in front: other
    //   nothing behind:  front, owner -> the hits in front are the candidates: front
    GameObject* other = Square("other", canvas);
    other->AddComponent<ClickRecorder>();
    GameObject* panel = Square("panel", canvas);
    panel->AddComponent<ClickRecorder>();
    auto* panelRect = panel->GetComponent<ui::RectTransform>();
    const ui::testing::Placement centred{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}};
    // Owner and label are both children of the panel. The label comes later and so covers the
    // owner, and having no click handler itself it leaves its clicks to the panel.
    auto* owner = MakeRect("owner", panelRect, centred)->gameObject();
    owner->AddComponent<ui::Image>();
    auto* propagator = owner->AddComponent<PointerClickEventPropagator>();
    MakeRect("label", panelRect, centred)->gameObject()->AddComponent<ui::Image>();
    Step();
    ui::PointerEventData data;
    data.position = {400, 300};
    // Called directly, because a real click would land on the label and go to the panel without
    // reaching the owner.
    propagator->OnPointerClick(data);
    EXPECT_EQ(TakeEvents(), (Events{"other.click"}));

    GameObject::DestroyImmediate(other);
    // This also destroys the owner and label inside the panel, so the propagator pointer is set
    // anew below.
    GameObject::DestroyImmediate(panel);
    GameObject* bottom = Square("owner", canvas);
    propagator = bottom->AddComponent<PointerClickEventPropagator>();
    Square("front", canvas)->AddComponent<ClickRecorder>();
    Step();
    propagator->OnPointerClick(data);
    EXPECT_EQ(TakeEvents(), (Events{"front.click"}));
}

// The top relay passes the click to the back one. With nothing behind it, the back relay would
// take the hits in front as candidates and send the click to the top again, without end. Each
// recorder must see the click exactly once.
TEST_F(EventPropagatorTest, TwoRelaysFacingEachOther_StopAfterOnePass)
{
    for (const char* name : {"back", "top"}) {
        GameObject* go = Square(name, canvas);
        go->AddComponent<ClickRecorder>();
        go->AddComponent<PointerClickEventPropagator>()->SetPropagatorToAll(true);
    }
    TakeEvents();
    EXPECT_EQ(Clicks(), (Events{"top.click", "back.click"}));
}

} // namespace
} // namespace QX::Vantel::UI::testing
