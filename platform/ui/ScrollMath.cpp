/*
 * Stateless arithmetic for scrolling: edge resistance, wheel direction and the widening of small
 * content.
 */
#include "platform/ui/ScrollMath.h"

#include "platform/engine/math/Mathf.h"

#include <cmath>

namespace ui {

using engine::Bounds;
using engine::Vector2;
using engine::Vector3;

float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize == 0.0f) {
        return 0.0f;
    }
    // Pulling 100 units past the edge of a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5; the
    // sign follows the pull.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           engine::Mathf::Sign(overStretching);
}

Vector2 ScrollWheelDelta(Vector2 scrollDelta, bool horizontal, bool vertical)
{
    Vector2 delta = scrollDelta;
    delta.y = -delta.y;
    if (vertical && !horizontal) {
        // Only y was negated, so a wheel delta of (3, 1) on a vertical view becomes (0, 3).
        if (std::fabs(delta.x) > std::fabs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    return delta;
}

Bounds WidenToView(const Bounds& content, const Bounds& view, Vector2 contentPivot)
{
    Vector3 size = content.size();
    Vector3 centre = content.center();
    const Vector3 excess = view.size() - size;
    for (int i = 0; i < 2; ++i) {
        if (excess[i] > 0.0f) {
            // With content from -30 to 30, a view of 100 and pivot 1, the excess of 40 moves the
            // centre to -20, and the upper edge stays at 30.
            centre[i] -= excess[i] * (contentPivot[i] - 0.5f);
            size[i] = view.size()[i];
        }
    }
    return Bounds(centre, size);
}

} // namespace ui
