/*
 * Draws small quads into an in-memory raster and reads single pixels and stencil values back, so
 * coverage, masking and texture alpha are checked by number. Each raster is first cleared to
 * opaque black, which makes any drawn colour stand out. Drawing ends with a flush before anything
 * is read; the Quad helper does this itself after splitting a box into two triangles. The stencil
 * tests write reference 1 with a first quad, and one of them then compares a second quad against
 * what the first left behind.
 */
#include "platform/render/Rasterizer.h"

#include "platform/engine/math/Color32.h"

#include <gtest/gtest.h>

namespace render {
namespace {

using engine::Color;
using engine::Color32;
using engine::CompareFunction;
using engine::StencilOp;

// Both triangles name their corners in the same winding and share the a-c edge. u grows with x and
// v with y, so an image spans the box exactly once.
void Quad(Rasterizer& raster, float x0, float y0, float x1, float y1, Color color, const StencilState& stencil = {},
          const SampledImage* image = nullptr)
{
    const RasterVertex a{x0, y0, 0.0f, 0.0f, color};
    const RasterVertex b{x0, y1, 0.0f, 1.0f, color};
    const RasterVertex c{x1, y1, 1.0f, 1.0f, color};
    const RasterVertex d{x1, y0, 1.0f, 0.0f, color};
    raster.DrawTriangle(a, b, c, image, stencil);
    raster.DrawTriangle(c, d, a, image, stencil);
    raster.Flush();
}

TEST(Rasterizer, HalfTransparentQuads_CoverEachPixelOnceAlsoAlongTheirDiagonal)
{
    Rasterizer raster(40, 40);
    raster.Clear({0.0f, 0.0f, 0.0f, 1.0f});
    // A slanted quad: its two triangles share a diagonal that crosses pixel centres.
    const Color half{1.0f, 1.0f, 1.0f, 0.5f};
    const RasterVertex a{0.0f, 0.0f, 0.0f, 0.0f, half};
    const RasterVertex b{10.0f, 30.0f, 0.0f, 0.0f, half};
    const RasterVertex c{30.0f, 30.0f, 0.0f, 0.0f, half};
    const RasterVertex d{20.0f, 0.0f, 0.0f, 0.0f, half};
    raster.DrawTriangle(a, b, c, nullptr, {});
    raster.DrawTriangle(c, d, a, nullptr, {});
    raster.Flush();
    int covered = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const uint8_t r = Color32(raster.PixelAt(x, y)).r;
            // Half-transparent white over black gives 0.5 * 255 = 127.5, stored as 128. A pixel
            // blended by both triangles would reach about 191, so any value but 0 and 128 betrays
            // a double draw.
            ASSERT_TRUE(r == 0 || r == 128) << "pixel " << x << ", " << y << " drawn " << int(r);
            covered += r == 128;
        }
    }
    // The slanted sides are parallel and 20 apart, so each of the 30 rows holds 20 centres,
    // provided a centre lying on an edge counts for one side only.
    EXPECT_EQ(covered, 20 * 30) << "exactly the quad's area";
}

TEST(Rasterizer, Stencil_MasksAndHolesKeepTheirDrawsInsideOrOutside)
{
    struct Case
    {
        const char* name;
        CompareFunction compare;
        bool inside;
        bool outside;
    };
    const Case cases[] = {
        {"no test", CompareFunction::Always, true, true},
        {"mask: equal", CompareFunction::Equal, true, false},
        {"hole: not equal", CompareFunction::NotEqual, false, true},
        {"never", CompareFunction::Never, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rasterizer raster(20, 20);
        raster.Clear({0.0f, 0.0f, 0.0f, 1.0f});
        StencilState write;
        write.pass = StencilOp::Replace;
        write.reference = 1;
        // With no colour channel enabled the quad changes the stencil alone, so the pixel stays
        // black.
        write.colorMask = 0;
        Quad(raster, 5, 5, 15, 15, {1.0f, 1.0f, 1.0f, 1.0f}, write);
        EXPECT_EQ(raster.StencilAt(10, 10), 1);
        EXPECT_EQ(Color32(raster.PixelAt(10, 10)).r, 0) << "the mask itself shows nothing";

        StencilState test;
        test.compare = c.compare;
        test.reference = 1;
        Quad(raster, 0, 0, 20, 20, {1.0f, 0.0f, 0.0f, 1.0f}, test);
        // Pixel (10, 10) holds stencil 1 from the mask and (2, 2) still holds 0. With Equal and
        // reference 1 the first passes and the second does not; NotEqual swaps them.
        EXPECT_EQ(Color32(raster.PixelAt(10, 10)).r, c.inside ? 255 : 0);
        EXPECT_EQ(Color32(raster.PixelAt(2, 2)).r, c.outside ? 255 : 0);
    }
}

TEST(Rasterizer, TransparentTexels_NeitherDrawNorMask)
{
    // A 2 x 1 picture: opaque on the left, clear on the right.
    const uint8_t texels[] = {255, 255, 255, 255, 255, 255, 255, 0};
    const SampledImage image{2, 1, texels, false, false};
    Rasterizer raster(20, 10);
    raster.Clear({0.0f, 0.0f, 0.0f, 1.0f});
    StencilState write;
    write.pass = StencilOp::Replace;
    write.reference = 1;
    Quad(raster, 0, 0, 20, 10, {0.0f, 1.0f, 0.0f, 1.0f}, write, &image);
    EXPECT_EQ(Color32(raster.PixelAt(5, 5)).g, 255);
    EXPECT_EQ(raster.StencilAt(5, 5), 1);
    EXPECT_EQ(Color32(raster.PixelAt(15, 5)).g, 0);
    // A clear texel has to be dropped before the stencil write, or a mask would take the shape of
    // the whole quad instead of the picture's.
    EXPECT_EQ(raster.StencilAt(15, 5), 0);
}

} // namespace
} // namespace render
