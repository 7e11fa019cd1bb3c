#include "platform/ui/EventTrigger.h"

namespace ui {

void EventTrigger::Execute(EventTriggerType id, PointerEventData& eventData)
{
    // By index over the count at the start: a listener may add entries, which moves the vector.
    const std::size_t count = m_triggers.size();
    for (std::size_t i = 0; i < count && i < m_triggers.size(); ++i) {
        if (m_triggers[i].eventID != id) {
            continue;
        }
        // A copy, so that the entry's event may be replaced or the vector grown by its own listeners.
        TriggerEvent callback = m_triggers[i].callback;
        callback.Invoke(&eventData);
    }
}

} // namespace ui
