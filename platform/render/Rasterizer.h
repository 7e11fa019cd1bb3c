#pragma once
// A software rasterizer: triangles with per-vertex colours and texture coordinates, blended over an RGBA
// frame with a stencil buffer, as the canvas's materials ask. Drawing on the processor keeps every pixel
// the same on every machine and under any video driver, so tests compare screenshots exactly, and masks
// get a real stencil. Rows are kept bottom first, as screen points and textures count them.
//
// Triangles are queued and drawn by Flush, in the order they came: the frame's rows are cut into bands
// that threads of their own draw at once, each band taking every triangle in turn, so the pixels are the
// same as one thread would make them. Reads see only what was flushed.
//
// A pixel is covered when its centre lies inside the triangle (top-left rule for shared edges, so two
// triangles of a quad never draw a pixel twice). Fragments whose alpha is below 1/1000 are discarded
// before the stencil test, so a mask's transparent parts do not mask.

#include "platform/engine/math/Color.h"
#include "platform/graphics/CompareFunction.h"
#include "platform/graphics/StencilOp.h"

#include <cstdint>
#include <vector>

namespace render {

// One corner of a triangle: screen pixels from the bottom left, texture coordinates (0 to 1 over the
// texture) and a straight (not premultiplied) colour.
struct RasterVertex
{
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    engine::Color color;
};

// Pixels a triangle samples: RGBA bytes, bottom row first. Coordinates outside 0 to 1 wrap when repeat is
// set, else clamp.
struct SampledImage
{
    int width = 0;
    int height = 0;
    const uint8_t* rgba = nullptr;
    bool bilinear = true;
    bool repeat = false;
};

// What a draw does to and with the stencil, and which colour channels it writes.
struct StencilState
{
    engine::CompareFunction compare = engine::CompareFunction::Always;
    engine::StencilOp pass = engine::StencilOp::Keep;
    uint8_t reference = 0;
    uint8_t readMask = 255;
    uint8_t writeMask = 255;
    // ColorWriteMask flags: 8 red, 4 green, 2 blue, 1 alpha.
    uint8_t colorMask = 15;
};

class Rasterizer
{
public:
    Rasterizer() = default;
    Rasterizer(int width, int height) { Resize(width, height); }

    // New size; every pixel and stencil value is cleared.
    void Resize(int width, int height);
    int width() const noexcept { return m_width; }
    int height() const noexcept { return m_height; }

    // Fills every pixel with color and the stencil with 0; triangles not yet flushed are dropped.
    void Clear(engine::Color color);

    // Queues one triangle; image null samples opaque white. The image must stay as it is until Flush.
    void DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const SampledImage* image,
                      const StencilState& stencil);
    // Draws every queued triangle.
    void Flush();

    // RGBA bytes, bottom row first.
    const std::vector<uint8_t>& pixels() const noexcept { return m_pixels; }
    // The same bytes, to fill from a picture (width * height * 4 of them).
    uint8_t* data() noexcept { return m_pixels.data(); }
    // The colour at (x, y) from the bottom left; clear black outside.
    engine::Color PixelAt(int x, int y) const;
    uint8_t StencilAt(int x, int y) const;

private:
    struct Triangle
    {
        RasterVertex a;
        RasterVertex b;
        RasterVertex c;
        const SampledImage* image;
        StencilState stencil;
    };
    // Draws the part of a triangle within rows [rowBegin, rowEnd).
    void Draw(const Triangle& triangle, int rowBegin, int rowEnd);
    bool StencilPasses(uint8_t stored, const StencilState& state) const noexcept;
    static uint8_t StencilResult(uint8_t stored, const StencilState& state) noexcept;
    inline void Blend(std::size_t offset, float r, float g, float b, float a, uint8_t colorMask) noexcept;

    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
    std::vector<uint8_t> m_stencil;
    std::vector<Triangle> m_queue;
};

} // namespace render
