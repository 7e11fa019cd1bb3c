/*
 * Keeps render textures as rows of Color in main memory and recycles the pixels of temporary ones.
 * A texture starts with a size but no pixels; Create allocates them and locks the size, depth and
 * format until Release. GetTemporary takes a matching buffer from a shared pool or makes a new
 * one, and ReleaseTemporary puts the pixels back and destroys the texture object. The pool also
 * holds the active texture. Writes create the pixels when needed and round colours to what the
 * format can hold.
 */
#include "platform/graphics/RenderTexture.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ObjectTable.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Color32.h"

#include <algorithm>

namespace engine {

namespace {

// Frames a released buffer waits for reuse, and the most buffers kept at once.
constexpr int64_t kPoolFrames = 15;
constexpr std::size_t kPoolLimit = 16;

// Only the pixels and the values needed to match them are kept; the texture object that held them
// is gone.
struct PooledBuffer
{
    int width = 0;
    int height = 0;
    int depth = 0;
    RenderTextureFormat format = RenderTextureFormat::Default;
    std::vector<Color> pixels;
    int64_t releasedFrame = 0;
};

struct Pool
{
    std::vector<PooledBuffer> buffers;
    Ref<RenderTexture> active;
};

Pool& ThePool()
{
    static Pool pool;
    return pool;
}

// Applied before a format is stored or compared, so a request for Default can reuse a buffer
// released as ARGB32.
RenderTextureFormat Resolve(RenderTextureFormat format)
{
    switch (format) {
    case RenderTextureFormat::Default:
        return RenderTextureFormat::ARGB32;
    case RenderTextureFormat::DefaultHDR:
        return RenderTextureFormat::ARGBHalf;
    default:
        return format;
    }
}

void CheckDepth(int depth)
{
    if (depth != 0 && depth != 16 && depth != 24 && depth != 32) {
        throw base::ArgumentException("A depth buffer has 0, 16, 24 or 32 bits, not " + std::to_string(depth) + ".");
    }
}

// Drops buffers that waited too long; the frame count restarts with the engine, so a buffer released
// "in the future" has waited too long as well.
void Prune()
{
    auto& buffers = ThePool().buffers;
    const int64_t now = Time::frameCount();
    // A buffer released at frame 100 is kept through frame 115 and dropped at 116. This runs only
    // when a temporary is taken or released, so idle buffers can stay longer.
    std::erase_if(
        buffers, [now](const PooledBuffer& b) { return now - b.releasedFrame > kPoolFrames || b.releasedFrame > now; });
    // Releases append at the end, so the front holds the buffer released first.
    while (buffers.size() > kPoolLimit) {
        buffers.erase(buffers.begin());
    }
}

} // namespace

RenderTexture::RenderTexture(std::string name, int width, int height, int depth, RenderTextureFormat format)
    : Texture(std::move(name), width, height), m_depth(depth), m_format(Resolve(format))
{
}

RenderTexture* RenderTexture::Create(int width, int height, int depth, RenderTextureFormat format, std::string name)
{
    CheckSize(width, height);
    CheckDepth(depth);
    auto* texture = new RenderTexture(std::move(name), width, height, depth, format);
    ObjectTable::Instance().Adopt(*texture);
    return texture;
}

// The pixel vector was sized from the width and height, so changing them under it would break the
// indexing. Call Release first, which drops the pixels and allows changes again.
bool RenderTexture::CanChange()
{
    if (m_created) {
        Debug::LogError("Setting the size, depth or format of an already created render texture is not supported.");
        return false;
    }
    return true;
}

void RenderTexture::SetWidth(int value)
{
    if (CanChange()) {
        CheckSize(value, height());
        SetSize(value, height());
    }
}

void RenderTexture::SetHeight(int value)
{
    if (CanChange()) {
        CheckSize(width(), value);
        SetSize(width(), value);
    }
}

void RenderTexture::SetDepth(int value)
{
    if (CanChange()) {
        CheckDepth(value);
        m_depth = value;
    }
}

void RenderTexture::SetFormat(RenderTextureFormat value)
{
    if (CanChange()) {
        m_format = Resolve(value);
    }
}

// Calling it again keeps the existing pixels, which is why the write methods can call it every
// time.
bool RenderTexture::Create()
{
    if (!m_created) {
        m_pixels.assign(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()), Color::clear());
        m_created = true;
        MarkUpdated();
    }
    return true;
}

void RenderTexture::Release()
{
    m_pixels.clear();
    m_pixels.shrink_to_fit();
    m_created = false;
}

void RenderTexture::DiscardContents()
{
    if (m_created) {
        std::fill(m_pixels.begin(), m_pixels.end(), Color::clear());
        MarkUpdated();
    }
}

RenderTexture* RenderTexture::active()
{
    return ThePool().active.get();
}

// Creates the pixels first, so an active texture has storage from the start. Null leaves no
// texture active.
void RenderTexture::SetActive(RenderTexture* texture)
{
    if (texture != nullptr) {
        texture->Create();
    }
    ThePool().active = texture;
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBuffer, RenderTextureFormat format)
{
    CheckSize(width, height);
    CheckDepth(depthBuffer);
    const RenderTextureFormat resolved = Resolve(format);
    // Pruning must come before the search, because erasing buffers would invalidate the iterator
    // it returns.
    Prune();
    auto& buffers = ThePool().buffers;
    // Searches from the back to prefer the buffer released most recently.
    auto match = std::find_if(buffers.rbegin(), buffers.rend(), [&](const PooledBuffer& b) {
        return b.width == width && b.height == height && b.depth == depthBuffer && b.format == resolved;
    });
    auto* texture = new RenderTexture("TempBuffer", width, height, depthBuffer, resolved);
    ObjectTable::Instance().Adopt(*texture);
    texture->m_temporary = true;
    if (match != buffers.rend()) {
        // A reused buffer still holds its last user's pixels; only a new one starts clear. Callers
        // that do not overwrite every pixel should call Fill or DiscardContents.
        texture->m_pixels = std::move(match->pixels);
        texture->m_created = true;
        // A reverse iterator's base lies one past its element, so it is advanced first. For the
        // last of three buffers, base() alone would be the end, and after std::next it is index 2.
        buffers.erase(std::next(match).base());
    } else {
        texture->Create();
    }
    return texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture* temporary)
{
    if (temporary == nullptr || !temporary->IsAlive()) {
        return;
    }
    if (!temporary->m_temporary) {
        Debug::LogError("Attempting to release a render texture '" + temporary->name() +
                        "' that was not gotten as a temporary buffer.");
        return;
    }
    Pool& pool = ThePool();
    // Cleared before the texture is destroyed, so the pool does not go on naming it as active.
    if (pool.active.get() == temporary) {
        pool.active = nullptr;
    }
    // A temporary whose pixels were already dropped by Release has nothing to pool and is just
    // destroyed.
    if (temporary->m_created) {
        pool.buffers.push_back({temporary->width(), temporary->height(), temporary->m_depth, temporary->m_format,
                                std::move(temporary->m_pixels), Time::frameCount()});
    }
    Object::DestroyImmediate(temporary);
    // Runs after the push so that the new buffer counts towards the limit.
    Prune();
}

std::size_t RenderTexture::PooledTemporaryCount() noexcept
{
    return ThePool().buffers.size();
}

// Byte formats go through Color32 and back, so reads give what a byte per channel can hold. R8
// keeps red alone: (0, 1, 1, 0) is stored as (0, 0, 0, 1). The half and float formats both keep
// the full float values.
Color RenderTexture::Quantize(Color color) const noexcept
{
    switch (m_format) {
    case RenderTextureFormat::ARGB32:
    case RenderTextureFormat::Default:
        return Color(Color32(color));
    case RenderTextureFormat::R8:
        return Color(Color32(Color(color.r, 0.0f, 0.0f, 1.0f)));
    default:
        return color;
    }
}

// Positions outside the texture and depth textures are ignored before anything is allocated. In a
// texture 4 wide, x = 1 and y = 2 land at index 9.
void RenderTexture::WritePixel(int x, int y, Color color)
{
    if (m_format == RenderTextureFormat::Depth || x < 0 || y < 0 || x >= width() || y >= height()) {
        return;
    }
    Create();
    m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)] =
        Quantize(color);
    MarkUpdated();
}

void RenderTexture::Fill(Color color)
{
    if (m_format == RenderTextureFormat::Depth) {
        return;
    }
    Create();
    std::fill(m_pixels.begin(), m_pixels.end(), Quantize(color));
    MarkUpdated();
}

// A texture without pixels reads as clear and is not created by reading. Otherwise x and y must
// lie within the texture.
Color RenderTexture::DevicePixel(int x, int y) const
{
    if (!m_created || m_format == RenderTextureFormat::Depth) {
        return Color::clear();
    }
    return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)];
}

} // namespace engine
