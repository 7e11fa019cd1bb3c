/*
 * Shows one entry of the mark sequence and turns its controls into events. It changes no data
 * itself: a pick or a delete is sent with the entry's position.
 */
#include "game/designer/MarkItem.h"

#include "game/designer/CallAndCardDataDemo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "vantel/core/events/EventManager.h"

#include <string>
#include <vector>

using QX::Vantel::EventManager;

void MarkItem::Awake()
{
    if (ui::Dropdown* picker = typeDro.get()) {
        picker->ClearOptions();
        // Show uses the kind's number as the option index, so markTypesName must follow the order
        // of the MarkType values.
        picker->AddOptions(std::vector<std::string>(CallAndCardDataDemo::markTypesName.begin(),
                                                    CallAndCardDataDemo::markTypesName.end()));
        picker->onValueChanged().AddListener([this](int32_t value) {
            // markId is read when the event fires, not when the listener is added, so a view
            // reused for another position reports the new one.
            EventManager::Send<int32_t, int32_t>(CallAndCardDataDemo::kChangeMarkItem, markId, value);
        });
    }
    if (ui::Button* button = deleBtn.get()) {
        button->onClick().AddListener(
            [this] { EventManager::Send<int32_t>(CallAndCardDataDemo::kDeleMarkItem, markId); });
    }
}

void MarkItem::Show(int32_t position, int32_t kind)
{
    markId = position;
    if (ui::Text* text = indexText.get()) {
        text->SetText(std::to_string(position + 1));
    }
    if (ui::Dropdown* picker = typeDro.get()) {
        // Without notifying, or each redraw would send a change event.
        picker->SetValueWithoutNotify(kind);
    }
}
