#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector4.h"
#include "platform/graphics/Texture.h"
#include "platform/ui/MaskableGraphic.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

// A graphic that shows a whole texture (or the part of it given by uvRect): one quad over the rectangle
// whose texture coordinates span uvRect.
class RawImage : public MaskableGraphic
{
public:
    RawImage() = default;

    // Null when none is set or the texture was destroyed.
    engine::Texture* texture() const noexcept { return m_texture.get(); }
    void SetTexture(engine::Texture* texture);
    // The shown part of the texture in normalised texture coordinates; the whole of it by default.
    engine::Rect uvRect() const noexcept { return {m_uvRect.x, m_uvRect.y, m_uvRect.z, m_uvRect.w}; }
    void SetUvRect(const engine::Rect& value);
    // The texture, else the white texture.
    engine::Texture* mainTexture() const override;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    engine::Ref<engine::Texture> m_texture;
    // x, y, width, height: serialized as one vector.
    engine::Vector4 m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace ui
