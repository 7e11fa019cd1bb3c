#pragma once
// What makes an object visible. A renderer reports its world bounds, which fitting cameras and bounding-box
// helpers read, and its sorting (layer and order); nothing draws it.

#include "platform/engine/Component.h"
#include "platform/engine/math/Bounds.h"

#include <cstdint>
#include <string>

namespace engine {

class TypeRegistry;

class Renderer : public Component
{
public:
    // A disabled renderer is not drawn; its bounds still read.
    bool enabled() const noexcept { return m_enabled; }
    void SetEnabled(bool value) noexcept { m_enabled = value; }
    // Enabled and on an object that is active in the hierarchy (there is no culling).
    bool isVisible() const;

    // The axis-aligned box, in world space, around what the renderer draws.
    virtual Bounds bounds() const = 0;
    // The same in the object's own space.
    virtual Bounds localBounds() const = 0;

    const std::string& sortingLayerName() const noexcept { return m_sortingLayerName; }
    void SetSortingLayerName(std::string name) { m_sortingLayerName = std::move(name); }
    // Draw order within the sorting layer: higher draws later, on top.
    int32_t sortingOrder() const noexcept { return m_sortingOrder; }
    void SetSortingOrder(int32_t order) noexcept { m_sortingOrder = order; }

    // The type's entry in the registry (see RegisterGraphicsTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    Renderer() = default;

    // The world-space box around a box of the object's own space.
    Bounds ToWorld(Bounds local) const;

private:
    bool m_enabled = true;
    std::string m_sortingLayerName = "Default";
    int32_t m_sortingOrder = 0;
};

} // namespace engine
