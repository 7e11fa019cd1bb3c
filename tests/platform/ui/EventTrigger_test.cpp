/*
 * Exercises two components created by their registered type names: an event trigger, whose entries
 * each pair an event kind with a callback, and an input field. Trigger events arrive either from
 * scripted mouse input or by calling its handler directly, and the callbacks append to a vector
 * that shows which entries ran and in what order.
 */
#include "platform/ui/EventTrigger.h"

#include "UiFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScriptedInput.h"

#include <string>
#include <vector>

namespace ui::testing {
namespace {

using Events = std::vector<std::string>;

class EventTriggerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        engine::TypeRegistry& registry = engine::TypeRegistry::Main();
        // The main registry outlives a single test while SetUp runs for each one, so a type is
        // registered only if it isn't there yet. AddComponent by name below depends on it.
        if (registry.Find<InputField>() == nullptr) {
            InputField::RegisterType(registry);
        }
        if (registry.Find<EventTrigger>() == nullptr) {
            EventTrigger::RegisterType(registry);
        }
        MakeEventSystem();
        image = MakeImageAt("target", MakeCanvas("canvas"), 100.0f, 100.0f, 80.0f, 80.0f);
        trigger = dynamic_cast<EventTrigger*>(image->gameObject()->AddComponent("ui.EventTrigger"));
    }

    // An entry that writes its kind's name and the event's position to `events`.
    void Listen(EventTriggerType type, const std::string& name)
    {
        EventTrigger::Entry entry;
        entry.eventID = type;
        // The name is captured by value because the callback runs after Listen has returned. The
        // cast drops any fraction, so a position of 110 gives "click@110".
        entry.callback.AddListener([this, name](PointerEventData* data) {
            events.push_back(name + "@" + std::to_string(static_cast<int>(data->position.x)));
        });
        trigger->triggers().push_back(std::move(entry));
    }

    Image* image = nullptr;
    EventTrigger* trigger = nullptr;
    Events events;
};

TEST_F(EventTriggerTest, PointerEvents_ReachTheEntriesOfTheirKind_InOrder)
{
    Listen(EventTriggerType::PointerClick, "click");
    Listen(EventTriggerType::PointerDown, "down");
    Listen(EventTriggerType::PointerClick, "click again");
    Listen(EventTriggerType::Drag, "drag");

    ScriptedInput mouse;
    mouse.Press({110, 100});
    Step();
    mouse.Release();
    Step();
    // Events of different kinds come in the order they happen, entries of one kind in list order.
    // No movement follows the press, so the drag entry stays silent.
    EXPECT_EQ(events, (Events{"down@110", "click@110", "click again@110"}));
}

TEST_F(EventTriggerTest, EntryAddedDuringAnEvent_FirstHearsTheNextOne)
{
    EventTrigger::Entry entry;
    entry.eventID = EventTriggerType::PointerDown;
    entry.callback.AddListener([this](PointerEventData*) {
        events.push_back("first");
        // This grows the trigger list while it is being sent to, which may move its storage. The
        // new entry must wait for the next event.
        Listen(EventTriggerType::PointerDown, "late");
    });
    trigger->triggers().push_back(std::move(entry));
    PointerEventData data;
    trigger->OnPointerDown(data);
    EXPECT_EQ(events, (Events{"first"}));
    events.clear();
    // Pins the list to the first entry and one late one. The second send appends another late
    // entry, but only the one already present is heard, at the default position 0.
    trigger->triggers().resize(2);
    trigger->OnPointerDown(data);
    EXPECT_EQ(events, (Events{"first", "late@0"}));
}

TEST_F(EventTriggerTest, InputField_ReportsChangedTextAndTheTextWhenEditingEnds)
{
    auto* field = dynamic_cast<InputField*>(MakeRect("field", image)->gameObject()->AddComponent("ui.InputField"));
    ASSERT_NE(field, nullptr);
    Events heard;
    field->onValueChanged().AddListener([&heard](const std::string& text) { heard.push_back("changed " + text); });
    field->onEndEdit().AddListener([&heard](const std::string& text) { heard.push_back("ended " + text); });
    field->SetText("a@b.c");
    field->SetText("a@b.c");
    // The repeated text above raised nothing, and this one changes the text silently, yet ending
    // the edit reports "quiet", the text held at that moment.
    field->SetTextWithoutNotify("quiet");
    field->DeactivateInputField();
    EXPECT_EQ(heard, (Events{"changed a@b.c", "ended quiet"}));
}

} // namespace
} // namespace ui::testing
