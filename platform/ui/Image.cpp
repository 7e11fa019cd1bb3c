/*
 * Stores the settings of Image and derives its texture and sizes from the active sprite. Most
 * setters compare first, so storing an equal value marks nothing dirty; a new sprite or type marks
 * everything, a fill or aspect change only the vertices. SetNativeSize and PreferredSize both
 * divide sprite pixels by pixelsPerUnit, so they share one scale.
 */
#include "platform/ui/Image.h"

#include "platform/engine/math/Mathf.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace ui {

void Image::SetSprite(engine::Sprite* sprite)
{
    if (m_sprite.get() != sprite) {
        m_sprite = sprite;
        SetAllDirty();
    }
}

void Image::SetOverrideSprite(engine::Sprite* sprite)
{
    if (m_overrideSprite.get() != sprite) {
        m_overrideSprite = sprite;
        SetAllDirty();
    }
}

void Image::SetType(Type value)
{
    if (m_type != value) {
        m_type = value;
        SetAllDirty();
    }
}

void Image::SetFillMethod(FillMethod value)
{
    if (m_fillMethod != value) {
        m_fillMethod = value;
        // An index names a different place under each method (1 is right for Horizontal, top left
        // for Radial90), so the old one is not carried over.
        m_fillOrigin = 0;
        SetVerticesDirty();
    }
}

void Image::SetFillAmount(float value)
{
    // Clamped before the comparison, so 1.5 on a full image counts as no change.
    value = engine::Mathf::Clamp01(value);
    if (m_fillAmount != value) {
        m_fillAmount = value;
        SetVerticesDirty();
    }
}

void Image::SetFillOrigin(int32_t value)
{
    if (m_fillOrigin != value) {
        m_fillOrigin = value;
        SetVerticesDirty();
    }
}

void Image::SetFillClockwise(bool value)
{
    if (m_fillClockwise != value) {
        m_fillClockwise = value;
        SetVerticesDirty();
    }
}

void Image::SetFillCenter(bool value)
{
    if (m_fillCenter != value) {
        m_fillCenter = value;
        SetVerticesDirty();
    }
}

void Image::SetPreserveAspect(bool value)
{
    if (m_preserveAspect != value) {
        m_preserveAspect = value;
        SetVerticesDirty();
    }
}

bool Image::hasBorder() const
{
    const engine::Sprite* sprite = activeSprite();
    return sprite != nullptr && sprite->border().sqrMagnitude() > 0.0f;
}

float Image::pixelsPerUnit() const
{
    const engine::Sprite* sprite = activeSprite();
    const float spritePixels = sprite ? sprite->pixelsPerUnit() : 100.0f;
    const Canvas* own = canvas();
    const float reference = own ? own->referencePixelsPerUnit() : 100.0f;
    // A sprite at 200 on a canvas at 100 with multiplier 1 gives 2, so 400 sprite pixels span 200
    // units.
    return spritePixels / reference * m_pixelsPerUnitMultiplier;
}

void Image::SetPixelsPerUnitMultiplier(float value)
{
    // The floor keeps the multiplier from turning pixelsPerUnit, which is used as a divisor, zero
    // or negative.
    m_pixelsPerUnitMultiplier = std::max(0.01f, value);
    SetAllDirty();
}

engine::Texture* Image::mainTexture() const
{
    const engine::Sprite* sprite = activeSprite();
    engine::Texture* texture = sprite ? sprite->texture() : nullptr;
    return texture != nullptr ? texture : engine::Texture2D::whiteTexture();
}

void Image::SetNativeSize()
{
    const engine::Sprite* sprite = activeSprite();
    RectTransform* rect = rectTransform();
    if (sprite == nullptr || rect == nullptr) {
        return;
    }
    const engine::Vector2 size = sprite->rect().size() / pixelsPerUnit();
    // With both anchors on one point, the size delta is the size itself and not an addition to the
    // anchors' span.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(size);
    SetAllDirty();
}

float Image::PreferredSize(int axis) const
{
    const engine::Sprite* sprite = activeSprite();
    if (sprite == nullptr) {
        return 0.0f;
    }
    const float pixels =
        m_type == Type::Sliced || m_type == Type::Tiled ? sprite->minSize()[axis] : sprite->rect().size()[axis];
    return pixels / pixelsPerUnit();
}

} // namespace ui
