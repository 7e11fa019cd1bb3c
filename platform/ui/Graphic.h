#pragma once
// Something drawn on a canvas: a rectangle with a colour that raycasts can hit, drawn as a mesh it builds
// itself. Changes mark it dirty: its layout (its parent layout is rebuilt), its vertices (the mesh is
// rebuilt) or its material; each kind raises its dirty callbacks at once, and the rebuild happens in the
// next canvas update (see CanvasUpdateRegistry): OnPopulateMesh fills a VertexHelper, every enabled mesh
// modifier on the object reworks it in turn, and the result goes to the canvas renderer with the material
// after every material modifier on the object had its say.

#include "platform/base/Delegate.h"
#include "platform/base/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/ICanvasElement.h"
#include "platform/ui/UIBehaviour.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {
class Material;
class Object;
class Texture;
class TypeRegistry;
} // namespace engine

namespace ui {

class Canvas;
class CanvasGroup;
class ICanvasRaycastFilter;
class VertexHelper;

class Graphic : public UIBehaviour, public ICanvasElement
{
public:
    engine::Color color() const noexcept { return m_color; }
    // Marks the vertices dirty when the colour changes.
    virtual void SetColor(engine::Color value);
    // Whether raycasts may hit this graphic at all.
    bool raycastTarget() const noexcept { return m_raycastTarget; }
    void SetRaycastTarget(bool value) noexcept { m_raycastTarget = value; }

    // The nearest enabled canvas on this object or above it; null when there is none.
    Canvas* canvas() const;
    // What this graphic hands to the drawing layer.
    CanvasRenderer& canvasRenderer() noexcept { return m_canvasRenderer; }
    const CanvasRenderer& canvasRenderer() const noexcept { return m_canvasRenderer; }

    // The material set on the graphic, else the default one (shared by all graphics).
    engine::Material* material() const;
    void SetMaterial(engine::Material* material);
    // The default material of interface graphics (shader "UI/Default"), made on first use.
    static engine::Material* defaultGraphicMaterial();
    // material() after the object's material modifiers.
    engine::Material* materialForRendering();
    // The texture the mesh samples: the built-in white texture unless a subclass has a picture.
    virtual engine::Texture* mainTexture() const;

    // Whether a hit at screenPoint (already inside the rectangle) counts. Walks up from this object: every
    // enabled raycast filter met must accept the point, canvas groups only until a level with a group that
    // ignores its parents, and the walk ends after a level with a canvas that overrides sorting. False
    // while the graphic is not active.
    virtual bool Raycast(engine::Vector2 screenPoint, const engine::Object* eventCamera) const;

    void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    // The callbacks raised when the graphic is marked dirty (removing takes the latest equal one).
    void RegisterDirtyLayoutCallback(base::Action<> action) { m_onDirtyLayout.Subscribe(std::move(action)); }
    void UnregisterDirtyLayoutCallback(const base::Action<>& action) { m_onDirtyLayout.Unsubscribe(action); }
    void RegisterDirtyVerticesCallback(base::Action<> action) { m_onDirtyVertices.Subscribe(std::move(action)); }
    void UnregisterDirtyVerticesCallback(const base::Action<>& action) { m_onDirtyVertices.Unsubscribe(action); }
    void RegisterDirtyMaterialCallback(base::Action<> action) { m_onDirtyMaterial.Subscribe(std::move(action)); }
    void UnregisterDirtyMaterialCallback(const base::Action<>& action) { m_onDirtyMaterial.Unsubscribe(action); }
    bool verticesDirty() const noexcept { return m_vertsDirty; }
    bool materialDirty() const noexcept { return m_materialDirty; }

    // The canvas update: in PreRender the mesh and the material are rebuilt when dirty.
    void Rebuild(CanvasUpdate executing) override;
    engine::Transform* transform() const override { return UIBehaviour::transform(); }
    bool IsDestroyed() const override { return !IsAlive(); }
    // Builds the mesh and hands it to the canvas renderer now, whatever the dirty flags say.
    void UpdateGeometry();
    void UpdateMaterial();

    // The rectangle the mesh fills, in the object's local space.
    engine::Rect GetPixelAdjustedRect() const;
    // Sizes the rectangle to the graphic's own picture (nothing for a plain graphic).
    virtual void SetNativeSize() {}

    // Moves the canvas renderer's colour to targetColor (only the channels asked for) over duration
    // seconds; the graphic's own colour does not change.
    void CrossFadeColor(engine::Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    Graphic() = default;

    // Fills vh with the mesh: by default one quad over the rectangle in the graphic's colour, texture
    // coordinates 0 to 1.
    virtual void OnPopulateMesh(VertexHelper& vh);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;

private:
    // One step of Raycast's walk up the tree: a nested canvas, a filter, or the end of a level. The chain
    // is gathered once per Transform::changeVersion, so it holds only what that version pins down (which
    // components sit where); enabled flags and settings are read at each raycast.
    struct FilterLink
    {
        const Canvas* canvas = nullptr;
        const ICanvasRaycastFilter* filter = nullptr;
        const engine::Behaviour* behaviour = nullptr;
        const CanvasGroup* group = nullptr;
        bool levelEnd = false;
    };
    const std::vector<FilterLink>& FilterChain() const;

    engine::Color m_color = engine::Color::white();
    bool m_raycastTarget = true;
    engine::Ref<engine::Material> m_material;
    CanvasRenderer m_canvasRenderer;
    bool m_vertsDirty = false;
    bool m_materialDirty = false;
    base::Event<> m_onDirtyLayout;
    base::Event<> m_onDirtyVertices;
    base::Event<> m_onDirtyMaterial;
    mutable std::vector<FilterLink> m_filterChain;
    mutable uint64_t m_filterChainVersion = std::numeric_limits<uint64_t>::max();
};

} // namespace ui
