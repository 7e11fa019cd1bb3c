#include "vantel/ui/ScrollSnap.h"

#include "InterfaceHelpersFixture.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScriptedInput.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

#include <cmath>
#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

using engine::Vector2;

// How often each event of the carousel fired.
struct EventCounts
{
    int changed = 0;
    int selecting = 0;
    int selected = 0;
    int changing = 0;
};

// A carousel as a scene sets it up: a 400 x 250 scroll view at the screen's centre whose viewport fills
// it, its content holding four panels "p0" to "p3" with an image each. A test configures the carousel
// before its first frame (Go), which sets it up.
class ScrollSnapTest : public InterfaceTest
{
protected:
    void SetUp() override
    {
        InterfaceTest::SetUp();
        MakeEventSystem();
        Build();
    }

    // A fresh carousel in place of the last one.
    void Build()
    {
        if (canvas != nullptr) {
            engine::Object::DestroyImmediate(canvas->gameObject());
        }
        counts = {};
        canvas = MakeCanvas("canvas");
        view = MakeRect("view", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 250}});
        view->gameObject()->AddComponent<ui::Image>();
        viewport = MakeRect("viewport", view, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        content = MakeRect("content", viewport, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {100, 100}});
        for (int i = 0; i < 4; ++i) {
            MakeRect("p" + std::to_string(i), content)->gameObject()->AddComponent<ui::Image>();
        }
        scroll = view->gameObject()->AddComponent<ui::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        snap = view->gameObject()->AddComponent<ScrollSnap>();
        snap->onPanelChanged.AddListener([this] { ++counts.changed; });
        snap->onPanelSelecting.AddListener([this] { ++counts.selecting; });
        snap->onPanelSelected.AddListener([this] { ++counts.selected; });
        snap->onPanelChanging.AddListener([this] { ++counts.changing; });
    }

    // Runs the carousel's first frame, which sets it up.
    static void Go() { Step(); }

    // Steps until the glide has reached its panel and the content rests; false when it did not in time.
    bool Settle(int limit = 600)
    {
        for (int frame = 0; frame < limit; ++frame) {
            const Vector2 before = content->anchoredPosition();
            Step();
            if (snap->CurrentPanel() == snap->TargetPanel() &&
                (content->anchoredPosition() - before).magnitude() < 1e-3f) {
                return true;
            }
        }
        return false;
    }

    float PanelX(int i) const { return snap->PanelsRT()[static_cast<std::size_t>(i)]->anchoredPosition().x; }
    std::string PanelName(int i) const { return snap->Panels()[static_cast<std::size_t>(i)]->name(); }
    bool Logged(const std::string& text) const
    {
        for (const auto& entry : logs) {
            if (entry.message.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    ui::Canvas* canvas = nullptr;
    ui::RectTransform* view = nullptr;
    ui::RectTransform* viewport = nullptr;
    ui::RectTransform* content = nullptr;
    ui::ScrollRect* scroll = nullptr;
    ScrollSnap* snap = nullptr;
    EventCounts counts;
};

TEST_F(ScrollSnapTest, Defaults_LayThePanelsOutInARow_WithTheStartingPanelCentred)
{
    Go();
    ASSERT_EQ(snap->PanelsRT().size(), 4u);
    const float expected[] = {200, 700, 1200, 1700};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(PanelX(i), expected[i]);
        ExpectNear(snap->PanelsRT()[i]->sizeDelta(), {400, 250});
    }
    ExpectNear(content->sizeDelta(), {1900, 250});
    ExpectNear(content->anchoredPosition(), {0, 0});
    EXPECT_EQ(snap->CurrentPanel(), 0);
    EXPECT_TRUE(scroll->horizontal());
    EXPECT_FALSE(scroll->vertical());
}

TEST_F(ScrollSnapTest, Layout_FollowsAxisMarginsAndStartingPanel)
{
    struct Case
    {
        const char* name;
        ScrollSnap::MovementAxis axis;
        int starting;
        float margin;
        Vector2 panel1;
        Vector2 panelSize;
        Vector2 contentSize;
        Vector2 contentPosition;
    };
    const Case cases[] = {
        // A vertical carousel stacks upwards from the bottom: 125, 437.5, 750, 1062.5.
        {"vertical", ScrollSnap::MovementAxis::Vertical, 0, 0, {0, 437.5f}, {400, 250}, {400, 1187.5f}, {0, 0}},
        {"vertical from panel 2",
         ScrollSnap::MovementAxis::Vertical,
         2,
         0,
         {0, 437.5f},
         {400, 250},
         {400, 1187.5f},
         {0, -625}},
        {"horizontal from panel 3",
         ScrollSnap::MovementAxis::Horizontal,
         3,
         0,
         {700, 0},
         {400, 250},
         {1900, 250},
         {-1500, 0}},
        {"margins shrink each panel",
         ScrollSnap::MovementAxis::Horizontal,
         0,
         20,
         {700, 0},
         {360, 210},
         {1900, 250},
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        snap->movementAxis = c.axis;
        snap->startingPanel = c.starting;
        snap->leftMargin = snap->rightMargin = snap->topMargin = snap->bottomMargin = c.margin;
        Go();
        ExpectNear(snap->PanelsRT()[1]->anchoredPosition(), c.panel1);
        ExpectNear(snap->PanelsRT()[1]->sizeDelta(), c.panelSize);
        ExpectNear(content->sizeDelta(), c.contentSize);
        ExpectNear(content->anchoredPosition(), c.contentPosition);
        EXPECT_EQ(snap->CurrentPanel(), c.starting);
        EXPECT_EQ(snap->TargetPanel(), c.starting);
    }
}

TEST_F(ScrollSnapTest, GoToPanel_GlidesThere_ChangingEachFrame_ThenChangedOnce)
{
    Go();
    snap->GoToPanel(2);
    EXPECT_EQ(counts.selected, 1);
    EXPECT_EQ(snap->TargetPanel(), 2);
    int framesBeforeArrival = 0;
    while (counts.changed == 0 && framesBeforeArrival < 600) {
        Step();
        if (counts.changed == 0) {
            ++framesBeforeArrival;
            EXPECT_EQ(counts.changing, framesBeforeArrival);
            EXPECT_EQ(snap->CurrentPanel(), 0);
        }
    }
    ASSERT_EQ(counts.changed, 1);
    EXPECT_GT(framesBeforeArrival, 1);
    // The change came when the panel was first within a tenth of the viewport's width of the centre.
    EXPECT_LT(std::fabs(content->anchoredPosition().x + 1000.0f), 40.0f);
    EXPECT_EQ(snap->CurrentPanel(), 2);
    ASSERT_TRUE(Settle());
    EXPECT_NEAR(content->anchoredPosition().x, -1000.0f, 0.5f);
    EXPECT_EQ(counts.changed, 1);
    EXPECT_EQ(counts.changing, framesBeforeArrival);
    EXPECT_FALSE(scroll->inertia());
}

TEST_F(ScrollSnapTest, GoToPanel_OutsideThePanels_DoesNothing)
{
    Go();
    for (int bad : {-1, 4}) {
        snap->GoToPanel(bad);
    }
    EXPECT_EQ(snap->TargetPanel(), 0);
    EXPECT_EQ(counts.selected, 0);
}

TEST_F(ScrollSnapTest, NextAndPrevious_StopAtTheEnds_OrWrapWithInfiniteScrolling)
{
    struct Case
    {
        const char* name;
        bool infinite;
        int starting;
        bool next;
        int target;
    };
    const Case cases[] = {
        {"next inside", false, 1, true, 2},
        {"previous inside", false, 2, false, 1},
        {"next on the last stays", false, 3, true, 3},
        {"previous on the first stays", false, 0, false, 0},
        {"next on the last wraps", true, 3, true, 0},
        {"previous on the first wraps", true, 0, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        snap->infinitelyScroll = c.infinite;
        snap->startingPanel = c.starting;
        Go();
        if (c.next) {
            snap->GoToNextPanel();
        } else {
            snap->GoToPreviousPanel();
        }
        EXPECT_EQ(snap->TargetPanel(), c.target);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(snap->CurrentPanel(), c.target);
        // The target panel sits in the middle of the viewport.
        EXPECT_NEAR(snap->PanelsRT()[c.target]->anchoredPosition().x + content->anchoredPosition().x, 200.0f, 0.5f);
    }
}

TEST_F(ScrollSnapTest, InfiniteScrolling_WrapsPanelsPastHalfTheContentToTheOtherEnd)
{
    snap->infinitelyScroll = true;
    Go();
    // The wrap distance is the content's 1900: panels 2 and 3 went in front of panel 0.
    EXPECT_EQ(scroll->movementType(), ui::ScrollRect::MovementType::Unrestricted);
    EXPECT_FLOAT_EQ(PanelX(2), -700.0f);
    EXPECT_FLOAT_EQ(PanelX(3), -200.0f);
    // Going right brings panel 2 round behind panel 1 again...
    snap->GoToNextPanel();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(snap->CurrentPanel(), 1);
    EXPECT_FLOAT_EQ(PanelX(2), 1200.0f);
    EXPECT_FLOAT_EQ(PanelX(3), -200.0f);
    // ...and on to it, panel 3 follows and panel 0 goes round to the far end.
    snap->GoToNextPanel();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(snap->CurrentPanel(), 2);
    EXPECT_FLOAT_EQ(PanelX(3), 1700.0f);
    EXPECT_FLOAT_EQ(PanelX(0), 2100.0f);
    EXPECT_NEAR(PanelX(2) + content->anchoredPosition().x, 200.0f, 0.5f);
}

TEST_F(ScrollSnapTest, Release_SelectsByReleaseSpeedDirectionAndSnapTarget)
{
    struct Case
    {
        const char* name;
        ScrollSnap::SnapTarget target;
        // Content x: -600 leaves panel 1 100 left of the centre, -400 100 right of it.
        float contentX;
        float releaseVelocityX;
        int expected;
    };
    const Case cases[] = {
        {"slow release settles on the nearest", ScrollSnap::SnapTarget::Next, -600, -50, 1},
        {"swipe left past the centre goes on", ScrollSnap::SnapTarget::Next, -600, -500, 2},
        {"swipe left short of the centre stays", ScrollSnap::SnapTarget::Next, -400, -500, 1},
        {"swipe right short of the centre goes back", ScrollSnap::SnapTarget::Next, -400, 500, 0},
        {"swipe right past the centre stays", ScrollSnap::SnapTarget::Next, -600, 500, 1},
        {"nearest ignores the swipe", ScrollSnap::SnapTarget::Nearest, -600, -500, 1},
        {"previous: swipe left short of the centre goes back", ScrollSnap::SnapTarget::Previous, -400, -500, 0},
        {"previous: swipe right past the centre goes on", ScrollSnap::SnapTarget::Previous, -600, 500, 2},
        {"a tie goes to the lower index", ScrollSnap::SnapTarget::Nearest, -250, -500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        snap->snapTarget = c.target;
        snap->minimumSwipeSpeed = 100;
        Go();
        ui::PointerEventData data;
        snap->OnBeginDrag(data);
        content->SetAnchoredPosition({c.contentX, 0});
        scroll->SetVelocity({c.releaseVelocityX, 0});
        snap->OnEndDrag(data);
        Step();
        EXPECT_EQ(snap->TargetPanel(), c.expected);
    }
}

TEST_F(ScrollSnapTest, ADragAndRelease_ThroughTheEventSystem_SettlesOnTheNextPanel)
{
    Go();
    ui::ScriptedInput mouse;
    mouse.Press({400, 300});
    Step();
    for (int i = 1; i <= 5; ++i) {
        mouse.Move({400.0f - 30.0f * i, 300});
        Step();
        // No glide while the pointer holds the content.
        EXPECT_EQ(snap->TargetPanel(), 0);
    }
    EXPECT_GT(counts.selecting, 0);
    EXPECT_LT(content->anchoredPosition().x, -100.0f);
    mouse.Release();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(snap->CurrentPanel(), 1);
    EXPECT_NEAR(content->anchoredPosition().x, -500.0f, 0.5f);
    EXPECT_EQ(counts.changed, 1);
}

TEST_F(ScrollSnapTest, AddVelocity_CoastsUntilATargetIsSelected)
{
    snap->thresholdSnappingSpeed = 50;
    Go();
    snap->AddVelocity({-3000, 0});
    Step();
    // Still too fast to select: the scroll view coasts on.
    EXPECT_EQ(counts.selected, 0);
    EXPECT_LT(content->anchoredPosition().x, -10.0f);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(counts.selected, 1);
    EXPECT_NEAR(content->anchoredPosition().x, 200.0f - PanelX(snap->CurrentPanel()), 0.5f);
}

TEST_F(ScrollSnapTest, AddAndRemove_KeepTheSelectedPanel)
{
    struct Case
    {
        const char* name;
        int selectedBefore;
        // true: add a copy of the template at `index`; false: remove panel `index`.
        bool add;
        int index;
        int panels;
        int selectedAfter;
        const char* selectedName;
    };
    const Case cases[] = {
        {"remove before the selected one", 2, false, 0, 3, 1, "p2"},
        {"remove after the selected one", 1, false, 3, 3, 1, "p1"},
        {"remove the selected last one", 3, false, 3, 3, 2, "p2"},
        {"remove the selected middle one", 1, false, 1, 3, 1, "p2"},
        {"add before the selected one", 2, true, 0, 5, 3, "p2"},
        {"add at the back", 2, true, 4, 5, 2, "p2"},
        {"add past the back does nothing", 2, true, 5, 4, 2, "p2"},
        {"remove past the back does nothing", 2, false, 4, 4, 2, "p2"},
        {"remove before the front does nothing", 2, false, -1, 4, 2, "p2"},
    };
    engine::GameObject* templ = MakeRect("new", nullptr)->gameObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        snap->startingPanel = c.selectedBefore;
        Go();
        if (c.add) {
            snap->Add(templ, c.index);
        } else {
            snap->Remove(c.index);
        }
        Step();
        ASSERT_EQ(snap->NumberOfPanels(), c.panels);
        ASSERT_EQ(snap->PanelsRT().size(), static_cast<std::size_t>(c.panels));
        EXPECT_EQ(snap->TargetPanel(), c.selectedAfter);
        EXPECT_EQ(snap->CurrentPanel(), c.selectedAfter);
        EXPECT_EQ(PanelName(c.selectedAfter), c.selectedName);
        EXPECT_NEAR(PanelX(c.selectedAfter) + content->anchoredPosition().x, 200.0f, 0.5f);
        // The row is laid out again without gaps.
        EXPECT_FLOAT_EQ(PanelX(c.panels - 1), 200.0f + 500.0f * static_cast<float>(c.panels - 1));
    }
}

TEST_F(ScrollSnapTest, AddAndRemove_WithoutAutomaticLayout_DoNothing)
{
    snap->automaticallyLayout = false;
    Go();
    engine::GameObject* templ = MakeRect("new", nullptr)->gameObject();
    snap->AddToBack(templ);
    snap->RemoveFromFront();
    EXPECT_EQ(snap->NumberOfPanels(), 4);
}

TEST_F(ScrollSnapTest, AnInvalidConfiguration_IsReported_AndNothingIsSetUp)
{
    struct Case
    {
        const char* name;
        int starting;
        float snappingSpeed;
        int toggles;
    };
    const Case cases[] = {
        {"starting panel past the last", 4, 10, -1},
        {"negative starting panel", -1, 10, -1},
        {"negative snapping speed", 0, -1, -1},
        {"a page toggle missing", 0, 10, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        logs.clear();
        snap->startingPanel = c.starting;
        snap->snappingSpeed = c.snappingSpeed;
        if (c.toggles >= 0) {
            ui::RectTransform* pages = MakeRect("pages", canvas);
            for (int i = 0; i < c.toggles; ++i) {
                MakeRect("t" + std::to_string(i), pages)->gameObject()->AddComponent<ui::Toggle>();
            }
            snap->pagination = pages->gameObject();
        }
        Go();
        EXPECT_TRUE(Logged("Invalid configuration."));
        EXPECT_TRUE(snap->PanelsRT().empty());
        // The panels keep their own placement.
        EXPECT_EQ(dynamic_cast<ui::RectTransform*>(content->GetChild(1))->anchoredPosition(), Vector2(0, 0));
        snap->GoToPanel(1);
        Step(3);
        EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
    }
}

TEST_F(ScrollSnapTest, ButtonsAndPageToggles_NavigateAndFollowTheTarget)
{
    ui::RectTransform* pages = MakeRect("pages", canvas);
    std::vector<ui::Toggle*> toggles;
    for (int i = 0; i < 4; ++i) {
        toggles.push_back(MakeRect("t" + std::to_string(i), pages)->gameObject()->AddComponent<ui::Toggle>());
    }
    auto* next = MakeRect("next", canvas)->gameObject()->AddComponent<ui::Button>();
    auto* previous = MakeRect("previous", canvas)->gameObject()->AddComponent<ui::Button>();
    int stale = 0;
    next->onClick().AddListener([&stale] { ++stale; });
    snap->pagination = pages->gameObject();
    snap->nextButton = next;
    snap->previousButton = previous;
    snap->startingPanel = 1;
    Go();

    const auto expectPage = [&toggles](int page) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(toggles[i]->isOn(), i == page);
            EXPECT_EQ(toggles[i]->interactable(), i != page);
        }
    };
    expectPage(1);
    next->onClick().Invoke();
    EXPECT_EQ(stale, 0) << "the button's earlier run-time listeners are cleared";
    EXPECT_EQ(snap->TargetPanel(), 2);
    expectPage(2);
    ASSERT_TRUE(Settle());
    previous->onClick().Invoke();
    EXPECT_EQ(snap->TargetPanel(), 1);

    toggles[3]->SetIsOn(true);
    EXPECT_EQ(snap->TargetPanel(), 3);
    expectPage(3);
    snap->toggleNavigation = false;
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(snap->TargetPanel(), 3);
}

TEST_F(ScrollSnapTest, TransitionEffects_DriveEachPanelByItsDisplacement)
{
    // Value 1 at the centre falling to 0 one panel step (500) away either side.
    const engine::AnimationCurve tent({engine::Keyframe(-500, 0), engine::Keyframe(0, 1), engine::Keyframe(500, 0)});
    for (const char* label : {"localScale.x", "localPosition.z", "localRotation.z", "color.a", "unknown"}) {
        snap->transitionEffects.emplace_back(label, 0, 1, -500, 500, tent, snap);
    }
    snap->transitionEffects.emplace_back(TransitionEffect());
    Go();
    const auto* p0 = snap->PanelsRT()[0].get();
    const auto* p1 = snap->PanelsRT()[1].get();
    EXPECT_NEAR(p0->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(p1->localScale().x, tent.Evaluate(500), 1e-4f);
    // The depth scale and the other axes are kept, so the panel stays hittable.
    EXPECT_EQ(p1->localScale().y, 1.0f);
    EXPECT_EQ(p1->localScale().z, 1.0f);
    EXPECT_NEAR(p0->localPosition().z, 1.0f, 1e-4f);
    EXPECT_NEAR(p0->localEulerAngles().z, 1.0f, 1e-3f);
    EXPECT_NEAR(p0->gameObject()->GetComponent<ui::Image>()->color().a, 1.0f, 1e-4f);
    EXPECT_NEAR(p1->gameObject()->GetComponent<ui::Image>()->color().a, 0.0f, 1e-4f);
    EXPECT_EQ(p1->gameObject()->GetComponent<ui::Image>()->color().r, 1.0f);

    // Half-way to panel 1 both panels are half a step from the centre.
    content->SetAnchoredPosition({-250, 0});
    snap->AddVelocity({});
    Step();
    EXPECT_NEAR(p0->localScale().x, 0.5f, 0.05f);
    EXPECT_NEAR(p1->localScale().x, 0.5f, 0.05f);
    // Panel 1, half a step right of the centre, shrunk to half its width but still hit.
    EXPECT_EQ(HitsAt({650, 300}).front(), "p1");
    EXPECT_EQ(HitsAt({500, 300}).front(), "view");
}

TEST_F(ScrollSnapTest, OcclusionCulling_DeactivatesPanelsOutOfReach)
{
    snap->useOcclusionCulling = true;
    Go();
    // Reach: half the viewport (200) plus one panel (400).
    const bool expected[] = {true, true, false, false};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(snap->Panels()[i]->activeSelf(), expected[i]) << i;
    }
    snap->GoToPanel(3);
    ASSERT_TRUE(Settle());
    const bool after[] = {false, false, true, true};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(snap->Panels()[i]->activeSelf(), after[i]) << i;
    }
}

TEST_F(ScrollSnapTest, WithoutSwipeGestures_ADragCannotMoveTheContent)
{
    snap->swipeGestures = false;
    Go();
    ui::ScriptedInput mouse;
    mouse.Press({400, 300});
    Step();
    for (int i = 1; i <= 4; ++i) {
        mouse.Move({400.0f - 30.0f * i, 300});
        Step();
    }
    EXPECT_EQ(content->anchoredPosition().x, 0.0f);
    mouse.Release();
    Step(2);
    EXPECT_TRUE(scroll->horizontal());
}

} // namespace
} // namespace QX::Vantel::UI::testing
