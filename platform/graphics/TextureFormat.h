#pragma once

namespace engine {

// How a Texture2D lays out one pixel in its raw data.
enum class TextureFormat
{
    // Alpha only, one byte; reads as white with that alpha.
    Alpha8 = 1,
    // Red, green, blue, a byte each; reads as opaque.
    RGB24 = 3,
    RGBA32 = 4,
    // Alpha first, then red, green and blue.
    ARGB32 = 5,
    BGRA32 = 14,
    // Four 32-bit floats, red first.
    RGBAFloat = 20,
    // Red only, one byte; reads as (r, 0, 0, 1).
    R8 = 63
};

} // namespace engine
