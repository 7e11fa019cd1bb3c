#pragma once

#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace ui {

// One vertex of a graphic's mesh: its position in the graphic's local space, its colour and four sets of
// texture coordinates (uv0 samples the graphic's texture; effects may use the others).
struct UIVertex
{
    engine::Vector3 position;
    engine::Vector3 normal{0.0f, 0.0f, -1.0f};
    engine::Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    engine::Color32 color{255, 255, 255, 255};
    engine::Vector4 uv0;
    engine::Vector4 uv1;
    engine::Vector4 uv2;
    engine::Vector4 uv3;

    bool operator==(const UIVertex&) const = default;
};

} // namespace ui
