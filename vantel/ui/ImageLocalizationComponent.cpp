/*
 * Turns the component's word into a content key, loads that texture and shows it as a sprite,
 * holding one texture and sprite pair at a time. The steps that can return early come before the
 * old pair is given back, so a refresh that stops there leaves the previous picture in place.
 */
#include "vantel/ui/ImageLocalizationComponent.h"

#include "platform/content/ContentException.h"
#include "platform/content/ContentSystem.h"
#include "vantel/ui/LocalizationManager.h"
#include "vantel/utils/TextureUtils.h"

namespace QX::Vantel::Localization {

void ImageLocalizationComponent::OnLocalize()
{
    const std::optional<std::string> key = LocalizationManager::GetText(ID);
    ui::Image* image = Target();
    if (!key || key->empty() || image == nullptr) {
        return;
    }
    content::ContentSystem& content = content::ContentSystem::Main();
    engine::Ref<engine::Texture2D> texture;
    try {
        texture = content.Load<engine::Texture2D>(*key);
    } catch (const content::ContentException&) {
        return;
    }
    engine::Sprite* sprite = Utils::TextureUtils::ToSprite(texture.get());
    if (sprite == nullptr) {
        // This texture never reaches m_texture, so ReleaseShown could not give its use back later.
        content.Release(texture.get());
        return;
    }
    ReleaseShown();
    m_texture = texture;
    m_sprite = engine::Ref<engine::Sprite>(sprite);
    image->SetSprite(sprite);
}

void ImageLocalizationComponent::OnDestroy()
{
    ReleaseShown();
}

void ImageLocalizationComponent::ReleaseShown()
{
    // The sprite was made from the texture, so it goes first.
    if (m_sprite) {
        engine::Object::DestroyImmediate(m_sprite.get());
    }
    if (m_texture) {
        content::ContentSystem::Main().Release(m_texture.get());
    }
    m_sprite = {};
    m_texture = {};
}

} // namespace QX::Vantel::Localization
