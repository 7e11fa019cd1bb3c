/*
 * Scales by walking the destination pixels and picking one source pixel for each, without
 * blending.
 */
#include "platform/graphics/Graphics.h"

#include "platform/graphics/RenderTexture.h"

namespace engine {

void Graphics::Blit(const Texture* source, RenderTexture* dest)
{
    if (source == nullptr || dest == nullptr) {
        return;
    }
    RenderTexture::SetActive(dest);
    const int w = dest->width();
    const int h = dest->height();
    // With no source pixel to sample, dest becomes clear but is still active.
    if (source->width() == 0 || source->height() == 0) {
        dest->Fill(Color::clear());
        return;
    }
    for (int y = 0; y < h; ++y) {
        // The centre of each destination pixel, mapped into the source.
        const int sy = static_cast<int>((static_cast<long long>(y) * 2 + 1) * source->height() / (2LL * h));
        for (int x = 0; x < w; ++x) {
            // Four source columns over two destination columns pick 1 and 3; 2x + 1 < 2w keeps the
            // index in range.
            const int sx = static_cast<int>((static_cast<long long>(x) * 2 + 1) * source->width() / (2LL * w));
            dest->WritePixel(x, y, source->GetDevicePixel(sx, sy));
        }
    }
}

} // namespace engine
