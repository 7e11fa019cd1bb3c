#pragma once

#include "platform/ui/Mask.h"

namespace engine {
class Object;
class TypeRegistry;
} // namespace engine

namespace QX::Vantel::UI {

// A stencil mask that is a hole: taps inside its rectangle pass through to what lies below, and a
// HoleImage under it shows only outside the mask's area.
class HoleMask : public ui::Mask
{
public:
    HoleMask() = default;

    // While active and enabled, true only for points outside the own rectangle; otherwise always true.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Object* eventCamera) const override;

    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace QX::Vantel::UI
