#pragma once

namespace ui {

class VertexHelper;

// A component on a graphic's object that reworks the graphic's mesh after it is built (shadows, outlines,
// gradients). Modifiers of an object apply in component order.
class IMeshModifier
{
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

} // namespace ui
