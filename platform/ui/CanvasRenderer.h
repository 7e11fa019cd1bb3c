#pragma once
// What a graphic hands to the drawing layer: its rebuilt mesh, the material and texture to draw it with
// (and the material that undoes a mask after its children), and a colour that multiplies the graphic's
// own. The colour can cross-fade: SetColor and SetAlpha jump, CrossFade moves from the colour shown now to
// a target over a duration of scaled or unscaled time, read from the frame clock whenever it is asked for.

#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Texture.h"
#include "platform/ui/UIVertex.h"

#include <cstdint>
#include <vector>

namespace ui {

class CanvasRenderer
{
public:
    engine::Color GetColor() const;
    void SetColor(engine::Color color);
    float GetAlpha() const { return GetColor().a; }
    void SetAlpha(float alpha);
    // Moves the colour to target over duration seconds (at once for 0 or less); only the channels asked
    // for change.
    void CrossFade(engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB);
    // Whether a cross-fade is still under way.
    bool IsFading() const;

    void SetMesh(std::vector<UIVertex> vertices, std::vector<int32_t> indices);
    const std::vector<UIVertex>& vertices() const noexcept { return m_vertices; }
    const std::vector<int32_t>& indices() const noexcept { return m_indices; }
    // Grows by one with each new mesh.
    uint32_t meshVersion() const noexcept { return m_meshVersion; }

    void SetMaterial(engine::Material* material, engine::Texture* texture);
    engine::Material* GetMaterial() const noexcept { return m_material.get(); }
    engine::Texture* GetTexture() const noexcept { return m_texture.get(); }
    // Drawn after the children of a mask to undo its stencil; null for other graphics.
    void SetPopMaterial(engine::Material* material) { m_popMaterial = material; }
    engine::Material* GetPopMaterial() const noexcept { return m_popMaterial.get(); }

    // Drops the mesh and the materials (a graphic that is disabled draws nothing).
    void Clear();

private:
    struct Fade
    {
        engine::Color from;
        engine::Color to;
        double start = 0.0;
        double duration = 0.0;
        bool unscaled = false;
    };
    static double Now(bool unscaled);

    engine::Color m_color = engine::Color::white();
    Fade m_fade;
    bool m_fading = false;
    std::vector<UIVertex> m_vertices;
    std::vector<int32_t> m_indices;
    uint32_t m_meshVersion = 0;
    engine::Ref<engine::Material> m_material;
    engine::Ref<engine::Texture> m_texture;
    engine::Ref<engine::Material> m_popMaterial;
};

} // namespace ui
