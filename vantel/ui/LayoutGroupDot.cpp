/*
 * Keeps one dot per child of the shown item group and marks the current one with its own sprite.
 * When binding is on, Start passes scroll changes to a ScrollViewIndexTools whose OnValueChange
 * calls back into this class. OnUpdate matches the dots to the items and makes the first one
 * current.
 */
#include "vantel/ui/LayoutGroupDot.h"

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

void LayoutGroupDot::Start()
{
    if (!m_BindItemGroupChange) {
        return;
    }
    scrollViewTools = std::make_unique<ScrollViewIndexTools>();
    scrollViewTools->OnValueChange = base::Action<int32_t>(this, &LayoutGroupDot::OnValueChange);
    if (ui::ScrollRect* scroll = m_showItemScroll.get()) {
        scroll->onValueChanged().AddListener(base::Action<engine::Vector2>::Bound(*this, [this](engine::Vector2 p) {
            if (scrollViewTools) {
                scrollViewTools->OnGroupChange(p);
            }
        }));
    }
}

void LayoutGroupDot::OnUpdate()
{
    ui::LayoutGroup* itemGroup = m_showItemGroup.get();
    const int32_t n = itemGroup != nullptr ? itemGroup->transform()->childCount() : 0;
    items = n;
    // Only the difference is removed: going from 5 items to 3 destroys the last two dots. A
    // missing item group counts as 0 items and clears them all.
    while (static_cast<int32_t>(itemDots.size()) > n) {
        if (ui::Image* dot = itemDots.back().get()) {
            engine::Object::Destroy(dot->gameObject());
        }
        itemDots.pop_back();
    }
    ui::LayoutGroup* dotGroup = m_itemDotGroup.get();
    engine::GameObject* dotTemplate = m_itemDot.get();
    while (static_cast<int32_t>(itemDots.size()) < n && dotTemplate != nullptr && dotGroup != nullptr) {
        engine::GameObject* dot = engine::Object::Instantiate(dotTemplate, dotGroup->transform());
        ui::Image* image = dot != nullptr ? dot->GetComponent<ui::Image>() : nullptr;
        if (image != nullptr) {
            image->SetSprite(m_defaultSprite.get());
        }
        // Added even when image is null, so that the list grows on each pass and the loop ends;
        // code that reads itemDots checks for null.
        itemDots.emplace_back(image);
    }
    if (scrollViewTools) {
        scrollViewTools->Init(n, m_scrolType);
    }
    // One dot is the current one after a rebuild, whichever was current before.
    if (n > 0) {
        OnValueChange(0);
    }
}

// An index that matches no dot gives all of them the default sprite.
void LayoutGroupDot::OnValueChange(int32_t index)
{
    for (std::size_t i = 0; i < itemDots.size(); ++i) {
        if (ui::Image* dot = itemDots[i].get()) {
            dot->SetSprite(static_cast<int32_t>(i) == index ? m_cureentSprite.get() : m_defaultSprite.get());
        }
    }
}
