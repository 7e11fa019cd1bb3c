#pragma once
// The arithmetic that scrolling views share. Boxes are in the view's local space.

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"

namespace ui {

// How far content dragged overStretching units past the edge of a view of viewSize actually moves: it
// follows less the further it goes, never reaching viewSize. Zero for an empty view.
float RubberDelta(float overStretching, float viewSize);

// The content movement for a wheel's scrollDelta: turned away from the user (positive y) the content moves
// down to show what lies above. A view that scrolls on one axis only takes the larger of the two wheel
// axes on that axis.
engine::Vector2 ScrollWheelDelta(engine::Vector2 scrollDelta, bool horizontal, bool vertical);

// content widened, on each axis where it is smaller than view, to the view's size, the content's pivot
// (contentPivot, 0 to 1) staying in place.
engine::Bounds WidenToView(const engine::Bounds& content, const engine::Bounds& view, engine::Vector2 contentPivot);

} // namespace ui
