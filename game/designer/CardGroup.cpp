/*
 * Draws one card by cloning cells until there are enough, then passing each its data.
 */
#include "game/designer/CardGroup.h"

#include "game/designer/CardItem.h"
#include "platform/engine/GameObject.h"

void CardGroup::Show(const CallAndCardDataDemo::CardView& card, bool markEditing, CallAndCardDataDemo& owner)
{
    // Set on every call, so a card hidden earlier comes back when it is visible again.
    gameObject()->SetActive(card.visible);
    if (!card.visible || itemTemplate.get() == nullptr) {
        return;
    }
    while (m_items.size() < card.cells.size()) {
        CardItem* item = engine::Object::Instantiate(itemTemplate.get(), transform());
        item->gameObject()->SetActive(true);
        item->owner = &owner;
        item->cardId = cardId;
        // The size before the append is the new cell's index: the first clone gets 0, the 25th
        // gets 24.
        item->itemId = static_cast<int32_t>(m_items.size());
        m_items.emplace_back(item);
    }
    for (std::size_t cell = 0; cell < card.cells.size(); ++cell) {
        if (CardItem* item = m_items[cell].get()) {
            item->Show(card.cells[cell], markEditing);
        }
    }
}
