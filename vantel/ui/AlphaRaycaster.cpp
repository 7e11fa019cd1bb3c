/*
 * Filters the hits of the ordinary raycast by the alpha of the pixel under the pointer. Raycast
 * picks the settings for each image hit and asks Keeps, which gets the alpha from AlphaAt and
 * compares it with the threshold. Doubt favours the hit: when AlphaAt gives nothing or throws a
 * standard exception, Keeps answers true. Rejected hits are gathered in m_toExclude and then
 * removed in one pass.
 */
#include "vantel/ui/AlphaRaycaster.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "vantel/ui/AlphaCheck.h"

#include <exception>
#include <string>

namespace QX::Vantel::UI {

void AlphaRaycaster::OnEnable()
{
    ui::GraphicRaycaster::OnEnable();
    engine::GameObject* go = gameObject();
    if (go == nullptr) {
        return;
    }
    // A plain raycaster left on the object would report the very hits this one drops. Another
    // AlphaRaycaster goes too, so the one enabled last remains.
    for (ui::GraphicRaycaster* other : go->GetComponents<ui::GraphicRaycaster>()) {
        if (other != this) {
            engine::Object::DestroyImmediate(other);
        }
    }
}

void AlphaRaycaster::Raycast(const ui::PointerEventData& eventData, std::vector<ui::RaycastResult>& results)
{
    // Hits already in the list may come from other raycasters, so everything below starts at the
    // first new one.
    const std::size_t first = results.size();
    ui::GraphicRaycaster::Raycast(eventData, results);
    m_toExclude.clear();
    for (std::size_t i = first; i < results.size(); ++i) {
        engine::GameObject* go = results[i].gameObject.get();
        const ui::Image* image = go ? go->GetComponent<ui::Image>() : nullptr;
        if (image == nullptr) {
            continue;
        }
        const AlphaCheck* check = go->GetComponent<AlphaCheck>();
        if (SelectiveMode && check == nullptr) {
            continue;
        }
        const float threshold = check ? check->AlphaThreshold : AlphaThreshold;
        const bool includeMaterialAlpha = check ? check->IncludeMaterialAlpha : IncludeMaterialAlpha;
        if (!Keeps(*image, results[i], threshold, includeMaterialAlpha)) {
            m_toExclude.push_back(results[i]);
        }
    }
    if (m_toExclude.empty()) {
        return;
    }
    std::size_t kept = first;
    for (std::size_t i = first, next = 0; i < results.size(); ++i) {
        // m_toExclude is in the order of results, so only its next entry needs comparing. With
        // hits A, B, C and B excluded, C moves to B's place and the list is cut to A, C.
        if (next < m_toExclude.size() && results[i].gameObject == m_toExclude[next].gameObject) {
            ++next;
            continue;
        }
        results[kept++] = results[i];
    }
    results.resize(kept);
    m_toExclude.clear();
}

bool AlphaRaycaster::Keeps(const ui::Image& image, const ui::RaycastResult& hit, float threshold,
                           bool includeMaterialAlpha) const
{
    try {
        const std::optional<float> alpha = AlphaAt(image, hit);
        if (!alpha) {
            return true;
        }
        // With material alpha included, an opaque pixel under a colour alpha of 0.5 counts as 0.5
        // and fails a threshold of 0.9. A value equal to the threshold stays.
        const float seen = includeMaterialAlpha ? *alpha * image.color().a : *alpha;
        return seen >= threshold;
    } catch (const std::exception& failure) {
        if (engine::Application::isEditor() && ShowTextureWarnings) {
            engine::Debug::LogWarningFormat("Check for alpha failed: {0}", std::string(failure.what()));
        }
        return true;
    }
}

std::optional<float> AlphaRaycaster::AlphaAt(const ui::Image& image, const ui::RaycastResult& hit) const
{
    const engine::Sprite* sprite = image.sprite();
    auto* texture = dynamic_cast<const engine::Texture2D*>(image.mainTexture());
    const auto* rect = dynamic_cast<const ui::RectTransform*>(image.transform());
    if (sprite == nullptr || texture == nullptr || rect == nullptr) {
        return std::nullopt;
    }
    // The raycast found where the pointer meets the image's plane.
    const engine::Vector3 local = image.transform()->InverseTransformPoint(hit.worldPosition);

    const engine::Rect textureRect = sprite->textureRect();
    const engine::Rect own = rect->rect();
    if (own.width() == 0.0f || own.height() == 0.0f) {
        return std::nullopt;
    }
    // Scales the point from the image's size to the sprite's and shifts it into the texture. For
    // an image 200 wide and a sprite 100 wide starting at 64, x = 50 gives 25 + 50 + 64 = 139, and
    // x = -100 gives 64, the left edge.
    const float px = local.x * (textureRect.width() / own.width()) + textureRect.width() / 2.0f + textureRect.x();
    const float py = local.y * (textureRect.height() / own.height()) + textureRect.height() / 2.0f + textureRect.y();
    // Outside the sprite's rectangle the texture holds another sprite's pixels, or wraps round.
    if (!(px >= textureRect.xMin() && px < textureRect.xMax() && py >= textureRect.yMin() && py < textureRect.yMax())) {
        return std::nullopt;
    }
    return texture->GetPixel(static_cast<int>(px), static_cast<int>(py)).a;
}

} // namespace QX::Vantel::UI
