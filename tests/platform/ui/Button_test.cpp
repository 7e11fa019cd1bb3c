/*
 * Clicks buttons by passing a left-button event straight to OnPointerClick, with no event system
 * or frame involved, and counts which listeners run. Two kinds of listener are kept apart
 * throughout: scene listeners, stored as a target object and a method name, and run-time
 * listeners, which are plain callables. ListenerTarget offers methods registered by name for the
 * first kind, and lambdas that write to locals serve as the second. MakeButton puts the target
 * beneath the button, so that a clone of the button brings a target of its own.
 */
#include "platform/ui/Button.h"

#include "UiFixture.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEventData.h"

#include <string>
#include <vector>

namespace ui::testing {
namespace {

using engine::FieldValue;

// A scene object whose methods a scene can wire to a button: "Count" and "Take" (a float).
class ListenerTarget : public engine::MonoBehaviour
{
public:
    int count = 0;
    std::vector<float> taken;

    void Count() { ++count; }
    void Take(float value) { taken.push_back(value); }

    // The main registry outlives a single test while SetUp runs before each one, so a type that is
    // already known is left as it is.
    static void Register(engine::TypeRegistry& registry)
    {
        if (registry.Find<ListenerTarget>() != nullptr) {
            return;
        }
        // The names given here are the strings that AddPersistentListener has to be called with; a
        // name that is not registered ends in a logged error on the click.
        registry.Type<ListenerTarget>("ui.testing.ListenerTarget", engine::TypeGroup::Game)
            .Base<engine::MonoBehaviour>()
            .Factory()
            .Message("Count", &ListenerTarget::Count)
            .Message("Take", &ListenerTarget::Take);
    }
};

class ButtonTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Has to come before a button is clicked, because scene listeners reach their methods by
        // registered name.
        ListenerTarget::Register(engine::TypeRegistry::Main());
        m_canvas = MakeCanvas("canvas");
    }

    // A button with one listener set up as a scene would: its child "target" counts clicks.
    Button* MakeButton()
    {
        RectTransform* rt = MakeRect("button", m_canvas);
        auto* button = rt->gameObject()->AddComponent<Button>();
        auto* target = MakeRect("target", rt)->gameObject()->AddComponent<ListenerTarget>();
        button->onClick().AddPersistentListener(target, "Count");
        return button;
    }

    // Relies on the target being the button's first child, as MakeButton builds it. This holds for
    // a clone too, but not for a button made by hand without children.
    static ListenerTarget* TargetOf(Button* button)
    {
        return button->transform()->GetChild(0)->GetComponent<ListenerTarget>();
    }

    static void Click(Button* button)
    {
        PointerEventData data;
        data.button = PointerEventData::InputButton::Left;
        button->OnPointerClick(data);
    }

    Canvas* m_canvas = nullptr;
};

TEST_F(ButtonTest, RuntimeListeners_AreReplacedWhileSceneListenersStay)
{
    Button* button = MakeButton();
    std::vector<std::string> calls;
    button->onClick().AddListener([&calls] { calls.push_back("first"); });
    Click(button);

    // Give the button a single run-time action, twice over.
    for (const char* action : {"second", "third"}) {
        // Clears only the run-time listeners. The second turn therefore drops "second" before any
        // click could reach it, while the scene listener stays and counts both clicks.
        button->onClick().RemoveAllListeners();
        // The action is captured by value, as the loop variable is gone by the time of the click.
        button->onClick().AddListener([&calls, action] { calls.push_back(action); });
    }
    Click(button);

    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(TargetOf(button)->count, 2);
    EXPECT_EQ(button->onClick().GetPersistentEventCount(), 1);
    EXPECT_EQ(button->onClick().runtimeListenerCount(), 1u);
}

TEST_F(ButtonTest, Clone_KeepsSceneListenersOnItsOwnTargets_AndDropsRuntimeOnes)
{
    Button* original = MakeButton();
    int runtimeCalls = 0;
    original->onClick().AddListener([&runtimeCalls] { ++runtimeCalls; });

    // The target lies inside the cloned hierarchy, so the copied reference is turned to the
    // clone's own child. Left on the original's child, a click on the clone would count there.
    Button* clone = engine::Object::Instantiate(original, m_canvas->transform());
    ASSERT_NE(clone, nullptr);
    ASSERT_EQ(clone->onClick().GetPersistentEventCount(), 1);
    EXPECT_EQ(clone->onClick().persistentCalls()[0].target.get(), TargetOf(clone));
    EXPECT_EQ(clone->onClick().runtimeListenerCount(), 0u);

    Click(clone);
    EXPECT_EQ(TargetOf(clone)->count, 1);
    EXPECT_EQ(TargetOf(original)->count, 0);
    EXPECT_EQ(runtimeCalls, 0);
}

TEST_F(ButtonTest, SerializedClickEvent_IsAnArrayOfTargetAndMethod)
{
    Button* source = MakeButton();
    const engine::TypeInfo* type = engine::TypeRegistry::Main().Find<Button>();
    ASSERT_NE(type, nullptr);
    const engine::FieldInfo* field = type->FindField("onClick");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->kind, engine::FieldKind::Array);

    // The event reads as an array with one entry for each scene listener, and each entry is itself
    // an array of two: the target reference, then the method name.
    FieldValue value = field->get(source);
    // Taken by reference, so the entry appended further down becomes part of the value that is
    // written to the other button.
    auto& calls = std::get<FieldValue::Array>(value.value);
    ASSERT_EQ(calls.size(), 1u);
    const auto& pair = std::get<FieldValue::Array>(calls[0].value);
    EXPECT_EQ(std::get<engine::Ref<engine::Object>>(pair[0].value).get(), TargetOf(source));
    EXPECT_EQ(std::get<std::string>(pair[1].value), "Count");

    // A malformed entry is skipped; run-time listeners of the receiving button stay.
    calls.push_back({FieldValue::Array{{std::string("no target")}}});
    Button* other = MakeRect("other", m_canvas)->gameObject()->AddComponent<Button>();
    int runtimeCalls = 0;
    other->onClick().AddListener([&runtimeCalls] { ++runtimeCalls; });
    // Writing the field sets the scene listeners only. Of the two entries, the one holding a
    // string in place of a target is dropped, which leaves a count of 1.
    field->set(other, value);
    EXPECT_EQ(other->onClick().GetPersistentEventCount(), 1);
    // The reference is stored as it was read, so this click counts on the target beneath the
    // source button.
    Click(other);
    EXPECT_EQ(TargetOf(source)->count, 1);
    EXPECT_EQ(runtimeCalls, 1);
}

TEST_F(ButtonTest, SceneListener_WithoutSuchMethod_IsLogged_AndGoneTargetsAreSkipped)
{
    Button* button = MakeButton();
    ListenerTarget* target = TargetOf(button);
    button->onClick().AddPersistentListener(target, "Missing");
    auto* gone = MakeRect("gone", m_canvas)->gameObject()->AddComponent<ListenerTarget>();
    button->onClick().AddPersistentListener(gone, "Count");
    // The listener stays in the event while its target is gone, so the click has to step over it.
    engine::Object::DestroyImmediate(gone->gameObject());
    int runtimeCalls = 0;
    button->onClick().AddListener([&runtimeCalls] { ++runtimeCalls; });

    // Four listeners are called upon: "Count", "Missing", the one with the destroyed target, and
    // the run-time one. Neither of the two that can't run keeps the others from running, and only
    // "Missing" logs an error.
    Click(button);
    EXPECT_EQ(target->count, 1);
    EXPECT_EQ(runtimeCalls, 1);
    EXPECT_EQ(CountLogs(engine::LogType::Error), 1u);
}

TEST_F(ButtonTest, Click_NeedsTheButtonAndItsGroupsToBeInteractable)
{
    struct Case
    {
        const char* name;
        bool buttonInteractable;
        bool outerGroupInteractable;
        // Set on the inner group, which sits between the outer group and the button. It ends the
        // walk up the parents there, so an outer group that is not interactable no longer blocks
        // the click.
        bool innerGroupIgnoresParents;
        int clicks;
    };
    const Case cases[] = {
        {"all interactable", true, true, false, 1},
        {"button switched off", false, true, false, 0},
        {"a group above says no", true, false, false, 0},
        {"a group between ignores the one above", true, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* outer = MakeRect("outer", m_canvas);
        outer->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(c.outerGroupInteractable);
        RectTransform* inner = MakeRect("inner", outer);
        inner->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(c.innerGroupIgnoresParents);
        auto* button = MakeRect("button", inner)->gameObject()->AddComponent<Button>();
        button->SetInteractable(c.buttonInteractable);
        int clicks = 0;
        button->onClick().AddListener([&clicks] { ++clicks; });
        Click(button);
        EXPECT_EQ(clicks, c.clicks);
        // Takes the inner group and the button with it, so each case starts from an empty canvas.
        engine::Object::DestroyImmediate(outer->gameObject());
    }
}

TEST_F(ButtonTest, ListenerEvent_PassesItsArgument_AndRaisesOverASnapshot)
{
    auto* target = MakeRect("target", m_canvas)->gameObject()->AddComponent<ListenerTarget>();
    ListenerEvent<float> changed;
    changed.AddPersistentListener(target, "Take");
    std::vector<float> seen;
    // Negates its argument, so the recorded values tell which of the two listeners ran.
    ListenerEvent<float>::Listener late = [&seen](float v) { seen.push_back(-v); };
    ListenerEvent<float>::Listener first = [&](float v) {
        seen.push_back(v);
        changed.AddListener(late);
    };
    changed.AddListener(first);

    // The listener added during this call is not part of it: only 0.5 is recorded, without a -0.5.
    // It first runs in the next call, giving -2, by which time the listener that added it has been
    // removed. The scene listener receives both values.
    changed.Invoke(0.5f);
    EXPECT_EQ(seen, std::vector<float>{0.5f});
    changed.RemoveListener(first);
    changed.Invoke(2.0f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, -2.0f}));
    EXPECT_EQ(target->taken, (std::vector<float>{0.5f, 2.0f}));
}

} // namespace
} // namespace ui::testing
