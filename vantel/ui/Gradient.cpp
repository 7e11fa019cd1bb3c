/*
 * Recolours a graphic's mesh when ModifyMesh is handed one, multiplying vertex colours by a tint
 * picked per quad corner or by position along one axis. Awake finds the graphic, and the setters
 * go through Changed, which marks it dirty so that the new values reach its mesh. ModifyMesh
 * passes the graphic's colour to ModifyLocal or ModifyGlobal, which use it to recognise vertices
 * coloured otherwise and leave them alone unless overwriting is on.
 */
#include "vantel/ui/Gradient.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIVertex.h"
#include "platform/ui/VertexHelper.h"

#include <cmath>
#include <vector>

namespace QX::Vantel::UI {

namespace {

// Local mode leaves a vertex alone when a channel is this far or farther from the graphic's colour.
constexpr float kLocalColorTolerance = 0.003f;

bool DiffersFrom(engine::Color a, engine::Color b)
{
    for (int c = 0; c < 4; ++c) {
        if (std::fabs(a[c] - b[c]) >= kLocalColorTolerance) {
            return true;
        }
    }
    return false;
}

// Multiplies all four channels, so a white tint changes nothing and a tint alpha of 0.5 halves the
// vertex's opacity.
engine::Color32 Tinted(engine::Color32 vertex, engine::Color tint)
{
    return engine::Color32(static_cast<engine::Color>(vertex) * tint);
}

} // namespace

void Gradient::Awake()
{
    ui::BaseMeshEffect::Awake();
    m_targetGraphic = graphic();
}

void Gradient::Changed()
{
    // Null before Awake or with no graphic on the object; the setter's value is still kept for the
    // next ModifyMesh.
    if (ui::Graphic* target = m_targetGraphic.get()) {
        target->SetVerticesDirty();
    }
}

void Gradient::SetGradientMode(UI::GradientMode value)
{
    m_gradientMode = value;
    Changed();
}

void Gradient::SetGradientDir(UI::GradientDir value)
{
    m_gradientDir = value;
    Changed();
}

void Gradient::SetOverwriteAllColor(bool value)
{
    m_overwriteAllColor = value;
    Changed();
}

void Gradient::SetVertex1(engine::Color value)
{
    m_vertex1 = value;
    Changed();
}

void Gradient::SetVertex2(engine::Color value)
{
    m_vertex2 = value;
    Changed();
}

void Gradient::ModifyMesh(ui::VertexHelper& vh)
{
    if (!IsActive() || vh.currentVertCount() == 0) {
        return;
    }
    const ui::Graphic* target = m_targetGraphic.get();
    // Without a graphic, white stands in as the colour that unmodified vertices are expected to
    // have.
    const engine::Color graphicColor = target ? target->color() : engine::Color::white();
    if (m_gradientMode == UI::GradientMode::Local) {
        ModifyLocal(vh, graphicColor);
    } else {
        ModifyGlobal(vh, graphicColor);
    }
}

void Gradient::ModifyLocal(ui::VertexHelper& vh, engine::Color graphicColor) const
{
    const engine::Color half = engine::Color::Lerp(m_vertex1, m_vertex2, 0.5f);
    // The tint of each corner of a quad, by direction.
    engine::Color corners[4];
    switch (m_gradientDir) {
    case UI::GradientDir::Vertical:
        corners[0] = corners[1] = m_vertex1;
        corners[2] = corners[3] = m_vertex2;
        break;
    case UI::GradientDir::Horizontal:
        corners[0] = corners[3] = m_vertex1;
        corners[1] = corners[2] = m_vertex2;
        break;
    case UI::GradientDir::DiagonalLeftToRight:
        corners[0] = m_vertex1;
        corners[2] = m_vertex2;
        corners[1] = corners[3] = half;
        break;
    case UI::GradientDir::DiagonalRightToLeft:
        corners[1] = m_vertex1;
        corners[3] = m_vertex2;
        corners[0] = corners[2] = half;
        break;
    }
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        ui::UIVertex vertex = vh.PopulateUIVertex(i);
        if (!m_overwriteAllColor && DiffersFrom(vertex.color, graphicColor)) {
            continue;
        }
        // Vertex 6 takes corner 2 of the second quad. The corner comes from the index, so skipped
        // vertices do not shift later ones.
        vertex.color = Tinted(vertex.color, corners[i % 4]);
        vh.SetUIVertex(vertex, i);
    }
}

void Gradient::ModifyGlobal(ui::VertexHelper& vh, engine::Color graphicColor)
{
    // This overwrites the member, so GradientDir() reports Vertical from then on and a later
    // switch to Local does not bring the diagonal back.
    if (m_gradientDir == UI::GradientDir::DiagonalLeftToRight ||
        m_gradientDir == UI::GradientDir::DiagonalRightToLeft) {
        m_gradientDir = UI::GradientDir::Vertical;
    }
    const bool vertical = m_gradientDir == UI::GradientDir::Vertical;
    const std::vector<ui::UIVertex> stream = vh.GetUIVertexStream();
    // front() and back() need an element, and a mesh can have vertices but no triangles.
    if (stream.empty()) {
        return;
    }
    const auto along = [vertical](const ui::UIVertex& v) { return vertical ? v.position.y : v.position.x; };
    const float last = along(stream.back());
    // Signed, so either end may be the higher one. With the first vertex at 10 and the last at -10
    // the range is 20, and a vertex at 0 gets t = 10 / 20 = 0.5.
    const float range = along(stream.front()) - last;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        ui::UIVertex vertex = vh.PopulateUIVertex(i);
        // The colour type's own equality decides here, not kLocalColorTolerance.
        if (!m_overwriteAllColor && !(static_cast<engine::Color>(vertex.color) == graphicColor)) {
            continue;
        }
        // A mesh flat along the direction has no range to spread over: all of it takes the second colour.
        const float t = range == 0.0f ? 0.0f : engine::Mathf::Clamp01((along(vertex) - last) / range);
        // The second colour comes first because t is 0 at the last stream vertex and 1 at the
        // first.
        vertex.color = Tinted(vertex.color, engine::Color::Lerp(m_vertex2, m_vertex1, t));
        vh.SetUIVertex(vertex, i);
    }
}

} // namespace QX::Vantel::UI
