/*
 * Keeps two byte buffers of one pixel format and converts between those bytes and colours. Pixel
 * calls work on the readable buffer, Apply copies it over the uploaded one, and DevicePixel reads
 * the uploaded one alone, so an edit shows only after Apply. Both buffers are addressed with the
 * current size and format, so a change of either must refresh both before the next draw. Loading
 * an image runs through the same steps: decode, Resize, write the pixels, Apply.
 */
#include "platform/graphics/Texture2D.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Loop.h"
#include "platform/engine/ObjectTable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Mathf.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/RenderTexture.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

namespace {

// Doubles as the format check: Create and Resize call it for its exception before they store a
// format.
int BytesPerPixel(TextureFormat format)
{
    switch (format) {
    case TextureFormat::Alpha8:
    case TextureFormat::R8:
        return 1;
    case TextureFormat::RGB24:
        return 3;
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
    case TextureFormat::BGRA32:
        return 4;
    case TextureFormat::RGBAFloat:
        return 16;
    }
    throw base::ArgumentException("Unsupported texture format.");
}

// Decides in EncodeToPNG between four channels and three.
bool HasAlpha(TextureFormat format)
{
    return format != TextureFormat::RGB24 && format != TextureFormat::R8;
}

float ByteToFloat(uint8_t value)
{
    return static_cast<float>(value) / 255.0f;
}

Color ReadPixel(const uint8_t* p, TextureFormat format)
{
    switch (format) {
    case TextureFormat::Alpha8:
        return {1.0f, 1.0f, 1.0f, ByteToFloat(p[0])};
    case TextureFormat::R8:
        return {ByteToFloat(p[0]), 0.0f, 0.0f, 1.0f};
    case TextureFormat::RGB24:
        return {ByteToFloat(p[0]), ByteToFloat(p[1]), ByteToFloat(p[2]), 1.0f};
    case TextureFormat::RGBA32:
        return {ByteToFloat(p[0]), ByteToFloat(p[1]), ByteToFloat(p[2]), ByteToFloat(p[3])};
    case TextureFormat::ARGB32:
        return {ByteToFloat(p[1]), ByteToFloat(p[2]), ByteToFloat(p[3]), ByteToFloat(p[0])};
    case TextureFormat::BGRA32:
        return {ByteToFloat(p[2]), ByteToFloat(p[1]), ByteToFloat(p[0]), ByteToFloat(p[3])};
    case TextureFormat::RGBAFloat: {
        float c[4];
        // Copied rather than read through a float pointer, since a byte buffer position is not a
        // float object.
        std::memcpy(c, p, sizeof(c));
        return {c[0], c[1], c[2], c[3]};
    }
    }
    return {};
}

void WritePixel(uint8_t* p, TextureFormat format, Color color)
{
    // Floats are stored before the conversion to Color32 below, so they keep their precision.
    if (format == TextureFormat::RGBAFloat) {
        const float c[4] = {color.r, color.g, color.b, color.a};
        std::memcpy(p, c, sizeof(c));
        return;
    }
    // The remaining formats hold 8 bits a channel, so a colour read back can differ slightly from
    // the one written: 0.5 would need 127.5 of 255. Channels the format lacks are dropped.
    const Color32 c(color);
    switch (format) {
    case TextureFormat::Alpha8:
        p[0] = c.a;
        break;
    case TextureFormat::R8:
        p[0] = c.r;
        break;
    case TextureFormat::RGB24:
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        break;
    case TextureFormat::RGBA32:
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
        break;
    case TextureFormat::ARGB32:
        p[0] = c.a;
        p[1] = c.r;
        p[2] = c.g;
        p[3] = c.b;
        break;
    case TextureFormat::BGRA32:
        p[0] = c.b;
        p[1] = c.g;
        p[2] = c.r;
        p[3] = c.a;
        break;
    case TextureFormat::RGBAFloat:
        break;
    }
}

std::size_t PixelCount(int width, int height)
{
    // Widened before multiplying. The largest texture, 16384 x 16384 at 16 bytes a pixel, takes
    // 4294967296 bytes, more than a 32-bit int holds.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

} // namespace

Texture2D::Texture2D(std::string name, int width, int height, TextureFormat format, bool mipChain)
    : Texture(std::move(name), width, height), m_format(format), m_mipChain(mipChain)
{
    // Zero bytes read as clear black only in formats with colour and alpha; RGB24 and R8 read as
    // opaque black, Alpha8 as clear white.
    m_pixels.assign(PixelCount(width, height) * BytesPerPixel(format), 0);
    m_uploaded = m_pixels;
}

Texture2D* Texture2D::Create(int width, int height, TextureFormat format, bool mipChain, std::string name)
{
    CheckSize(width, height);
    BytesPerPixel(format); // rejects an unknown format before anything is made
    auto* texture = new Texture2D(std::move(name), width, height, format, mipChain);
    ObjectTable::Instance().Adopt(*texture);
    return texture;
}

Texture2D* Texture2D::whiteTexture()
{
    // The initialiser runs once, so the reset hook is added once. The Ref itself stays allocated
    // because both this static and the hook go on using it after a reset.
    static Ref<Texture2D>* white = [] {
        auto* kept = new Ref<Texture2D>();
        // An asset the engine keeps for itself: gone with the reset, never counted as a leak.
        Loop::AddResetHook([kept] {
            Object::DestroyImmediate(kept->get());
            kept->Reset();
        });
        return kept;
    }();
    // True on first use and again after a reset emptied the Ref, when the texture is built anew.
    if (!*white) {
        Texture2D* texture = Create(4, 4, TextureFormat::RGBA32, false, "White");
        const std::vector<Color> pixels(16, Color::white());
        texture->SetPixels(pixels);
        // Without this the uploaded copy would still hold the zeros from Create and a drawing
        // would show those instead of white.
        texture->Apply(false, false);
        *white = texture;
    }
    return white->get();
}

int Texture2D::mipmapCount() const noexcept
{
    const int largest = std::max(width(), height());
    if (!m_mipChain || largest <= 1) {
        return 1;
    }
    // The bit width counts the halvings down to 1: 256 gives 9 levels, and 100 gives 7 (100, 50,
    // 25, 12, 6, 3, 1).
    return static_cast<int>(std::bit_width(static_cast<unsigned>(largest)));
}

void Texture2D::CheckReadable() const
{
    if (!m_readable) {
        throw base::InvalidOperationException("Texture '" + name() +
                                              "' is not readable, the texture memory can not be accessed from "
                                              "scripts.");
    }
}

std::size_t Texture2D::Offset(int x, int y) const noexcept
{
    // Rows are packed without padding. At width 4 in RGB24, pixel (1, 2) starts at (2 * 4 + 1) * 3
    // = 27. The coordinates must already lie inside the texture. BytesPerPixel can throw where
    // this is noexcept, which holds only because formats are checked before they are stored.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)) *
           static_cast<std::size_t>(BytesPerPixel(m_format));
}

Color Texture2D::ReadAt(const std::vector<uint8_t>& data, std::size_t offset) const
{
    return ReadPixel(data.data() + offset, m_format);
}

Color Texture2D::DevicePixel(int x, int y) const
{
    // Reads the uploaded copy without CheckReadable, so a texture goes on drawing after its
    // readable copy was dropped.
    return ReadAt(m_uploaded, Offset(x, y));
}

Color Texture2D::GetPixel(int x, int y) const
{
    CheckReadable();
    // WrapX and WrapY need a size above 0, so an empty texture is answered before they are called.
    if (width() == 0 || height() == 0) {
        return Color::clear();
    }
    return ReadAt(m_pixels, Offset(WrapX(x), WrapY(y)));
}

void Texture2D::SetPixel(int x, int y, Color color)
{
    CheckReadable();
    if (width() == 0 || height() == 0) {
        return;
    }
    WritePixel(m_pixels.data() + Offset(WrapX(x), WrapY(y)), m_format, color);
}

std::vector<Color> Texture2D::GetPixels() const
{
    return GetPixels(0, 0, width(), height());
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const
{
    CheckReadable();
    // Blocks do not wrap as single pixels do. An empty block inside the bounds passes and gives an
    // empty result.
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width() || y + blockHeight > height()) {
        throw base::ArgumentException("Texture rectangle is out of bounds (" + std::to_string(x) + " + " +
                                      std::to_string(blockWidth) + " > " + std::to_string(width()) + " or " +
                                      std::to_string(y) + " + " + std::to_string(blockHeight) + " > " +
                                      std::to_string(height()) + ").");
    }
    std::vector<Color> colors;
    colors.reserve(PixelCount(blockWidth, blockHeight));
    for (int row = y; row < y + blockHeight; ++row) {
        for (int column = x; column < x + blockWidth; ++column) {
            colors.push_back(ReadAt(m_pixels, Offset(column, row)));
        }
    }
    return colors;
}

void Texture2D::SetPixels(std::span<const Color> colors)
{
    SetPixels(0, 0, width(), height(), colors);
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors)
{
    CheckReadable();
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width() || y + blockHeight > height()) {
        throw base::ArgumentException("Texture rectangle is out of bounds.");
    }
    // Checked before the first write, so a short span leaves the texture unchanged. Surplus
    // colours are ignored.
    if (colors.size() < PixelCount(blockWidth, blockHeight)) {
        throw base::ArgumentException("Array size must be at least width*height.");
    }
    std::size_t i = 0;
    for (int row = y; row < y + blockHeight; ++row) {
        for (int column = x; column < x + blockWidth; ++column) {
            // The span is indexed by position in the block, the buffer by position in the texture,
            // so a block narrower than the texture skips the rest of each row.
            WritePixel(m_pixels.data() + Offset(column, row), m_format, colors[i++]);
        }
    }
}

std::vector<Color32> Texture2D::GetPixels32() const
{
    CheckReadable();
    std::vector<Color32> colors;
    colors.reserve(PixelCount(width(), height()));
    const std::size_t stride = static_cast<std::size_t>(BytesPerPixel(m_format));
    // Stepping by whole pixels visits them in the same order as Offset, bottom row first, because
    // the buffer has no padding.
    for (std::size_t offset = 0; offset < m_pixels.size(); offset += stride) {
        colors.emplace_back(ReadAt(m_pixels, offset));
    }
    return colors;
}

void Texture2D::SetPixels32(std::span<const Color32> colors)
{
    CheckReadable();
    if (colors.size() < PixelCount(width(), height())) {
        throw base::ArgumentException("Array size must be at least width*height.");
    }
    const std::size_t stride = static_cast<std::size_t>(BytesPerPixel(m_format));
    std::size_t i = 0;
    for (std::size_t offset = 0; offset < m_pixels.size(); offset += stride) {
        WritePixel(m_pixels.data() + offset, m_format, colors[i++]);
    }
}

std::vector<uint8_t> Texture2D::GetRawTextureData() const
{
    CheckReadable();
    return m_pixels;
}

void Texture2D::LoadRawTextureData(std::span<const uint8_t> data)
{
    CheckReadable();
    if (data.size() < m_pixels.size()) {
        throw base::ArgumentException("LoadRawTextureData: not enough data provided (will result in overread).");
    }
    // Copies exactly the buffer's size, so surplus data is ignored and the buffer still matches
    // width, height and format.
    std::copy_n(data.begin(), m_pixels.size(), m_pixels.begin());
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable)
{
    (void)updateMipmaps; // levels below the first are never sampled here
    // Must come before the copy: once the readable buffer is dropped, another Apply would replace
    // the uploaded pixels with an empty buffer.
    CheckReadable();
    m_uploaded = m_pixels;
    MarkUpdated();
    if (makeNoLongerReadable) {
        m_readable = false;
        m_pixels.clear();
        // clear alone keeps the capacity; this asks for the memory back.
        m_pixels.shrink_to_fit();
    }
}

// Replaces size, format and the readable buffer but not the uploaded one, which then no longer
// fits the size. A caller has to refresh it, as Reinitialize does directly and LoadImage through
// Apply.
void Texture2D::Resize(int newWidth, int newHeight, TextureFormat newFormat)
{
    // Both checks come before the first change, so a refused size or format leaves the texture as
    // it was.
    CheckSize(newWidth, newHeight);
    BytesPerPixel(newFormat);
    SetSize(newWidth, newHeight);
    m_format = newFormat;
    // The new buffer makes a texture readable again even if an earlier Apply had dropped its copy.
    m_readable = true;
    m_pixels.assign(PixelCount(newWidth, newHeight) * BytesPerPixel(newFormat), 0);
}

bool Texture2D::Reinitialize(int newWidth, int newHeight)
{
    return Reinitialize(newWidth, newHeight, m_format, m_mipChain);
}

bool Texture2D::Reinitialize(int newWidth, int newHeight, TextureFormat newFormat, bool hasMipMap)
{
    Resize(newWidth, newHeight, newFormat);
    m_mipChain = hasMipMap;
    // DevicePixel computes offsets from the new size, so the uploaded buffer has to change with
    // it.
    m_uploaded = m_pixels;
    MarkUpdated();
    // Refused arguments end in an exception, so the result is never false.
    return true;
}

void Texture2D::ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps)
{
    (void)recalculateMipMaps;
    CheckReadable();
    RenderTexture* from = RenderTexture::active();
    if (from == nullptr) {
        Debug::LogError("ReadPixels: no render texture is active, and the screen has no pixels to read.");
        return;
    }
    // Fractions round down, also below zero: -0.5 becomes -1.
    const int sourceX = Mathf::FloorToInt(source.x());
    const int sourceY = Mathf::FloorToInt(source.y());
    const int w = Mathf::FloorToInt(source.width());
    const int h = Mathf::FloorToInt(source.height());
    // The part of the block that lies inside both textures, as offsets into the block.
    const int64_t column0 = std::max<int64_t>({0, -int64_t{sourceX}, -int64_t{destX}});
    const int64_t row0 = std::max<int64_t>({0, -int64_t{sourceY}, -int64_t{destY}});
    // The end is the nearest of three limits. With w = 10, a source 64 wide read from 60 and a
    // target 100 wide written at 98, they are 10, 4 and 2, so columns 0 and 1 are copied. The
    // 64-bit arithmetic keeps extreme positions from overflowing.
    const int64_t column1 = std::min<int64_t>({w, int64_t{from->width()} - sourceX, int64_t{width()} - destX});
    const int64_t row1 = std::min<int64_t>({h, int64_t{from->height()} - sourceY, int64_t{height()} - destY});
    for (int64_t row = row0; row < row1; ++row) {
        for (int64_t column = column0; column < column1; ++column) {
            // The coordinates are inside the source by now, so its wrap mode has no effect.
            const Color color =
                from->GetDevicePixel(static_cast<int>(sourceX + column), static_cast<int>(sourceY + row));
            WritePixel(m_pixels.data() + Offset(static_cast<int>(destX + column), static_cast<int>(destY + row)),
                       m_format, color);
        }
    }
    // True only if no side of the block was cut off. The part that fits has been copied either
    // way.
    const bool whole = column0 == 0 && row0 == 0 && column1 == std::max(w, 0) && row1 == std::max(h, 0);
    if (!whole) {
        Debug::LogError("ReadPixels: trying to read or write pixels out of bounds; those were skipped.");
    }
}

bool Texture2D::LoadImage(std::span<const uint8_t> data, bool markNonReadable)
{
    ImageCodec::Image image;
    TextureFormat target = TextureFormat::RGB24;
    switch (ImageCodec::Detect(data)) {
    case ImageCodec::Kind::Png:
        if (!ImageCodec::DecodePng(data, image)) {
            return false;
        }
        // Only these two orders are kept; other formats, RGBAFloat among them, become RGBA32.
        target =
            (m_format == TextureFormat::ARGB32 || m_format == TextureFormat::BGRA32) ? m_format : TextureFormat::RGBA32;
        break;
    case ImageCodec::Kind::Jpeg:
        if (!ImageCodec::DecodeJpeg(data, image)) {
            return false;
        }
        break;
    case ImageCodec::Kind::Unknown:
        return false;
    }
    if (image.width > kMaxSize || image.height > kMaxSize) {
        return false;
    }
    // The failure returns are all above this line, which is what leaves the texture unchanged on
    // false. Resize also makes the texture readable, so the Apply below works on one that was not.
    Resize(image.width, image.height, target);
    const std::size_t stride = static_cast<std::size_t>(BytesPerPixel(m_format));
    const std::size_t channels = static_cast<std::size_t>(image.channels);
    for (std::size_t i = 0, offset = 0; offset < m_pixels.size(); ++i, offset += stride) {
        const uint8_t* p = image.pixels.data() + i * channels;
        // Decoded pixels are read as three or four bytes; without a fourth the pixel is opaque.
        const Color32 c(p[0], p[1], p[2], channels == 4 ? p[3] : uint8_t{255});
        WritePixel(m_pixels.data() + offset, m_format, c);
    }
    Apply(true, markNonReadable);
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const
{
    CheckReadable();
    ImageCodec::Image image;
    image.width = width();
    image.height = height();
    // R8 counts as having no alpha and is written as RGB with green and blue 0.
    image.channels = HasAlpha(m_format) ? 4 : 3;
    image.pixels.reserve(PixelCount(width(), height()) * static_cast<std::size_t>(image.channels));
    const std::size_t stride = static_cast<std::size_t>(BytesPerPixel(m_format));
    for (std::size_t offset = 0; offset < m_pixels.size(); offset += stride) {
        // Goes through 8 bits a channel, so an RGBAFloat texture loses precision here.
        const Color32 c(ReadAt(m_pixels, offset));
        image.pixels.insert(image.pixels.end(), {c.r, c.g, c.b});
        if (image.channels == 4) {
            image.pixels.push_back(c.a);
        }
    }
    return ImageCodec::EncodePng(image);
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const
{
    CheckReadable();
    ImageCodec::Image image;
    image.width = width();
    image.height = height();
    image.channels = 3;
    image.pixels.reserve(PixelCount(width(), height()) * 3);
    const std::size_t stride = static_cast<std::size_t>(BytesPerPixel(m_format));
    for (std::size_t offset = 0; offset < m_pixels.size(); offset += stride) {
        // The colour is taken as stored, without blending by alpha, so a transparent pixel shows
        // its hidden colour in the JPEG.
        const Color32 c(ReadAt(m_pixels, offset));
        image.pixels.insert(image.pixels.end(), {c.r, c.g, c.b});
    }
    return ImageCodec::EncodeJpeg(image, quality);
}

} // namespace engine
