/*
 * Fills whichever render texture is active at the time of the call, so an earlier Graphics::Blit
 * decides the target.
 */
#include "platform/graphics/GL.h"

#include "platform/graphics/RenderTexture.h"

namespace engine {

void GL::Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depth)
{
    (void)clearDepth;
    (void)depth;
    RenderTexture* target = RenderTexture::active();
    if (target != nullptr && clearColor) {
        target->Fill(backgroundColor);
    }
}

} // namespace engine
