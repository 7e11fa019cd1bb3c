/*
 * Checks the UGUIUtils helpers on controls built under a canvas that SetUp makes fresh for each
 * test. The event tests depend on a difference between two kinds of handler: lambdas added at run
 * time, and SceneListener's message, which a control stores by name as a scene would.
 * SceneListener therefore has to be in the type registry before a test wires it, and SetUp sees to
 * that. The geometry tests place rectangles on an 800 x 600 canvas and compare the helpers'
 * results with positions worked out by hand.
 */
#include "vantel/utils/UGUIUtils.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiFixture.h"

#include <array>
#include <string>
#include <vector>

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using ui::testing::ExpectNear;
using ui::testing::Placement;

// A scene object whose "Count" a scene can wire to a control.
class SceneListener : public engine::MonoBehaviour
{
public:
    int count = 0;
    void Count() { ++count; }

    // SetUp runs this before each test against the same main registry, so a type that is already
    // known is left as it is rather than registered twice. The message name given here is the
    // string the tests pass to AddPersistentListener, so the two must stay equal.
    static void Register(engine::TypeRegistry& registry)
    {
        if (registry.Find<SceneListener>() != nullptr) {
            return;
        }
        registry.Type<SceneListener>("tests.UGUIUtils.SceneListener", engine::TypeGroup::Game)
            .Base<engine::MonoBehaviour>()
            .Factory()
            .Message("Count", &SceneListener::Count);
    }
};

class UGUIUtilsTest : public ui::testing::UiTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because MakeCanvas below is inherited from it.
        UiTest::SetUp();
        SceneListener::Register(engine::TypeRegistry::Main());
        canvas = MakeCanvas("canvas");
    }

    // Hands the button a default pointer event directly, so the click tests need neither an event
    // system nor a pointer position over the button.
    static void Click(ui::Button* button)
    {
        ui::PointerEventData data;
        button->OnPointerClick(data);
    }

    ui::Canvas* canvas = nullptr;
};

// One call has to change three things on the group, and the raycast shows the effect a player
// would notice: a hidden panel no longer catches the pointer.
TEST_F(UGUIUtilsTest, SetVisible_SwitchesAlphaRaycastsAndInteraction_Together)
{
    ui::Image* image = MakeImageAt("panel", canvas, 100.0f, 100.0f, 50.0f, 50.0f);
    auto* group = image->gameObject()->AddComponent<ui::CanvasGroup>();
    ui::EventSystem* eventSystem = MakeEventSystem();
    struct Case
    {
        bool visible;
        float alpha;
        std::size_t hits;
    };
    // Hidden, shown, then hidden again, so the switch is tested in both directions and the last
    // case cannot pass just because of the group's initial state.
    for (const Case& c : {Case{false, 0.0f, 0u}, Case{true, 1.0f, 1u}, Case{false, 0.0f, 0u}}) {
        SCOPED_TRACE(c.visible);
        UGUIUtils::SetVisible(group, c.visible);
        EXPECT_EQ(group->alpha(), c.alpha);
        EXPECT_EQ(group->blocksRaycasts(), c.visible);
        EXPECT_EQ(group->interactable(), c.visible);
        ui::PointerEventData data;
        // This is the position the image was placed at, so whether it is hit depends on the group
        // alone.
        data.position = Vector2(100.0f, 100.0f);
        std::vector<ui::RaycastResult> hits;
        eventSystem->RaycastAll(data, hits);
        EXPECT_EQ(hits.size(), c.hits);
    }
    // A missing group is an error for the caller to handle, not a call that is quietly skipped.
    EXPECT_THROW(UGUIUtils::SetVisible(nullptr, true), base::NullReferenceException);
}

// SetButtonEvent replaces the run-time listeners, including one added earlier with AddListener,
// and leaves the persistent listener wired by name in place. It returns the button it was given.
TEST_F(UGUIUtilsTest, SetButtonEvent_Twice_ClickRunsOnlyTheLatestAction_AndTheSceneListener)
{
    ui::RectTransform* rect = MakeRect("button", canvas);
    auto* button = rect->gameObject()->AddComponent<ui::Button>();
    auto* listener = MakeRect("listener", rect)->gameObject()->AddComponent<SceneListener>();
    button->onClick().AddPersistentListener(listener, "Count");
    std::vector<std::string> calls;
    button->onClick().AddListener([&calls] { calls.push_back("added by code"); });

    EXPECT_EQ(UGUIUtils::SetButtonEvent(button, [&calls] { calls.push_back("first"); }), button);
    EXPECT_EQ(UGUIUtils::SetButtonEvent(button, [&calls] { calls.push_back("second"); }), button);
    Click(button);
    Click(button);

    // Two clicks give "second" twice. An entry "first" or "added by code" would mean that an
    // earlier run-time listener had survived the replacement.
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "second"}));
    EXPECT_EQ(listener->count, 2);

    // A null action clears the run-time listener without putting an empty one in its place, so the
    // click must not throw. The scene listener still hears it, which takes its count from 2 to 3.
    UGUIUtils::SetButtonEvent(button, nullptr);
    EXPECT_NO_THROW(Click(button));
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(listener->count, 3);
}

// Setting a value silently must not detach the listeners. The test first changes three controls
// without a sound, then changes them again through their normal setters and expects each listener
// to answer once.
TEST_F(UGUIUtilsTest, SetValueNoCallback_ChangesTheValueSilently_AndListenersHearTheNextChange)
{
    engine::GameObject* go = MakeRect("controls", canvas)->gameObject();
    auto* listener = go->AddComponent<SceneListener>();
    std::vector<std::string> heard;

    auto* slider = go->AddComponent<ui::Slider>();
    slider->onValueChanged().AddListener([&heard](float v) { heard.push_back("slider " + std::to_string(v)); });
    // The slider also gets a persistent listener, since a silent change has to skip both kinds.
    slider->onValueChanged().AddPersistentListener(listener, "Count");
    UGUIUtils::SetValueNoCallback(slider, 0.5f);
    EXPECT_EQ(slider->value(), 0.5f);

    auto* toggle = go->AddComponent<ui::Toggle>();
    toggle->onValueChanged().AddListener([&heard](bool on) { heard.push_back(on ? "toggle on" : "toggle off"); });
    UGUIUtils::SetValueNoCallback(toggle, false);
    EXPECT_FALSE(toggle->isOn());

    auto* field = go->AddComponent<ui::InputField>();
    field->onValueChanged().AddListener([&heard](const std::string& text) { heard.push_back("field " + text); });
    UGUIUtils::SetValueNoCallback(field, "quiet");
    EXPECT_EQ(field->text(), "quiet");

    // Checked after the three silent calls, so a callback from any one of them would show up here.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(listener->count, 0);

    // Each new value differs from the one set silently above, so each of these calls is a real
    // change that has to be announced.
    slider->SetValue(0.25f);
    toggle->SetIsOn(true);
    field->SetText("loud");
    EXPECT_EQ(heard, (std::vector<std::string>{"slider " + std::to_string(0.25f), "toggle on", "field loud"}));
    // The count is 1 and not 3 because the slider alone was wired to the scene listener.
    EXPECT_EQ(listener->count, 1);
}

// Event data of another kind than the trigger sends.
struct OtherEventData
{
};

// The template argument names the event data type the callback expects. The trigger's entry
// converts the data when the event arrives, so a wrong type is found at dispatch and not when the
// listener is added.
TEST_F(UGUIUtilsTest, AddListener_HandsTheEventDataOfItsKind_AndAnotherDataTypeIsAnInvalidCast)
{
    auto* trigger = MakeRect("trigger", canvas)->gameObject()->AddComponent<ui::EventTrigger>();
    std::vector<Vector2> downs;
    UGUIUtils::AddListener<ui::PointerEventData>(
        trigger, ui::EventTriggerType::PointerDown,
        [&downs](ui::PointerEventData* data) { downs.push_back(data->position); });
    ASSERT_EQ(trigger->triggers().size(), 1u);
    EXPECT_EQ(trigger->triggers()[0].eventID, ui::EventTriggerType::PointerDown);

    ui::PointerEventData data;
    data.position = Vector2(3.0f, 4.0f);
    // The up event is sent first and has no entry, so it must leave the list empty. The down event
    // then adds the single position.
    trigger->OnPointerUp(data);
    trigger->OnPointerDown(data);
    EXPECT_EQ(downs, (std::vector<Vector2>{Vector2(3.0f, 4.0f)}));

    int others = 0;
    // Registering with the wrong type succeeds. The exception comes from the click below, and the
    // callback is never entered, so others stays 0.
    UGUIUtils::AddListener<OtherEventData>(trigger, ui::EventTriggerType::PointerClick,
                                           [&others](OtherEventData*) { ++others; });
    EXPECT_THROW(trigger->OnPointerClick(data), base::InvalidCastException);
    EXPECT_EQ(others, 0);
}

// The panel is moved by just the amount that sticks out over an edge, and its children count
// towards its extent.
TEST_F(UGUIUtilsTest, FixedPositionInCanvas_MovesAPanelBackInsideByWhatSticksOut)
{
    struct Case
    {
        const char* name;
        Vector2 centre;   // from the canvas's bottom-left corner, 100 x 100 panel
        Vector2 childAt;  // a 40 x 40 child's offset from the panel's centre
        Vector2 expected; // centre afterwards
    };
    // At x = 20 a panel 100 wide starts at -30, so it moves 30 to the right and ends at 50. At x =
    // 790 it reaches 840, 40 past the canvas, and goes back to 750. In the child case the panel
    // itself fits, but the child's centre is at 100 - 90 = 10 and its left edge at -10, so the
    // whole panel moves to 110.
    const Case cases[] = {
        {"inside", {400, 300}, {0, 0}, {400, 300}},    {"30 out left", {20, 300}, {0, 0}, {50, 300}},
        {"out right", {790, 300}, {0, 0}, {750, 300}}, {"out bottom", {400, 10}, {0, 0}, {400, 50}},
        {"out top", {400, 580}, {0, 0}, {400, 550}},   {"child out left", {100, 300}, {-90, 0}, {110, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Placement p;
        // With both anchors on the bottom-left corner, the anchored position can be read directly
        // as canvas coordinates.
        p.anchorMin = p.anchorMax = Vector2::zero();
        p.anchoredPosition = c.centre;
        ui::RectTransform* panel = MakeRect("panel", canvas, p);
        Placement child;
        child.anchoredPosition = c.childAt;
        child.sizeDelta = Vector2(40, 40);
        MakeRect("child", panel, child);

        UGUIUtils::FixedPositionInCanvas(panel, canvas);
        ExpectNear(panel->anchoredPosition(), c.expected);
        // Removes the panel and its child at once, so the next case starts on an empty canvas.
        engine::Object::DestroyImmediate(panel->gameObject());
    }
}

// The optional rectangle replaces the canvas area as the limit. At x = 60 the panel spans 10 to
// 110, while the rectangle starts at 200, so it moves by 190 to 250. Its height range of 250 to
// 350 already fits, and y stays.
TEST_F(UGUIUtilsTest, FixedPositionInCanvas_WithARectangle_KeepsThePanelInsideIt)
{
    Placement p;
    p.anchorMin = p.anchorMax = Vector2::zero();
    p.anchoredPosition = Vector2(60, 300);
    ui::RectTransform* panel = MakeRect("panel", canvas, p);
    UGUIUtils::FixedPositionInCanvas(panel, canvas, Rect(200.0f, 0.0f, 600.0f, 600.0f));
    ExpectNear(panel->anchoredPosition(), Vector2(250, 300));
}

TEST_F(UGUIUtilsTest, GraphicCornersAndRect_AreInTheCanvasLocalSpace)
{
    // The root canvas covers the 800 x 600 screen with its centre at its local origin.
    Placement p;
    p.anchorMin = p.anchorMax = Vector2::zero();
    p.anchoredPosition = Vector2(200, 100);
    ui::RectTransform* holder = MakeRect("holder", canvas, p);
    // The scale doubles the 50 x 20 image to 100 x 40. The holder's centre, 200 and 100 from the
    // corner, is (200 - 400, 100 - 300) = (-200, -200) from the canvas centre, so x runs from -250
    // to -150 and y from -220 to -180.
    holder->SetLocalScale(Vector3(2.0f, 2.0f, 1.0f));
    Placement inner;
    inner.sizeDelta = Vector2(50, 20);
    auto* image = MakeRect("image", holder, inner)->gameObject()->AddComponent<ui::Image>();

    std::array<Vector3, 4> corners;
    const Rect rect = UGUIUtils::GraphicLocalRectForVertexHelper(image, corners);
    ExpectNear(rect, Rect(-250.0f, -220.0f, 100.0f, 40.0f));
    // The corners start at the bottom left and go round by top left and top right to bottom right.
    ExpectNear(corners[0], Vector3(-250, -220, 0));
    ExpectNear(corners[1], Vector3(-250, -180, 0));
    ExpectNear(corners[2], Vector3(-150, -180, 0));
    ExpectNear(corners[3], Vector3(-150, -220, 0));

    // Without a canvas above the image there is no space to express the corners in, and the call
    // throws.
    auto* loose = MakeRect("loose", nullptr)->gameObject()->AddComponent<ui::Image>();
    EXPECT_THROW(UGUIUtils::GraphicLocalRectForVertexHelper(loose), base::NullReferenceException);
}

TEST_F(UGUIUtilsTest, WorldToLocalPointInRectangle_GoesThroughTheWorldCameraIntoTheCanvas)
{
    engine::GameObject* eye = engine::GameObject::Create("eye");
    eye->transform()->SetPosition(Vector3(0, 0, -10));
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f); // 60 pixels per world unit on a 600 pixel high screen
    engine::GameObject* target = engine::GameObject::Create("target");
    // One unit right and two down become 60 and -120 pixels from the screen centre, which is also
    // the canvas origin, so no further offset is added.
    target->transform()->SetPosition(Vector3(1.0f, -2.0f, 0.0f));

    ExpectNear(UGUIUtils::WorldToLocalPointInRectangle(target, camera, canvas, nullptr), Vector2(60, -120));
    ExpectNear(UGUIUtils::WorldToLocalPointInRectangle(Vector3(0, 0, 3), camera, canvas, nullptr), Vector2(0, 0));
}

// The last two rectangle values are a width and a height, not a second corner: 1 + 4 = 5 and 2 + 6
// = 8 give the maximum.
TEST_F(UGUIUtilsTest, TransRectToBounds_SpansTheRectangleAtZDepthZero)
{
    const engine::Bounds bounds = UGUIUtils::TransRectToBounds(Rect(1.0f, 2.0f, 4.0f, 6.0f));
    ExpectNear(bounds.center(), Vector3(3, 5, 0));
    ExpectNear(bounds.min(), Vector3(1, 2, 0));
    ExpectNear(bounds.max(), Vector3(5, 8, 0));
}

// The child starts with anchors, pivot, position, size, rotation and scale that all differ from a
// plain fill, so a property the helper forgot to reset would fail a check below.
TEST_F(UGUIUtilsTest, IdentityStreech_MakesTheElementFillItsParent)
{
    Placement p;
    p.sizeDelta = Vector2(300, 200);
    ui::RectTransform* parent = MakeRect("parent", canvas, p);
    Placement odd;
    odd.anchorMin = Vector2(0.2f, 0.1f);
    odd.anchorMax = Vector2(0.3f, 0.9f);
    odd.pivot = Vector2(0, 1);
    odd.anchoredPosition = Vector2(17, -5);
    odd.sizeDelta = Vector2(12, 8);
    ui::RectTransform* child = MakeRect("child", parent, odd);
    child->SetLocalEulerAngles(Vector3(0, 0, 30));
    child->SetLocalScale(Vector3(2, 3, 1));
    // Set last because it also gives the child a depth of 7, which the placement's two-dimensional
    // values cannot do. The helper has to bring that back to zero too.
    child->SetLocalPosition(Vector3(1, 2, 7));

    UGUIUtils::IdentityStreech(child);
    ExpectNear(child->rect(), parent->rect());
    ExpectNear(child->localPosition(), Vector3::zero());
    ExpectNear(child->localScale(), Vector3::one());
    EXPECT_EQ(child->localRotation(), engine::Quaternion::identity());
    ExpectNear(child->pivot(), Vector2(0.5f, 0.5f));
}

} // namespace
