#pragma once
// Widgets of the interface benchmarks, placed the way a layout would place them.

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Rect.h"
#include "platform/ui/RectTransform.h"

namespace bench {

// A rectangle under parent at placeIn: its bottom left corner from parent's bottom left, and its size.
inline ui::RectTransform* MakeRect(engine::Transform* parent, const engine::Rect& placeIn)
{
    engine::GameObject* go = engine::GameObject::Create("widget");
    go->transform()->SetParent(parent, false);
    ui::RectTransform* rt = ui::RectTransform::GetOrAdd(*go);
    rt->SetAnchorMin(engine::Vector2::zero());
    rt->SetAnchorMax(engine::Vector2::zero());
    rt->SetPivot(engine::Vector2::zero());
    rt->SetSizeDelta(placeIn.size());
    rt->SetAnchoredPosition(placeIn.position());
    return rt;
}

} // namespace bench
