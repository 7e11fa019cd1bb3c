#pragma once

#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Image.h"
#include "vantel/ui/LocalizationComponent.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::Localization {

// Shows the sprite whose content key is the word's text on the image of its object. The texture is loaded
// through the remote-content system on the spot (the frame waits) and made into a sprite that the
// component owns until it shows another one or is destroyed.
class ImageLocalizationComponent : public LocalizationComponent<ui::Image>
{
public:
    ImageLocalizationComponent() = default;

    // A word without a text (no content key) or a sprite that does not load leaves the image as it is.
    void OnLocalize() override;

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnDestroy() override;

private:
    // Gives back the sprite made last and its texture's use.
    void ReleaseShown();

    engine::Ref<engine::Texture2D> m_texture;
    engine::Ref<engine::Sprite> m_sprite;
};

} // namespace QX::Vantel::Localization
