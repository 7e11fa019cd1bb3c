/*
 * Answers hit tests for the mask with the rectangle test inverted.
 */
#include "vantel/ui/HoleMask.h"

#include "platform/graphics/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace QX::Vantel::UI {

bool HoleMask::IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Object* eventCamera) const
{
    if (!isActiveAndEnabled()) {
        return true;
    }
    const auto* rect = dynamic_cast<const ui::RectTransform*>(transform());
    // With a transform that is no RectTransform there is no rectangle to open, so every point
    // counts as valid.
    return rect == nullptr || !ui::RectTransformUtility::RectangleContainsScreenPoint(
                                  *rect, screenPoint, dynamic_cast<const engine::Camera*>(eventCamera));
}

} // namespace QX::Vantel::UI
