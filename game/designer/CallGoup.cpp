/*
 * Draws the call list by growing a pool of views to the longest list seen and hiding the surplus.
 */
#include "game/designer/CallGoup.h"

#include "game/designer/CallItem.h"
#include "platform/engine/GameObject.h"

#include <cstdint>

void CallGoup::Show(const std::vector<CallAndCardDataDemo::CallView>& calls)
{
    if (itemTemplate.get() == nullptr) {
        return;
    }
    while (m_items.size() < calls.size()) {
        CallItem* item = engine::Object::Instantiate(itemTemplate.get(), transform());
        item->gameObject()->SetActive(true);
        m_items.emplace_back(item);
    }
    // Walks the views, not the calls, so leftovers get hidden: with 10 views and 7 calls,
    // positions 7 to 9 go inactive.
    for (std::size_t position = 0; position < m_items.size(); ++position) {
        if (CallItem* item = m_items[position].get()) {
            item->gameObject()->SetActive(position < calls.size());
            if (position < calls.size()) {
                item->Show(static_cast<int32_t>(position), calls[position]);
            }
        }
    }
}
