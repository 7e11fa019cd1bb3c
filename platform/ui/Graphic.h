#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/UIBehaviour.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {
class Object;
class TypeRegistry;
} // namespace engine

namespace ui {

class Canvas;
class CanvasGroup;
class ICanvasRaycastFilter;

// Something drawn on a canvas: a rectangle with a colour that raycasts can hit.
class Graphic : public UIBehaviour
{
public:
    engine::Color color() const noexcept { return m_color; }
    virtual void SetColor(engine::Color value) { m_color = value; }
    // Whether raycasts may hit this graphic at all.
    bool raycastTarget() const noexcept { return m_raycastTarget; }
    void SetRaycastTarget(bool value) noexcept { m_raycastTarget = value; }

    // The nearest enabled canvas on this object or above it; null when there is none.
    Canvas* canvas() const;

    // Whether a hit at screenPoint (already inside the rectangle) counts. Walks up from this object: every
    // enabled raycast filter met must accept the point, canvas groups only until a level with a group that
    // ignores its parents, and the walk ends after a level with a canvas that overrides sorting. False
    // while the graphic is not active.
    virtual bool Raycast(engine::Vector2 screenPoint, const engine::Object* eventCamera) const;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    Graphic() = default;

    void OnEnable() override;
    void OnDisable() override;

private:
    // One step of Raycast's walk up the tree: a nested canvas, a filter, or the end of a level. The chain
    // is gathered once per Transform::changeVersion, so it holds only what that version pins down (which
    // components sit where); enabled flags and settings are read at each raycast.
    struct FilterLink
    {
        const Canvas* canvas = nullptr;
        const ICanvasRaycastFilter* filter = nullptr;
        const engine::Behaviour* behaviour = nullptr;
        const CanvasGroup* group = nullptr;
        bool levelEnd = false;
    };
    const std::vector<FilterLink>& FilterChain() const;

    engine::Color m_color = engine::Color::white();
    bool m_raycastTarget = true;
    mutable std::vector<FilterLink> m_filterChain;
    mutable uint64_t m_filterChainVersion = std::numeric_limits<uint64_t>::max();
};

} // namespace ui
