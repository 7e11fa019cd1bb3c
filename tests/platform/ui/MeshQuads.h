#pragma once
// What the mesh tests share: a bordered sprite to slice, and a canvas renderer's mesh made of quads (four
// vertices, two triangles each, in the order bottom left, top left, top right, bottom right) read back as
// corner positions and texture coordinates.

#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/CanvasRenderer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <vector>

namespace ui::testing {

struct Quad
{
    engine::Vector2 min;
    engine::Vector2 max;
    engine::Vector2 uvMin;
    engine::Vector2 uvMax;
};

// A 100 x 100 sprite at 100 pixels per unit, with borders left 10, bottom 20, right 30, top 40, over a new
// texture that `texture` is set to; the caller destroys both.
inline engine::Sprite* MakeBorderedSprite(engine::Ref<engine::Texture2D>& texture)
{
    texture = engine::Texture2D::Create(100, 100);
    return engine::Sprite::Create(texture.get(), {0.0f, 0.0f, 100.0f, 100.0f}, {0.5f, 0.5f}, 100.0f, 0,
                                  engine::SpriteMeshType::FullRect, {10.0f, 20.0f, 30.0f, 40.0f});
}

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

// Checks a sliced mesh against its four columns and rows of positions and of texture coordinates: nine
// quads, columns outer and rows inner, the centre one left out without fillCenter.
inline void ExpectSlicedGrid(const CanvasRenderer& renderer, std::span<const float, 4> columns,
                             std::span<const float, 4> rows, std::span<const float, 4> us, std::span<const float, 4> vs,
                             bool fillCenter)
{
    const std::vector<Quad> quads = QuadsOf(renderer);
    const std::size_t count = fillCenter ? 9 : 8;
    ASSERT_EQ(quads.size(), count);
    EXPECT_EQ(renderer.indices().size(), count * 6);
    std::size_t q = 0;
    for (std::size_t x = 0; x < 3; ++x) {
        for (std::size_t y = 0; y < 3; ++y) {
            if (!fillCenter && x == 1 && y == 1) {
                continue;
            }
            SCOPED_TRACE(x * 3 + y);
            EXPECT_NEAR(quads[q].min.x, columns[x], 1e-3f);
            EXPECT_NEAR(quads[q].min.y, rows[y], 1e-3f);
            EXPECT_NEAR(quads[q].max.x, columns[x + 1], 1e-3f);
            EXPECT_NEAR(quads[q].max.y, rows[y + 1], 1e-3f);
            EXPECT_NEAR(quads[q].uvMin.x, us[x], 1e-5f);
            EXPECT_NEAR(quads[q].uvMin.y, vs[y], 1e-5f);
            EXPECT_NEAR(quads[q].uvMax.x, us[x + 1], 1e-5f);
            EXPECT_NEAR(quads[q].uvMax.y, vs[y + 1], 1e-5f);
            ++q;
        }
    }
}

} // namespace ui::testing
