#pragma once
// The graphic mask that leaves the look to its material: it draws a plain rectangle over its own rect and
// hands each target's geometry to the material as shader properties named after the target's place i in
// the list ("_GraphicTex" + i and the rest, see OnFillExceptMask). Every drawing mode sets the same
// properties. Once the list is empty, every slot ever used gets a transparent texture.

#include "platform/engine/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector4.h"
#include "platform/graphics/Texture2D.h"
#include "vantel/ui/AbsUIGraphicMask.h"

#include <cstdint>
#include <vector>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace QX::Vantel::UI {

class UIGraphicMaskShader : public AbsUIGraphicMask
{
public:
    UIGraphicMaskShader() = default;

    // The texture coordinates of a target without a sprite.
    static constexpr engine::Vector4 uvDefault{0.0f, 0.0f, 1.0f, 1.0f};

    // The highest number of targets drawn so far.
    int32_t maxTextureNum() const noexcept { return mMaxTextureNum; }

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnPopulateMesh(ui::VertexHelper& vh) override;
    void OnDestroy() override;

    virtual void OnFillScene(const engine::Rect& scene, const std::vector<ui::Graphic*>& targets);
    virtual void OnFillMask(const engine::Rect& scene, const std::vector<ui::Graphic*>& targets);
    // Writes the properties of each target i on the mask's material.
    virtual void OnFillExceptMask(const engine::Rect& scene, const std::vector<ui::Graphic*>& targets);

private:
    void ClearTextureSlots();

    engine::Ref<engine::Texture2D> mTextureClear;
    int32_t mMaxTextureNum = 0;
};

} // namespace QX::Vantel::UI
