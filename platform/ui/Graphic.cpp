/*
 * Turns changes to a graphic into deferred mesh and material rebuilds, and decides whether a
 * raycast hit counts. Setters and lifecycle hooks mark parts dirty, which registers the graphic
 * for a canvas update or its layout for a rebuild. Rebuild later runs UpdateGeometry and
 * UpdateMaterial, which hand their results to the canvas renderer. Marks made while the graphic is
 * inactive are dropped, not kept, so OnEnable marks everything again. Raycast walks a cached chain
 * of canvases and filters that is gathered anew when Transform::changeVersion moves.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/IMaterialModifier.h"
#include "platform/ui/IMeshModifier.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

#include <exception>
#include <vector>

namespace ui {

namespace {

// A component that is not a behaviour has no enabled flag, so the cast gives null and it counts as
// enabled. Callers test for the modifier interface first, so a destroyed component never gets this
// far.
bool EnabledComponent(const engine::Component* component)
{
    const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component);
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

// A dirty callback that throws must not stop the change that raised it.
void RaiseGuarded(const base::Event<>& event)
{
    try {
        event.Invoke();
    } catch (...) {
        engine::Debug::LogException(std::current_exception());
    }
}

} // namespace

void Graphic::OnEnable()
{
    UIBehaviour::OnEnable();
    // The rectangle lists its graphics in the order they were enabled; OnDisable takes the entry
    // out again.
    if (RectTransform* rt = rectTransform()) {
        rt->m_graphics.emplace_back(this);
    }
    engine::Transform::MarkChanged();
    SetAllDirty();
}

void Graphic::OnDisable()
{
    UIBehaviour::OnDisable();
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) {
        std::erase_if(rt->m_graphics, [this](const engine::Ref<Graphic>& g) { return !g || g.get() == this; });
    }
    engine::Transform::MarkChanged();
    // Drops a pending rebuild, so the renderer cleared on the next line is not filled again for a
    // disabled graphic.
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
    m_canvasRenderer.Clear();
    // Calls the rebuilder directly, because SetLayoutDirty does nothing for an inactive graphic,
    // yet the layout must still close the gap. The dirty layout callbacks are not raised here.
    LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

void Graphic::OnDestroy()
{
    // Takes out any registration still present at destruction, so the registry is not left with an
    // element that is gone.
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
    UIBehaviour::OnDestroy();
}

void Graphic::OnRectTransformDimensionsChange()
{
    SetVerticesDirty();
    // During a layout rebuild the new size comes from the layout itself, and marking it dirty
    // again would request another layout for its own result. The mesh depends on the size either
    // way, so the vertices are always marked.
    if (!CanvasUpdateRegistry::IsRebuildingLayout()) {
        SetLayoutDirty();
    }
}

void Graphic::OnTransformParentChanged()
{
    SetAllDirty();
}

void Graphic::SetColor(engine::Color value)
{
    // Compares the channels exactly, so setting the same colour costs no rebuild. A NaN channel
    // never equals itself, so such a colour counts as a change each time.
    if (!(m_color.r == value.r && m_color.g == value.g && m_color.b == value.b && m_color.a == value.a)) {
        m_color = value;
        SetVerticesDirty();
    }
}

engine::Material* Graphic::defaultGraphicMaterial()
{
    // The initialiser runs once, so only one reset hook is added. The reference is on the heap and
    // is never deleted, so it outlives static destruction and the hook can use it at any time.
    static engine::Ref<engine::Material>* material = [] {
        auto* kept = new engine::Ref<engine::Material>();
        engine::Loop::AddResetHook([kept] {
            engine::Object::DestroyImmediate(kept->get());
            kept->Reset();
        });
        return kept;
    }();
    // True on first use and again after a reset has destroyed the material, so the next caller
    // gets a new one.
    if (!*material) {
        engine::Material* made = engine::Material::Create("UI/Default", "Default UI Material");
        made->SetColor(engine::Color::white());
        made->SetInt("_Stencil", 0);
        made->SetInt("_StencilOp", 0);
        made->SetInt("_StencilComp", 8);
        made->SetInt("_StencilReadMask", 255);
        made->SetInt("_StencilWriteMask", 255);
        made->SetInt("_ColorMask", 15);
        *material = made;
    }
    return material->get();
}

engine::Material* Graphic::material() const
{
    // A material that was set but has since been destroyed also reads as null, and the graphic
    // falls back to the default.
    engine::Material* own = m_material.get();
    return own != nullptr ? own : defaultGraphicMaterial();
}

void Graphic::SetMaterial(engine::Material* material)
{
    if (m_material.get() != material) {
        m_material = material;
        SetMaterialDirty();
    }
}

engine::Material* Graphic::materialForRendering()
{
    engine::Material* current = material();
    engine::GameObject* go = gameObject();
    if (go == nullptr) {
        return current;
    }
    // A modifier may add, remove or destroy components while it runs, so the loop walks a copy of
    // references. A destroyed one gives null, and the cast of null is null too.
    std::vector<engine::Ref<engine::Component>> components(go->components().begin(), go->components().end());
    for (const auto& ref : components) {
        engine::Component* component = ref.get();
        if (auto* modifier = dynamic_cast<IMaterialModifier*>(component);
            modifier != nullptr && EnabledComponent(component)) {
            // Each modifier gets the result of the one before, so component order matters: with A
            // ahead of B, the outcome is B applied to A's material.
            current = modifier->GetModifiedMaterial(current);
        }
    }
    return current;
}

engine::Texture* Graphic::mainTexture() const
{
    return engine::Texture2D::whiteTexture();
}

void Graphic::SetAllDirty()
{
    // Each of the three checks for itself that the graphic is active, so a layout callback that
    // disables it also stops the two marks that follow.
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty()
{
    if (!IsActive()) {
        return;
    }
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    RaiseGuarded(m_onDirtyLayout);
}

void Graphic::SetVerticesDirty()
{
    if (!IsActive()) {
        return;
    }
    // The flag and the registration come before the callbacks, so a callback already sees
    // verticesDirty() as true.
    m_vertsDirty = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this, *this);
    RaiseGuarded(m_onDirtyVertices);
}

void Graphic::SetMaterialDirty()
{
    if (!IsActive()) {
        return;
    }
    m_materialDirty = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this, *this);
    RaiseGuarded(m_onDirtyMaterial);
}

void Graphic::Rebuild(CanvasUpdate executing)
{
    // Other stages leave the flags set, so the work waits for PreRender.
    if (executing != CanvasUpdate::PreRender) {
        return;
    }
    if (m_vertsDirty) {
        UpdateGeometry();
        // Cleared only after the update returns, so if building the mesh throws, the vertices stay
        // marked dirty.
        m_vertsDirty = false;
    }
    if (m_materialDirty) {
        UpdateMaterial();
        m_materialDirty = false;
    }
}

void Graphic::UpdateGeometry()
{
    VertexHelper vh;
    const engine::Rect r = GetPixelAdjustedRect();
    // A rectangle of negative size, say a width of -5, gets no mesh of its own, while a size of
    // zero still does. The modifiers run in both cases, and the result replaces the old mesh even
    // when it is empty.
    if (r.width() >= 0.0f && r.height() >= 0.0f) {
        OnPopulateMesh(vh);
    }
    if (engine::GameObject* go = gameObject()) {
        std::vector<engine::Ref<engine::Component>> components(go->components().begin(), go->components().end());
        for (const auto& ref : components) {
            engine::Component* component = ref.get();
            if (auto* modifier = dynamic_cast<IMeshModifier*>(component);
                modifier != nullptr && EnabledComponent(component)) {
                modifier->ModifyMesh(vh);
            }
        }
    }
    m_canvasRenderer.SetMesh(vh.vertices(), vh.indices());
}

void Graphic::UpdateMaterial()
{
    engine::Material* rendering = materialForRendering();
    m_canvasRenderer.SetMaterial(rendering, mainTexture());
}

engine::Rect Graphic::GetPixelAdjustedRect() const
{
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    // An object whose transform is not a RectTransform gets a default-constructed rectangle.
    return rt ? rt->rect() : engine::Rect();
}

void Graphic::OnPopulateMesh(VertexHelper& vh)
{
    const engine::Rect r = GetPixelAdjustedRect();
    const engine::Color32 c(m_color);
    vh.Clear();
    // The corners go round from the minimum corner. For a rectangle from (0, 0) to (100, 50) they
    // are (0, 0), (0, 50), (100, 50) and (100, 0). The two triangles share the diagonal from
    // vertex 0 to vertex 2 and both run clockwise with y pointing up, so a new vertex order needs
    // new indices.
    vh.AddVert({r.xMin(), r.yMin(), 0.0f}, c, engine::Vector2(0.0f, 0.0f));
    vh.AddVert({r.xMin(), r.yMax(), 0.0f}, c, engine::Vector2(0.0f, 1.0f));
    vh.AddVert({r.xMax(), r.yMax(), 0.0f}, c, engine::Vector2(1.0f, 1.0f));
    vh.AddVert({r.xMax(), r.yMin(), 0.0f}, c, engine::Vector2(1.0f, 0.0f));
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::CrossFadeColor(engine::Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB)
{
    // With no channel asked for, the renderer is not called and its current state stays as it is.
    if (!useAlpha && !useRGB) {
        return;
    }
    m_canvasRenderer.CrossFade(targetColor, duration, ignoreTimeScale, useAlpha, useRGB);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
{
    // The white is only a filler: the last two arguments ask for alpha and not for RGB, so the
    // colour channels are left alone.
    m_canvasRenderer.CrossFade(engine::Color(1.0f, 1.0f, 1.0f, alpha), duration, ignoreTimeScale, true, false);
}

Canvas* Graphic::canvas() const
{
    for (const engine::Transform* t = transform(); t != nullptr; t = t->parent()) {
        for (Canvas* found : t->gameObject()->GetComponents<Canvas>()) {
            if (found->enabled()) {
                return found;
            }
        }
    }
    return nullptr;
}

const std::vector<Graphic::FilterLink>& Graphic::FilterChain() const
{
    // The stored version starts at the largest 64-bit value, so the first call builds the chain.
    if (m_filterChainVersion == engine::Transform::changeVersion()) {
        return m_filterChain;
    }
    m_filterChain.clear();
    // Writes the links level by level from this object to the root. A graphic with a CanvasGroup
    // under a root with a Canvas, and no other filters, gives: group, end, canvas, end.
    for (const engine::Transform* t = transform(); t != nullptr; t = t->parent()) {
        for (engine::Component* component : t->gameObject()->components()) {
            FilterLink link;
            if (const auto* nested = dynamic_cast<const Canvas*>(component)) {
                link.canvas = nested;
            } else if (const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component)) {
                link.filter = filter;
                // Stays null for a filter that is not a behaviour, and Raycast then asks that
                // filter without an enabled check.
                link.behaviour = dynamic_cast<const engine::Behaviour*>(component);
                link.group = dynamic_cast<const CanvasGroup*>(component);
            } else {
                continue;
            }
            m_filterChain.push_back(link);
        }
        FilterLink end;
        end.levelEnd = true;
        m_filterChain.push_back(end);
    }
    m_filterChainVersion = engine::Transform::changeVersion();
    return m_filterChain;
}

bool Graphic::Raycast(engine::Vector2 screenPoint, const engine::Object* eventCamera) const
{
    if (!isActiveAndEnabled()) {
        return false;
    }
    bool ignoreGroups = false;
    bool lastLevel = false;
    bool groupIgnoresParents = false;
    // By index: a filter that changes the tree and raycasts again from its callback rebuilds the chain.
    const std::vector<FilterLink>& chain = FilterChain();
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const FilterLink& link = chain[i];
        if (link.levelEnd) {
            // A group that ignores its parents takes effect only here, at the end of its level.
            // Other groups on the same object are therefore still asked, and those further up are
            // skipped, while filters that are not groups go on being asked.
            ignoreGroups = ignoreGroups || groupIgnoresParents;
            if (lastLevel) {
                break;
            }
            groupIgnoresParents = false;
            continue;
        }
        if (link.canvas != nullptr) {
            // Only noted here, so the remaining filters on the canvas's own object still have
            // their say before the walk stops at the level's end.
            lastLevel = lastLevel || (link.canvas->enabled() && link.canvas->overrideSorting());
            continue;
        }
        // The enabled flag alone is enough: the graphic is active, so every object above it is
        // active as well.
        if (link.behaviour != nullptr && !link.behaviour->enabled()) {
            continue;
        }
        if (link.group != nullptr) {
            // Passing over the group also passes over its ignoreParentGroups setting, which no
            // longer matters once groups are ignored.
            if (ignoreGroups) {
                continue;
            }
            groupIgnoresParents = groupIgnoresParents || link.group->ignoreParentGroups();
        }
        // One refusal settles the answer; a chain without filters accepts the point.
        if (!link.filter->IsRaycastLocationValid(screenPoint, eventCamera)) {
            return false;
        }
    }
    return true;
}

} // namespace ui
