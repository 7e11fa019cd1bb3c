#pragma once
// A row of page dots kept in step with the items of a layout group: one dot per item, made from a template
// under the dot group, the dot of the current item showing m_cureentSprite and the others m_defaultSprite.
// With m_BindItemGroupChange it follows the items' scroll view through an index tracker.

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "vantel/ui/ScrolType.h"
#include "vantel/ui/ScrollViewIndexTools.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class TypeRegistry;
}

class LayoutGroupDot : public engine::MonoBehaviour
{
public:
    engine::Ref<ui::LayoutGroup> m_itemDotGroup;
    engine::Ref<engine::GameObject> m_itemDot;
    engine::Ref<ui::LayoutGroup> m_showItemGroup;
    bool m_BindItemGroupChange = false;
    engine::Ref<ui::ScrollRect> m_showItemScroll;
    ScrolType m_scrolType = ScrolType::HorizontalType;
    engine::Ref<engine::Sprite> m_cureentSprite;
    engine::Ref<engine::Sprite> m_defaultSprite;

    // Matches the dots to the item group's child count: surplus dots are destroyed from the end, missing
    // ones made from the template; then the first dot is the current one (none with no items).
    void OnUpdate();
    // Shows the dot at index as the current one and every other dot as a plain one.
    void OnValueChange(int32_t index);

    // Item count at the last OnUpdate.
    int32_t Items() const noexcept { return items; }
    // The dots' images, in item order.
    const std::vector<engine::Ref<ui::Image>>& ItemDots() const noexcept { return itemDots; }
    // The index tracker; null without the binding or before Start.
    ScrollViewIndexTools* ScrollViewTools() const noexcept { return scrollViewTools.get(); }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Start() override;

private:
    int32_t items = 0;
    std::vector<engine::Ref<ui::Image>> itemDots;
    std::unique_ptr<ScrollViewIndexTools> scrollViewTools;
};
