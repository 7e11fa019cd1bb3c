/*
 * Builds the mask's vertices on the CPU. OnPopulateMesh takes the live targets and hands them to
 * one fill method, which clears the vertex helper and writes the whole mesh; without targets the
 * base class draws instead. The Scene and Mask fills emit plain quads. The ExceptMask fill gathers
 * points through GraphicRect2D, has Polygon2DUtility triangulate them and keeps the result in
 * mDelaunayResult, from which it then picks the triangles to draw.
 */
#include "vantel/ui/UIGraphicMaskVertex.h"

#include "platform/base/Culture.h"
#include "platform/base/NumberFormat.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIVertex.h"
#include "platform/ui/VertexHelper.h"
#include "vantel/ui/Geometry2DUtility.h"
#include "vantel/ui/Polygon2DUtility.h"
#include "vantel/utils/UGUIUtils.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace QX::Vantel::UI {

using engine::Mathf;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// A vertex with only a position, a colour and its first texture coordinates.
ui::UIVertex MakeVertex(Vector3 position, engine::Color32 color, Vector2 uv)
{
    ui::UIVertex vertex;
    vertex.position = position;
    vertex.normal = Vector3::zero();
    vertex.tangent = Vector4::zero();
    vertex.color = color;
    vertex.uv0 = Vector4(uv.x, uv.y, 0.0f, 0.0f);
    return vertex;
}

Vector3 ClampInto(Vector3 point, const Rect& rect)
{
    // Also flattens the point to z 0, so all clamped points lie in one plane.
    return {Mathf::Clamp(point.x, rect.xMin(), rect.xMax()), Mathf::Clamp(point.y, rect.yMin(), rect.yMax()), 0.0f};
}

// The point's place as fractions of the rectangle.
Vector2 Fraction(Vector3 point, const Rect& rect)
{
    return Rect::PointToNormalized(rect, Vector2(point.x, point.y));
}

} // namespace

UIGraphicMaskVertex::GraphicRect2D::GraphicRect2D(int32_t rectIndex, ui::Graphic& graphic) : index(rectIndex)
{
    // This call fills corners as well as returning the rectangle.
    rect = UGUIUtils::GraphicLocalRectForVertexHelper(&graphic, corners);
    bounds = UGUIUtils::TransRectToBounds(rect);
}

std::vector<Vector3> UIGraphicMaskVertex::GraphicRect2D::IntersectionFill(const GraphicRect2D& a,
                                                                          const GraphicRect2D& b)
{
    std::vector<Vector3> points;
    // The caller pairs every target with every target, itself included; such a pair adds nothing.
    // The mask's -1 never equals a target's index.
    if (a.index == b.index) {
        return points;
    }
    for (std::size_t i = 0; i < a.corners.size(); ++i) {
        const Vector3 start = a.corners[i];
        const Vector3 side = a.corners[(i + 1) % a.corners.size()] - start;
        points.push_back(start);
        for (const Vector3& corner : b.corners) {
            const Vector3 toCorner = corner - start;
            const Vector3 along = Vector3::Project(toCorner, side);
            // The length test uses the straight distance to B's corner, not the projected one. For
            // a side from (0,0) to (0,100), the corner (30,40) is 50 away and adds (0,40); the
            // corner (30,140) is about 143 away and adds nothing.
            if (Vector3::Dot(along, side) >= 0.0f && toCorner.magnitude() <= side.magnitude()) {
                points.push_back(start + along);
            }
        }
    }
    return points;
}

Vector4 UIGraphicMaskVertex::OuterUv() const
{
    const engine::Sprite* own = sprite.get();
    return own != nullptr ? own->outerUV() : Vector4::zero();
}

void UIGraphicMaskVertex::OnPopulateMesh(ui::VertexHelper& vh)
{
    engine::Debug::Log(kRebuildTrace);
    const std::vector<ui::Graphic*> targets = LiveTargets();
    if (targets.empty()) {
        ui::MaskableGraphic::OnPopulateMesh(vh);
        return;
    }
    switch (graphicClassify) {
    case enGraphicMaskClassify::Scene:
        OnFillScene(vh, targets);
        break;
    case enGraphicMaskClassify::Mask:
        OnFillMask(vh, targets);
        break;
    case enGraphicMaskClassify::ExceptMask:
        OnFillExceptMask(vh, targets);
        break;
    }
}

void UIGraphicMaskVertex::OnFillScene(ui::VertexHelper& vh, const std::vector<ui::Graphic*>&)
{
    vh.Clear();
    std::array<Vector3, 4> corners;
    UGUIUtils::GraphicLocalCornersForVertexHelper(this, corners);
    const engine::Color32 tint(color());
    const Vector4 uv = OuterUv();
    // The corners run bottom-left, top-left, top-right, bottom-right, and the coordinates must
    // follow the same order or the sprite appears turned or mirrored.
    const std::array<ui::UIVertex, 4> quad{
        MakeVertex(corners[0], tint, {uv.x, uv.y}), MakeVertex(corners[1], tint, {uv.x, uv.w}),
        MakeVertex(corners[2], tint, {uv.z, uv.w}), MakeVertex(corners[3], tint, {uv.z, uv.y})};
    vh.AddUIVertexQuad(quad);
}

void UIGraphicMaskVertex::OnFillMask(ui::VertexHelper& vh, const std::vector<ui::Graphic*>& targets)
{
    vh.Clear();
    const Rect scene = UGUIUtils::GraphicLocalRectForVertexHelper(this);
    const engine::Color32 tint(color());
    const Vector4 uv = OuterUv();
    const std::array<Vector2, 4> alone{Vector2(uv.x, uv.y), Vector2(uv.x, uv.w), Vector2(uv.z, uv.w),
                                       Vector2(uv.z, uv.y)};
    for (ui::Graphic* target : targets) {
        std::array<Vector3, 4> corners;
        UGUIUtils::GraphicLocalCornersForVertexHelper(target, corners);
        std::array<ui::UIVertex, 4> quad;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // MaskAloneFill gives each target the whole sprite and leaves its corners unclamped.
            // Otherwise the targets are windows onto one picture spread over the mask: in a scene
            // of 200 by 100 from the origin, the corner (50,25) gets (0.25,0.25), and (-30,50) is
            // moved to (0,50) and gets (0,0.5).
            if (graphicSpriteFillClassify == enGraphicSpriteFillClassify::MaskAloneFill) {
                quad[i] = MakeVertex(corners[i], tint, alone[i]);
            } else {
                const Vector3 inside = ClampInto(corners[i], scene);
                quad[i] = MakeVertex(inside, tint, Fraction(inside, scene));
            }
        }
        vh.AddUIVertexQuad(quad);
    }
}

void UIGraphicMaskVertex::OnFillExceptMask(ui::VertexHelper& vh, const std::vector<ui::Graphic*>& targets)
{
    const GraphicRect2D self(-1, *this);
    std::vector<GraphicRect2D> holes;
    holes.reserve(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        holes.emplace_back(static_cast<int32_t>(i), *targets[i]);
    }

    // The mask's own corners go in first, because the boundary below names them by the indices 0
    // to 3.
    std::vector<Vector3> points(self.corners.begin(), self.corners.end());
    auto collect = [&points](const std::vector<Vector3>& more) {
        points.insert(points.end(), more.begin(), more.end());
    };
    // A single target has no other to pair with, so it is paired with the mask; this also brings
    // in its corners.
    if (holes.size() == 1) {
        collect(GraphicRect2D::IntersectionFill(holes[0], self));
    } else {
        // Both orders of a pair are needed, since IntersectionFill returns the corners of its
        // first argument only. Corners repeated by further pairs are dropped below.
        for (const GraphicRect2D& a : holes) {
            for (const GraphicRect2D& b : holes) {
                collect(GraphicRect2D::IntersectionFill(a, b));
            }
        }
    }

    // Points that print alike (7 significant digits) are one point: the first stays.
    std::vector<Vector3> kept;
    std::set<std::pair<std::string, std::string>> seen;
    const base::Culture& invariant = base::Culture::Invariant();
    for (const Vector3& point : points) {
        // Clamping comes before the comparison, so points outside the mask that land on the same
        // spot merge: with the mask from 0 to 100, (-20,-5) becomes (0,0), which is already there
        // as a corner.
        const Vector3 inside = ClampInto(point, self.rect);
        if (seen.emplace(base::ToString(inside.x, invariant), base::ToString(inside.y, invariant)).second) {
            kept.push_back(inside);
        }
    }

    // Holds while the mask has width and height, so that its four corners stay distinct and keep
    // the first four places.
    const std::vector<int32_t> boundary{0, 1, 2, 3};
    mDelaunayResult = Polygon2DUtility::BuilderDelaunay2D(kept, &boundary);

    vh.Clear();
    const engine::Color32 tint(color());
    std::vector<ui::UIVertex> vertices(mDelaunayResult.vertexs.size());
    for (const PolygonPoint2D& point : mDelaunayResult.vertexs) {
        // Vertices are placed by their own index, which the triangles refer to, so the indices
        // must run from 0 to one less than the number of points.
        vertices[static_cast<std::size_t>(point.index)] =
            MakeVertex(point.position, tint, Fraction(point.position, self.rect));
    }
    std::vector<int32_t> indices;
    for (const PolygonTriangle2D& triangle : mDelaunayResult.delaunayTriangle) {
        // All three corners must lie in the same target. A rectangle is convex, so the whole
        // triangle then lies inside it; a triangle whose corners are spread over two targets is
        // kept.
        const bool hole = std::any_of(holes.begin(), holes.end(), [&triangle](const GraphicRect2D& h) {
            return std::all_of(triangle.vertexs.begin(), triangle.vertexs.end(), [&h](const PolygonPoint2D& p) {
                return Geometry2DUtility::IsPointInRect(p.position, h.rect);
            });
        });
        if (!hole) {
            for (const PolygonPoint2D& p : triangle.vertexs) {
                indices.push_back(p.index);
            }
        }
    }
    vh.AddUIVertexStream(vertices, indices);
}

} // namespace QX::Vantel::UI
