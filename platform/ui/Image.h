#pragma once

#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Graphic.h"

#include <cstdint>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

// A graphic that shows a sprite. How it fills the rectangle is data for the drawing layer.
class Image : public Graphic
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

    Image() = default;

    // Null when none is set or the sprite was destroyed.
    engine::Sprite* sprite() const noexcept { return m_sprite.get(); }
    void SetSprite(engine::Sprite* sprite) { m_sprite = sprite; }
    Type type() const noexcept { return m_type; }
    void SetType(Type value) noexcept { m_type = value; }
    FillMethod fillMethod() const noexcept { return m_fillMethod; }
    void SetFillMethod(FillMethod value) noexcept { m_fillMethod = value; }
    // The shown share of a filled image, clamped to [0, 1].
    float fillAmount() const noexcept { return m_fillAmount; }
    void SetFillAmount(float value);
    // Where filling starts: an edge (horizontal, vertical) or a corner / side index (radial).
    int32_t fillOrigin() const noexcept { return m_fillOrigin; }
    void SetFillOrigin(int32_t value) noexcept { m_fillOrigin = value; }
    bool fillClockwise() const noexcept { return m_fillClockwise; }
    void SetFillClockwise(bool value) noexcept { m_fillClockwise = value; }
    // Whether a sliced image draws its centre piece.
    bool fillCenter() const noexcept { return m_fillCenter; }
    void SetFillCenter(bool value) noexcept { m_fillCenter = value; }
    // Whether a simple or filled image keeps the sprite's aspect inside its rectangle.
    bool preserveAspect() const noexcept { return m_preserveAspect; }
    void SetPreserveAspect(bool value) noexcept { m_preserveAspect = value; }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

private:
    engine::Ref<engine::Sprite> m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1.0f;
    int32_t m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_fillCenter = true;
    bool m_preserveAspect = false;
};

} // namespace ui
