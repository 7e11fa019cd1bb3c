#pragma once

#include "game/designer/CallAndCardDataDemo.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class TypeRegistry;
}

class CardItem;

// One card's 25 cell views, made from the template on first use and reused after.
class CardGroup : public engine::MonoBehaviour
{
public:
    engine::Ref<CardItem> itemTemplate;
    int32_t cardId = 0;

    // Shows the group when the card is shown, and its cells.
    void Show(const CallAndCardDataDemo::CardView& card, bool markEditing, CallAndCardDataDemo& owner);
    const std::vector<engine::Ref<CardItem>>& items() const noexcept { return m_items; }

    static void RegisterType(engine::TypeRegistry& registry);

private:
    std::vector<engine::Ref<CardItem>> m_items;
};
