#pragma once

#include "platform/ui/CanvasUpdate.h"

namespace engine {
class Transform;
} // namespace engine

namespace ui {

// Something the canvas update rebuilds: layout roots in the layout stages, graphics in the graphic ones.
class ICanvasElement
{
public:
    virtual ~ICanvasElement() = default;
    // Runs once per stage the element was registered for.
    virtual void Rebuild(CanvasUpdate executing) = 0;
    // The element's place in the tree; layout elements rebuild parents first.
    virtual engine::Transform* transform() const = 0;
    // After all layout stages / all graphic stages of the update.
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
    // A destroyed element is skipped and dropped.
    virtual bool IsDestroyed() const = 0;
};

} // namespace ui
