#pragma once

namespace engine {

class RenderTexture;
class Texture;

// Copies between textures on the drawing side.
class Graphics
{
public:
    Graphics() = delete;

    // Draws what source shows (its uploaded pixels) over the whole of dest, scaled by nearest pixel, and
    // makes dest the active render texture. A null source or dest does nothing.
    static void Blit(const Texture* source, RenderTexture* dest);
};

} // namespace engine
