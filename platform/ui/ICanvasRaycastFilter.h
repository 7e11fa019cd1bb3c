#pragma once

#include "platform/engine/math/Vector2.h"

namespace engine {
class Object;
} // namespace engine

namespace ui {

// A component on a graphic's object, or on one above it, that may turn a raycast hit away. A graphic is
// hit only when every filter met on the way up accepts the point (see Graphic::Raycast).
class ICanvasRaycastFilter
{
public:
    virtual ~ICanvasRaycastFilter() = default;
    // Whether a hit at screenPoint (pixels) counts; eventCamera is the canvas's camera, null for overlays.
    virtual bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Object* eventCamera) const = 0;
};

} // namespace ui
