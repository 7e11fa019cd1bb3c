#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/DrawKey.h"

#include <cstdint>

namespace ui {

class GraphicRaycaster;

// One hit of a raycast under a screen point.
struct RaycastResult
{
    // The object of the graphic that was hit; empty for "nothing".
    engine::Ref<engine::GameObject> gameObject;
    // The raycaster that found the hit.
    engine::Ref<GraphicRaycaster> module;
    // Distance from the screen along the ray; 0 for screen-space canvases.
    float distance = 0.0f;
    // Position in the sorted list of hits, 0 for the topmost.
    int32_t index = 0;
    // Drawing position within the graphic's batch, and the batch's sorting order.
    int32_t depth = 0;
    int32_t sortingOrder = 0;
    // The full drawing-order key; the event system sorts hits by it, topmost first.
    DrawKey drawKey;
    engine::Vector3 worldPosition;
    engine::Vector3 worldNormal;
    engine::Vector2 screenPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
    void Clear() { *this = RaycastResult(); }
};

} // namespace ui
