#pragma once

#include "game/bingo/MarkType.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace engine {
class TypeRegistry;
}

class MarkItem;

// The mark-reward sequence: one view per entry, made from the template and reused; views beyond the
// sequence's length are destroyed.
class MarkGroup : public engine::MonoBehaviour
{
public:
    engine::Ref<MarkItem> itemTemplate;

    void Show(const std::vector<BingoGame::MarkType>& kinds);
    const std::vector<engine::Ref<MarkItem>>& items() const noexcept { return m_items; }

    static void RegisterType(engine::TypeRegistry& registry);

private:
    std::vector<engine::Ref<MarkItem>> m_items;
};
