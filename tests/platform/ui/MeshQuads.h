#pragma once
// Reads back a canvas renderer's mesh made of quads (four vertices, two triangles each, in the order
// bottom left, top left, top right, bottom right) as corner positions and texture coordinates.

#include "platform/engine/math/Vector2.h"
#include "platform/ui/CanvasRenderer.h"

#include <cstddef>
#include <vector>

namespace ui::testing {

struct Quad
{
    engine::Vector2 min;
    engine::Vector2 max;
    engine::Vector2 uvMin;
    engine::Vector2 uvMax;
};

// The quads of the renderer's mesh, in order.
inline std::vector<Quad> QuadsOf(const CanvasRenderer& renderer)
{
    std::vector<Quad> quads;
    const auto& v = renderer.vertices();
    for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
        quads.push_back({{v[i].position.x, v[i].position.y},
                         {v[i + 2].position.x, v[i + 2].position.y},
                         {v[i].uv0.x, v[i].uv0.y},
                         {v[i + 2].uv0.x, v[i + 2].uv0.y}});
    }
    return quads;
}

} // namespace ui::testing
