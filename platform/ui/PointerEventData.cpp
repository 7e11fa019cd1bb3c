/*
 * Finds the event cameras through the raycaster stored in the current or press hit; a hit without
 * a live raycaster gives null.
 */
#include "platform/ui/PointerEventData.h"

#include "platform/graphics/Camera.h"
#include "platform/ui/GraphicRaycaster.h"

namespace ui {

engine::Camera* PointerEventData::enterEventCamera() const
{
    const GraphicRaycaster* module = pointerCurrentRaycast.module.get();
    return module ? module->eventCamera() : nullptr;
}

engine::Camera* PointerEventData::pressEventCamera() const
{
    const GraphicRaycaster* module = pointerPressRaycast.module.get();
    return module ? module->eventCamera() : nullptr;
}

} // namespace ui
