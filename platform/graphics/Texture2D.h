#pragma once
// A 2D image with a readable copy of its pixels, which scripts get and set, and an uploaded copy, which is
// what a drawing shows and what Apply refreshes. Rows are stored bottom first: pixel (0, 0) is the bottom
// left corner, as texture coordinates count. Making the texture no longer readable drops the readable
// copy; the uploaded one stays.

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Rect.h"
#include "platform/graphics/Texture.h"
#include "platform/graphics/TextureFormat.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

class Texture2D final : public Texture
{
public:
    // A new texture, owned by the engine until Object::Destroy; every pixel starts as clear black and is
    // uploaded already. Throws ArgumentException for a size below 0 or above 16384.
    static Texture2D* Create(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true,
                             std::string name = "");
    // The built-in 4 x 4 opaque white texture, made on first use and kept until an engine reset; what a
    // graphic without a picture of its own draws with.
    static Texture2D* whiteTexture();

    TextureFormat format() const noexcept { return m_format; }
    // 1 without a mip chain, otherwise one level per halving of the larger side down to 1 pixel.
    int mipmapCount() const noexcept override;
    // False once Apply or LoadImage was told to make the texture no longer readable.
    bool isReadable() const noexcept { return m_readable; }

    // Every call below that reads or writes the readable copy throws InvalidOperationException when the
    // texture is not readable.

    // The pixel at (x, y); coordinates outside the texture wrap or clamp by wrapMode.
    Color GetPixel(int x, int y) const;
    // Writes one pixel, converted to the format; coordinates wrap or clamp as for GetPixel.
    void SetPixel(int x, int y, Color color);
    // Every pixel, row by row from the bottom.
    std::vector<Color> GetPixels() const;
    // A block inside the texture; ArgumentException when it reaches outside.
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    // Needs at least width * height colours (ArgumentException otherwise).
    void SetPixels(std::span<const Color> colors);
    // Fills a block inside the texture from blockWidth * blockHeight colours.
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(std::span<const Color32> colors);
    // The readable copy as laid out by format, bottom row first.
    std::vector<uint8_t> GetRawTextureData() const;
    // Replaces the readable copy with raw data in the texture's format; ArgumentException when there is
    // less than width * height pixels of it.
    void LoadRawTextureData(std::span<const uint8_t> data);

    // Uploads the readable copy: from now on a drawing shows it. makeNoLongerReadable then drops it.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // New size (and format and mip chain); every pixel becomes clear black, readable and uploaded.
    bool Reinitialize(int width, int height);
    bool Reinitialize(int width, int height, TextureFormat format, bool hasMipMap);

    // Copies the pixels of `source` (pixels, from the bottom left) of the active render texture into the
    // readable copy at (destX, destY); Apply uploads them. Parts outside either texture are skipped with
    // an error logged, as is the whole call when no render texture is active.
    void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = true);

    // Replaces size and pixels with a PNG or JPEG image and uploads it. A PNG keeps a 4-byte colour
    // format (RGBA32, ARGB32, BGRA32) and otherwise becomes RGBA32; a JPEG becomes RGB24. False, with
    // the texture unchanged, when the bytes are neither or cannot be decoded.
    bool LoadImage(std::span<const uint8_t> data, bool markNonReadable = false);
    // The readable copy as a PNG: RGBA for formats with alpha, else RGB. Empty for an empty texture.
    std::vector<uint8_t> EncodeToPNG() const;
    // The readable copy as a JPEG of the given quality (1 to 100); alpha is dropped.
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

    // The type's entry in the registry (see RegisterGraphicsTypes).
    static void RegisterType(TypeRegistry& registry);

protected:
    Color DevicePixel(int x, int y) const override;

private:
    Texture2D(std::string name, int width, int height, TextureFormat format, bool mipChain);

    void CheckReadable() const;
    std::size_t Offset(int x, int y) const noexcept;
    Color ReadAt(const std::vector<uint8_t>& data, std::size_t offset) const;
    void Resize(int width, int height, TextureFormat format);

    TextureFormat m_format;
    bool m_mipChain;
    bool m_readable = true;
    std::vector<uint8_t> m_pixels;
    std::vector<uint8_t> m_uploaded;
};

} // namespace engine
