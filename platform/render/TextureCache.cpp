/*
 * Copies textures' device pixels into tightly packed RGBA buffers and hands out images that point
 * into them. Get reuses a copy until the texture's update count or size changes and marks it used,
 * which Trim relies on to decide what to drop.
 */
#include "platform/render/TextureCache.h"

#include "platform/engine/math/Color32.h"
#include "platform/graphics/Texture.h"
#include "platform/graphics/Texture2D.h"
#include "platform/render/DropUnused.h"

namespace render {

const SampledImage* TextureCache::Get(engine::Texture* texture)
{
    if (texture == nullptr || texture == engine::Texture2D::whiteTexture() || texture->width() <= 0 ||
        texture->height() <= 0) {
        return nullptr;
    }
    auto [it, added] = m_entries.try_emplace(texture->GetInstanceID());
    Entry& entry = it->second;
    entry.used = true;
    const int w = texture->width();
    const int h = texture->height();
    // A new entry is tested for separately, since its initial count could happen to equal the
    // texture's.
    if (added || entry.updateCount != texture->updateCount() || entry.image.width != w || entry.image.height != h) {
        entry.updateCount = texture->updateCount();
        entry.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        std::size_t o = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x, o += 4) {
                const engine::Color32 c(texture->GetDevicePixel(x, y));
                entry.rgba[o] = c.r;
                entry.rgba[o + 1] = c.g;
                entry.rgba[o + 2] = c.b;
                entry.rgba[o + 3] = c.a;
            }
        }
        // Set after the resize, which may have moved the buffer.
        entry.image = SampledImage{w, h, entry.rgba.data(), texture->filterMode() != engine::FilterMode::Point,
                                   texture->wrapMode() == engine::TextureWrapMode::Repeat};
    }
    // Refreshed on hits too, because filter and wrap modes are not part of the test above.
    entry.image.bilinear = texture->filterMode() != engine::FilterMode::Point;
    entry.image.repeat = texture->wrapMode() == engine::TextureWrapMode::Repeat;
    return &entry.image;
}

void TextureCache::Trim()
{
    DropUnused(m_entries);
}

} // namespace render
