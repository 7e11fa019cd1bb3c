/*
 * Fills triangles into RGBA bytes and a stencil byte per pixel. DrawTriangle only queues; Flush
 * cuts the frame into bands of rows and has Draw go through the whole queue for each band. Draw
 * finds covered pixels with three Edge functions, mixes the corner colours, multiplies in the
 * texel from Sample, then runs the stencil test and Blend. The bands share m_pixels, m_stencil and
 * m_queue without locks, which works because each writes only its own rows and the queue does not
 * change meanwhile. Resize and Clear drop queued triangles, so they belong before the drawing.
 */
#include "platform/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

namespace render {

namespace {

constexpr float kDiscardAlpha = 0.001f;

// The directed line through two corners, used to tell on which side a point lies. Draw also uses
// its values as corner weights, so the edges must run counter-clockwise, with the inside positive.
struct Edge
{
    float x0 = 0.0f;
    float y0 = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    // Whether a point exactly on the line counts as inside. Two triangles sharing an edge run
    // along it in opposite directions, so just one of them has this set and the pixel is drawn
    // once.
    bool inclusive = false;

    Edge(const RasterVertex& from, const RasterVertex& to)
        : x0(from.x), y0(from.y), dx(to.x - from.x), dy(to.y - from.y),
          // With the triangle counter-clockwise (y up), the interior lies left of each edge: a top edge runs
          // right to left, a left edge runs down.
          inclusive((dy == 0.0f && dx < 0.0f) || dy < 0.0f)
    {
    }
    // Twice the signed area of the triangle made by the edge and the point: for the edge (0, 0) to
    // (4, 0) and the point (1, 2) it is 4 * 2 = 8, positive and so to the left.
    float At(float px, float py) const noexcept { return dx * (py - y0) - dy * (px - x0); }
    bool Covers(float value) const noexcept { return value > 0.0f || (value == 0.0f && inclusive); }
};

// The texel at (u, v): four floats 0 to 1.
void Sample(const SampledImage& image, float u, float v, float out[4]) noexcept
{
    const int w = image.width;
    const int h = image.height;
    // Repeating moves a coordinate outside 0 to 1 back inside; neighbours of a texel always clamp, so the
    // edge of a picture never blends with its opposite edge.
    if (image.repeat) {
        // 1.25 becomes 0.25 and -0.25 becomes 0.75. Exactly 1 is left alone, so the far edge of a
        // picture samples its last texel and does not jump to the first.
        u = (u < 0.0f || u > 1.0f) ? u - std::floor(u) : u;
        v = (v < 0.0f || v > 1.0f) ? v - std::floor(v) : v;
    }
    // Clamping needs a width and height of at least 1; Draw sets aside images without them before
    // it samples.
    const auto texel = [&](int x, int y) {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return image.rgba +
               (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
    };
    constexpr float kByte = 1.0f / 255.0f;
    if (!image.bilinear) {
        // In a picture 4 wide, u = 0.5 picks texel 2; u = 1 gives 4, which the clamp brings back
        // to 3.
        const uint8_t* p = texel(static_cast<int>(std::floor(u * static_cast<float>(w))),
                                 static_cast<int>(std::floor(v * static_cast<float>(h))));
        for (int i = 0; i < 4; ++i) {
            out[i] = static_cast<float>(p[i]) * kByte;
        }
        return;
    }
    // Texel centres lie at half steps, hence the shift by 0.5. With width 4 and u = 0.5, tx is
    // 1.5, so texels 1 and 2 are mixed half and half.
    const float tx = u * static_cast<float>(w) - 0.5f;
    const float ty = v * static_cast<float>(h) - 0.5f;
    const float fx = std::floor(tx);
    const float fy = std::floor(ty);
    const float ax = tx - fx;
    const float ay = ty - fy;
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const uint8_t* p00 = texel(x0, y0);
    const uint8_t* p10 = texel(x0 + 1, y0);
    const uint8_t* p01 = texel(x0, y0 + 1);
    const uint8_t* p11 = texel(x0 + 1, y0 + 1);
    for (int i = 0; i < 4; ++i) {
        const float bottom =
            static_cast<float>(p00[i]) + (static_cast<float>(p10[i]) - static_cast<float>(p00[i])) * ax;
        const float top = static_cast<float>(p01[i]) + (static_cast<float>(p11[i]) - static_cast<float>(p01[i])) * ax;
        out[i] = (bottom + (top - bottom) * ay) * kByte;
    }
}

bool SameColor(const engine::Color& a, const engine::Color& b) noexcept
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

} // namespace

void Rasterizer::Resize(int width, int height)
{
    // A negative size counts as 0, which leaves both buffers empty; Draw then returns early.
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    const auto count = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    m_pixels.assign(count * 4, 0);
    m_stencil.assign(count, 0);
    m_queue.clear();
}

void Rasterizer::Clear(engine::Color color)
{
    const engine::Color c = color;
    const auto byte = [](float value) {
        return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    const uint8_t rgba[4] = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    uint32_t word = 0;
    // Copying the bytes in memory order keeps red first whatever the processor's byte order, and
    // lets the fill write a whole pixel at a time.
    std::memcpy(&word, rgba, 4);
    const std::size_t count = m_pixels.size() / 4;
    auto* words = reinterpret_cast<uint32_t*>(m_pixels.data());
    std::fill(words, words + count, word);
    std::fill(m_stencil.begin(), m_stencil.end(), uint8_t{0});
    m_queue.clear();
}

engine::Color Rasterizer::PixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return engine::Color::clear();
    }
    // In a frame 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t o =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4;
    return {m_pixels[o] / 255.0f, m_pixels[o + 1] / 255.0f, m_pixels[o + 2] / 255.0f, m_pixels[o + 3] / 255.0f};
}

uint8_t Rasterizer::StencilAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return 0;
    }
    return m_stencil[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)];
}

bool Rasterizer::StencilPasses(uint8_t stored, const StencilState& state) const noexcept
{
    // Both sides are cut to the read mask, and the reference stands on the left: with Less,
    // reference 1 passes over a stored 2 and fails over a stored 1.
    const int reference = state.reference & state.readMask;
    const int value = stored & state.readMask;
    switch (state.compare) {
    case engine::CompareFunction::Never:
        return false;
    case engine::CompareFunction::Less:
        return reference < value;
    case engine::CompareFunction::Equal:
        return reference == value;
    case engine::CompareFunction::LessEqual:
        return reference <= value;
    case engine::CompareFunction::Greater:
        return reference > value;
    case engine::CompareFunction::NotEqual:
        return reference != value;
    case engine::CompareFunction::GreaterEqual:
        return reference >= value;
    case engine::CompareFunction::Disabled:
    case engine::CompareFunction::Always:
        return true;
    }
    return true;
}

// Works out the new value on the whole byte, then takes from it only the bits in the write mask.
// Stored 10, new value 5 and mask 3 give 8 | 1 = 9.
uint8_t Rasterizer::StencilResult(uint8_t stored, const StencilState& state) noexcept
{
    int value = stored;
    switch (state.pass) {
    case engine::StencilOp::Keep:
        return stored;
    case engine::StencilOp::Zero:
        value = 0;
        break;
    case engine::StencilOp::Replace:
        value = state.reference;
        break;
    case engine::StencilOp::IncrementSaturate:
        // The saturating steps stop at 255 and 0, while the wrapping ones below go from 255 to 0
        // and from 0 to 255.
        value = std::min(value + 1, 255);
        break;
    case engine::StencilOp::DecrementSaturate:
        value = std::max(value - 1, 0);
        break;
    case engine::StencilOp::Invert:
        value = ~value & 255;
        break;
    case engine::StencilOp::IncrementWrap:
        value = (value + 1) & 255;
        break;
    case engine::StencilOp::DecrementWrap:
        value = (value - 1) & 255;
        break;
    }
    return static_cast<uint8_t>((stored & ~state.writeMask) | (value & state.writeMask));
}

void Rasterizer::Blend(std::size_t offset, float r, float g, float b, float a, uint8_t colorMask) noexcept
{
    uint8_t* p = m_pixels.data() + offset;
    const float keep = 1.0f - a;
    const float source[4] = {r * a * 255.0f + 0.5f, g * a * 255.0f + 0.5f, b * a * 255.0f + 0.5f, a * 255.0f + 0.5f};
    const auto mix = [&](int i) {
        const float value = source[i] + static_cast<float>(p[i]) * keep;
        // The limits come before the cast because converting a float outside the byte's range is
        // undefined, and colours may lie outside 0 to 1.
        p[i] = static_cast<uint8_t>(value < 0.0f ? 0.0f : (value > 255.0f ? 255.0f : value));
    };
    if (colorMask == 15) {
        mix(0);
        mix(1);
        mix(2);
        mix(3);
        return;
    }
    // Bytes run red, green, blue, alpha while the flags run from 8 down to 1, so a mask of 8
    // writes byte 0 alone.
    constexpr uint8_t kChannelBits[4] = {8, 4, 2, 1};
    for (int i = 0; i < 4; ++i) {
        if ((colorMask & kChannelBits[i]) != 0) {
            mix(i);
        }
    }
}

void Rasterizer::DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                              const SampledImage* image, const StencilState& stencil)
{
    // Corners and stencil state are copied, so a caller may pass temporaries; the image is kept as
    // a pointer.
    m_queue.push_back({a, b, c, image, stencil});
}

void Rasterizer::Flush()
{
    if (m_queue.empty()) {
        return;
    }
    // Threads pay off only for a frame of some size; each band is at least kMinBandRows tall.
    constexpr int kMaxBands = 8;
    constexpr int kMinBandRows = 64;
    const int hardware = static_cast<int>(std::thread::hardware_concurrency());
    // A height of 600 allows 9 bands, so 6 hardware threads give 6 bands and 12 give the limit of
    // 8. The lower bound of 1 also covers hardware_concurrency returning 0 when the count is
    // unknown.
    const int bands = std::clamp(std::min(hardware, m_height / kMinBandRows), 1, kMaxBands);
    const auto drawBand = [this, bands](int band) {
        // Each band ends where the next begins and the last ends at m_height: 200 rows in 3 bands
        // give 0 to 66, 66 to 133 and 133 to 200.
        const int begin = m_height * band / bands;
        const int end = m_height * (band + 1) / bands;
        for (const Triangle& triangle : m_queue) {
            Draw(triangle, begin, end);
        }
    };
    // A short queue is drawn on the calling thread, band by band, with the same pixels as a
    // result.
    if (bands == 1 || m_queue.size() < 16) {
        for (int band = 0; band < bands; ++band) {
            drawBand(band);
        }
    } else {
        std::vector<std::thread> workers;
        // The calling thread draws band 0 itself, so one worker fewer than the number of bands is
        // started.
        workers.reserve(static_cast<std::size_t>(bands - 1));
        for (int band = 1; band < bands; ++band) {
            workers.emplace_back(drawBand, band);
        }
        drawBand(0);
        // Every worker must finish before the queue is cleared below, since they all read it.
        for (std::thread& worker : workers) {
            worker.join();
        }
    }
    m_queue.clear();
}

void Rasterizer::Draw(const Triangle& triangle, int rowBegin, int rowEnd)
{
    const RasterVertex& a = triangle.a;
    const RasterVertex* b = &triangle.b;
    const RasterVertex* c = &triangle.c;
    const SampledImage* image = triangle.image;
    const StencilState& stencil = triangle.stencil;
    // Twice the signed area, negative for a clockwise triangle. For (0, 0), (0, 4), (4, 4) it is
    // -16; swapping b and c makes it 16 and gives the edges the direction Edge expects. Triangles
    // of either winding are therefore drawn.
    float area = (b->x - a.x) * (c->y - a.y) - (b->y - a.y) * (c->x - a.x);
    if (area < 0.0f) {
        std::swap(b, c);
        area = -area;
    }
    // Written as a negated test so that an area that is not a number is dropped along with flat
    // triangles.
    if (!(area > 0.0f) || m_width == 0 || m_height == 0) {
        return;
    }
    // An image without pixels is treated as none, and the triangle takes its plain corner colours.
    if (image != nullptr && (image->rgba == nullptr || image->width <= 0 || image->height <= 0)) {
        image = nullptr;
    }
    const int minX = std::max(0, static_cast<int>(std::floor(std::min({a.x, b->x, c->x}))));
    const int maxX = std::min(m_width - 1, static_cast<int>(std::ceil(std::max({a.x, b->x, c->x}))));
    // Limiting the rows to the band is what keeps threads off each other's pixels and stencil
    // values.
    const int minY = std::max(rowBegin, static_cast<int>(std::floor(std::min({a.y, b->y, c->y}))));
    const int maxY = std::min(rowEnd - 1, static_cast<int>(std::ceil(std::max({a.y, b->y, c->y}))));
    if (minX > maxX || minY > maxY) {
        return;
    }
    // Weight of a is e0 (the edge b to c), of b e1 (c to a), of c e2 (a to b).
    const Edge e0(*b, *c);
    const Edge e1(*c, a);
    const Edge e2(a, *b);
    // The three edge values at any point add up to area, so multiplied by this they become corner
    // weights with the sum 1.
    const float inverse = 1.0f / area;
    const bool flat = SameColor(a.color, b->color) && SameColor(a.color, c->color);
    // False when the test would pass everywhere and the value stay as it is, so the loop can leave
    // the stencil buffer alone.
    const bool usesStencil =
        !(stencil.compare == engine::CompareFunction::Always || stencil.compare == engine::CompareFunction::Disabled) ||
        stencil.pass != engine::StencilOp::Keep;

    const Edge* edges[3] = {&e0, &e1, &e2};
    for (int y = minY; y <= maxY; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // The span of the row inside every edge, widened by a pixel each way; the exact test per pixel
        // below settles its ends.
        float from = static_cast<float>(minX);
        float to = static_cast<float>(maxX);
        bool empty = false;
        for (const Edge* e : edges) {
            if (e->dy == 0.0f) {
                // On a horizontal edge the value does not depend on x, so one test settles the
                // whole row.
                empty = empty || !e->Covers(e->At(0.0f, py));
                continue;
            }
            // e(x) = 0 where the edge crosses the row; inside lies to the right when the edge runs down.
            const float cross = e->x0 + e->dx * (py - e->y0) / e->dy - 0.5f;
            if (e->dy < 0.0f) {
                from = std::max(from, std::floor(cross) - 1.0f);
            } else {
                to = std::min(to, std::ceil(cross) + 1.0f);
            }
        }
        if (empty || from > to) {
            continue;
        }
        // The span started at minX to maxX and was only narrowed, so index stays within the frame.
        const int rowMin = static_cast<int>(from);
        const int rowMax = static_cast<int>(to);
        const float startX = static_cast<float>(rowMin) + 0.5f;
        float w0 = e0.At(startX, py);
        float w1 = e1.At(startX, py);
        float w2 = e2.At(startX, py);
        bool entered = false;
        std::size_t index =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(rowMin);
        // One pixel to the right changes an edge value by -dy, so the values are stepped and not
        // worked out anew. The steps stand in the loop header so that continue runs them too.
        for (int x = rowMin; x <= rowMax; ++x, ++index, w0 -= e0.dy, w1 -= e1.dy, w2 -= e2.dy) {
            if (!e0.Covers(w0) || !e1.Covers(w1) || !e2.Covers(w2)) {
                if (entered) {
                    break; // a triangle's row is one span
                }
                continue;
            }
            entered = true;
            float rgba[4] = {a.color.r, a.color.g, a.color.b, a.color.a};
            if (!flat || image != nullptr) {
                const float la = w0 * inverse;
                const float lb = w1 * inverse;
                const float lc = w2 * inverse;
                if (!flat) {
                    rgba[0] = a.color.r * la + b->color.r * lb + c->color.r * lc;
                    rgba[1] = a.color.g * la + b->color.g * lb + c->color.g * lc;
                    rgba[2] = a.color.b * la + b->color.b * lb + c->color.b * lc;
                    rgba[3] = a.color.a * la + b->color.a * lb + c->color.a * lc;
                }
                if (image != nullptr) {
                    float texel[4];
                    Sample(*image, a.u * la + b->u * lb + c->u * lc, a.v * la + b->v * lb + c->v * lc, texel);
                    for (int i = 0; i < 4; ++i) {
                        rgba[i] *= texel[i];
                    }
                }
            }
            // Tested after the texel is multiplied in, so picture and corner alpha both count. The
            // colour parts may still lie outside 0 to 1 here; Blend limits them.
            const float alpha = std::clamp(rgba[3], 0.0f, 1.0f);
            if (alpha < kDiscardAlpha) {
                continue;
            }
            if (usesStencil) {
                uint8_t& stored = m_stencil[index];
                // A failed test leaves both the stencil value and the colour as they were.
                if (!StencilPasses(stored, stencil)) {
                    continue;
                }
                stored = StencilResult(stored, stencil);
            }
            // With a colour mask of 0 the stencil has still been updated above, so a shape can
            // mark the stencil without showing.
            if (stencil.colorMask != 0) {
                Blend(index * 4, rgba[0], rgba[1], rgba[2], alpha, stencil.colorMask);
            }
        }
    }
}

} // namespace render
