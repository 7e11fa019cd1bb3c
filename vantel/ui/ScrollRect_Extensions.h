#pragma once
// A scroll view that, with snapping on, settles on one item: after a drag ends, or when told an index, it
// glides its normalized position on the snapping axis to index / (items - 1), taking 1 / m_anchorSpeed
// seconds of scaled time. Its items are the content's children.

#include "platform/ui/ScrollRect.h"
#include "vantel/ui/ScrolType.h"
#include "vantel/ui/ScrollViewIndexTools.h"

#include <cstdint>
#include <memory>

namespace engine {
class TypeRegistry;
}

class ScrollRect_Extensions : public ui::ScrollRect
{
public:
    bool isAnchor = false;
    ScrolType m_anchorScrolType = ScrolType::HorizontalType;
    // Share of the way covered per second.
    float m_anchorSpeed = 8.0f;

    // The item under the position; 0 with snapping off.
    int32_t Index() const noexcept { return m_scrollViewTools ? m_scrollViewTools->Index() : 0; }
    // Glides to item index from where the list is now, with the glide's timer at 0. With fewer than two
    // items the target is position 0.
    void SetIndex(int32_t index);
    // Resynchronises with the content's item count and glides to item 0 (with snapping on).
    void OnUpdate();
    // The index tracker; null with snapping off or before Start.
    ScrollViewIndexTools* scrollViewTools() const noexcept { return m_scrollViewTools.get(); }
    // A glide is running.
    bool isGliding() const noexcept { return update; }

    void OnEndDrag(ui::PointerEventData& eventData) override;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Start() override;
    void Update() override;

private:
    int32_t ItemCount();
    float AxisPosition();

    std::unique_ptr<ScrollViewIndexTools> m_scrollViewTools;
    float value = 0.0f;
    bool update = false;
    float timer = 0.0f;
    float startmovepos = 0.0f;
};
