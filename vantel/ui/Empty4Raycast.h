#pragma once
// An invisible graphic: it builds no mesh, so nothing is drawn, while raycasts still hit its rectangle
// like any raycast target, catching taps on what lies below it.

#include "platform/ui/MaskableGraphic.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

class Empty4Raycast : public MaskableGraphic
{
public:
    Empty4Raycast() = default;

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
};

} // namespace ui
