#pragma once
// A graphic raycaster that lets taps fall through the transparent pixels of images: after the ordinary
// raycast, each hit on an image (in selective mode only on images with an AlphaCheck) reads the alpha of
// the sprite's pixel under the pointer and is dropped when it is below the threshold (an AlphaCheck on the
// image brings its own threshold and material setting). The pixel is found as if the image's pivot were
// its centre. A hit whose pixel cannot be read (no sprite, a texture that is not readable, a point that
// maps outside the sprite's rectangle of the texture) is kept. Enabling it removes any other graphic
// raycaster on its object, so that this one replaces it.

#include "platform/ui/GraphicRaycaster.h"

#include <optional>
#include <vector>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {
class Image;
} // namespace ui

namespace QX::Vantel::UI {

class AlphaRaycaster : public ui::GraphicRaycaster
{
public:
    AlphaRaycaster() = default;

    float AlphaThreshold = 0.9f;
    // Multiply the pixel's alpha by the image colour's alpha.
    bool IncludeMaterialAlpha = false;
    // Test only images that carry an AlphaCheck.
    bool SelectiveMode = false;
    // In the editor, log why a pixel could not be read.
    bool ShowTextureWarnings = false;

    void Raycast(const ui::PointerEventData& eventData, std::vector<ui::RaycastResult>& results) override;

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;

private:
    // Whether the hit on image stays; a pixel that cannot be read keeps it.
    bool Keeps(const ui::Image& image, const ui::RaycastResult& hit, float threshold, bool includeMaterialAlpha) const;
    // The alpha under the hit; nothing when it cannot be read.
    std::optional<float> AlphaAt(const ui::Image& image, const ui::RaycastResult& hit) const;

    std::vector<ui::RaycastResult> m_toExclude;
};

} // namespace QX::Vantel::UI
