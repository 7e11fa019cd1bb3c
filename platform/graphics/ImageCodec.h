#pragma once
// PNG (libpng) and JPEG (libjpeg) images to and from plain 8-bit pixel rows. Rows run bottom first, the
// order textures keep, so neither side ever flips a copy. Decoding fails cleanly on anything malformed.

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class ImageCodec
{
public:
    ImageCodec() = delete;

    enum class Kind
    {
        Unknown,
        Png,
        Jpeg
    };

    struct Image
    {
        int width = 0;
        int height = 0;
        // 3 (RGB) or 4 (RGBA) bytes per pixel.
        int channels = 0;
        // width * height * channels bytes, the bottom row first.
        std::vector<uint8_t> pixels;
    };

    // What a decoder accepts, checked against the declared size before any pixel memory is taken, so that a
    // small file cannot make it allocate or work for far more than a real image of that size would.
    struct Limits
    {
        // Widest and tallest image.
        int maxSide = 16384;
        // Largest width x height (64 Mi, a square of 8192).
        int64_t maxPixels = int64_t{64} * 1024 * 1024;
        // Most scans of a progressive JPEG; real encoders write about ten.
        int maxScans = 100;
    };

    // The limits every decode applies; a setting of the process, main thread only.
    static const Limits& limits() noexcept;
    static void SetLimits(const Limits& limits) noexcept;

    // Which format the bytes start like.
    static Kind Detect(std::span<const uint8_t> data) noexcept;

    // Decodes into 4 channels; false (image untouched) when the bytes are not a readable PNG or the image
    // passes the limits.
    static bool DecodePng(std::span<const uint8_t> data, Image& image);
    // Decodes into 3 channels; false (image untouched) when the bytes are not a readable JPEG or the image
    // passes the limits.
    static bool DecodeJpeg(std::span<const uint8_t> data, Image& image);

    // A PNG of 3 or 4 channels, 8 bits each; empty for an empty image.
    static std::vector<uint8_t> EncodePng(const Image& image);
    // A baseline JPEG at quality 1 to 100 (clamped); the image must have 3 channels. Empty for an empty image.
    static std::vector<uint8_t> EncodeJpeg(const Image& image, int quality);
};

} // namespace engine
