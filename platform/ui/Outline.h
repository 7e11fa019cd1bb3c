#pragma once

#include "platform/ui/Shadow.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

// Four shadows, one towards each diagonal by effectDistance, under the graphic: an outline.
class Outline : public Shadow
{
public:
    Outline() = default;

    void ModifyMesh(VertexHelper& vh) override;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace ui
