#pragma once
// A graphic that shows a sprite (the override sprite when one is set). Simple images stretch the sprite
// over the rectangle (keeping its aspect with preserveAspect); sliced ones keep the sprite's borders
// unscaled and stretch the middle, shrinking the borders in proportion when the rectangle is smaller than
// they are; tiled ones repeat the sprite (its middle between unscaled borders when it has borders) at its
// size; filled ones show fillAmount of it, cut straight from an edge or as a sweep round a centre. As a
// layout element it prefers the sprite's size in canvas units (for sliced and tiled images, its borders);
// no minimum, not flexible.

#include "platform/engine/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/MaskableGraphic.h"

#include <cstdint>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

class Image : public MaskableGraphic, public ILayoutElement
{
public:
    enum class Type
    {
        Simple,
        Sliced,
        Tiled,
        Filled
    };
    enum class FillMethod
    {
        Horizontal,
        Vertical,
        Radial90,
        Radial180,
        Radial360
    };
    // fillOrigin values of each method.
    enum class OriginHorizontal
    {
        Left = 0,
        Right = 1
    };
    enum class OriginVertical
    {
        Bottom = 0,
        Top = 1
    };
    enum class Origin90
    {
        BottomLeft = 0,
        TopLeft = 1,
        TopRight = 2,
        BottomRight = 3
    };
    enum class Origin180
    {
        Bottom = 0,
        Left = 1,
        Top = 2,
        Right = 3
    };
    enum class Origin360
    {
        Bottom = 0,
        Right = 1,
        Top = 2,
        Left = 3
    };

    Image() = default;

    // Null when none is set or the sprite was destroyed.
    engine::Sprite* sprite() const noexcept { return m_sprite.get(); }
    void SetSprite(engine::Sprite* sprite);
    // Shown in place of sprite while set.
    engine::Sprite* overrideSprite() const noexcept { return m_overrideSprite.get(); }
    void SetOverrideSprite(engine::Sprite* sprite);
    // The sprite drawn: the override sprite, else sprite.
    engine::Sprite* activeSprite() const noexcept { return m_overrideSprite ? m_overrideSprite.get() : m_sprite.get(); }
    Type type() const noexcept { return m_type; }
    void SetType(Type value);
    FillMethod fillMethod() const noexcept { return m_fillMethod; }
    void SetFillMethod(FillMethod value);
    // The shown share of a filled image, clamped to [0, 1].
    float fillAmount() const noexcept { return m_fillAmount; }
    void SetFillAmount(float value);
    // Where filling starts: an edge (horizontal, vertical) or a corner / side index (radial).
    int32_t fillOrigin() const noexcept { return m_fillOrigin; }
    void SetFillOrigin(int32_t value);
    bool fillClockwise() const noexcept { return m_fillClockwise; }
    void SetFillClockwise(bool value);
    // Whether a sliced (or tiled) image draws its centre piece.
    bool fillCenter() const noexcept { return m_fillCenter; }
    void SetFillCenter(bool value);
    // Whether a simple or filled image keeps the sprite's aspect inside its rectangle.
    bool preserveAspect() const noexcept { return m_preserveAspect; }
    void SetPreserveAspect(bool value);
    // Whether the active sprite has borders (left, bottom, right or top above 0).
    bool hasBorder() const;

    // Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's reference pixels per
    // unit, times pixelsPerUnitMultiplier (100 over 100 without a sprite or a canvas).
    float pixelsPerUnit() const;
    float pixelsPerUnitMultiplier() const noexcept { return m_pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);

    // The active sprite's texture, else the white texture.
    engine::Texture* mainTexture() const override;
    // Sizes the rectangle to the sprite's size in canvas units.
    void SetNativeSize() override;

    float preferredWidth() const override { return PreferredSize(0); }
    float preferredHeight() const override { return PreferredSize(1); }
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    float flexibleWidth() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    // The borders fitted to rect (as a sliced image shrinks them): scaled with the rectangle's share of
    // the image's own rectangle, then shrunk in proportion on an axis where they do not fit.
    engine::Vector4 GetAdjustedBorders(engine::Vector4 border, const engine::Rect& adjustedRect) const;

private:
    float PreferredSize(int axis) const;
    // Where the sprite is drawn in the rectangle (x min, y min, x max, y max).
    engine::Vector4 GetDrawingDimensions(bool shouldPreserveAspect) const;
    void GenerateSimpleSprite(VertexHelper& vh, bool shouldPreserveAspect) const;
    void GenerateSlicedSprite(VertexHelper& vh) const;
    void GenerateTiledSprite(VertexHelper& vh) const;
    void GenerateFilledSprite(VertexHelper& vh, bool shouldPreserveAspect) const;
    void GenerateRadialSprite(VertexHelper& vh, engine::Vector4 v, engine::Vector4 uv) const;

    engine::Ref<engine::Sprite> m_sprite;
    engine::Ref<engine::Sprite> m_overrideSprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1.0f;
    int32_t m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_fillCenter = true;
    bool m_preserveAspect = false;
    float m_pixelsPerUnitMultiplier = 1.0f;
};

} // namespace ui
