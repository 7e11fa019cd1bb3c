/*
 * Matches the number of mark views to the sequence, then redraws each one.
 */
#include "game/designer/MarkGroup.h"

#include "game/designer/MarkItem.h"
#include "platform/engine/GameObject.h"

#include <cstdint>

void MarkGroup::Show(const std::vector<BingoGame::MarkType>& kinds)
{
    // Trims from the back whichever entry was deleted; the loop at the end redraws the remaining
    // views with the shifted kinds.
    while (m_items.size() > kinds.size()) {
        if (MarkItem* item = m_items.back().get()) {
            engine::Object::Destroy(item->gameObject());
        }
        m_items.pop_back();
    }
    while (m_items.size() < kinds.size() && itemTemplate.get() != nullptr) {
        MarkItem* item = engine::Object::Instantiate(itemTemplate.get(), transform());
        item->gameObject()->SetActive(true);
        m_items.emplace_back(item);
    }
    // The trimming above leaves no more views than kinds, so kinds[position] stays in range even
    // without a template.
    for (std::size_t position = 0; position < m_items.size(); ++position) {
        if (MarkItem* item = m_items[position].get()) {
            item->Show(static_cast<int32_t>(position), static_cast<int32_t>(kinds[position]));
        }
    }
}
