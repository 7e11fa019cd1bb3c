// The meshes of Image: one function per image type. Rectangles are in the image's local space; uv
// rectangles are (x min, y min, x max, y max) in the sprite's texture.
#include "platform/ui/Image.h"

#include "platform/engine/math/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// Appends to whatever the helper already holds: indices count from the current vertex total, so
// callers can add quad after quad. The corners run bottom left, top left, top right, bottom right,
// which is clockwise with y up; the radial fan keeps to the same winding.
void AddQuad(VertexHelper& vh, Vector2 posMin, Vector2 posMax, engine::Color32 color, Vector2 uvMin, Vector2 uvMax)
{
    const int start = vh.currentVertCount();
    vh.AddVert(Vector3(posMin.x, posMin.y, 0.0f), color, Vector2(uvMin.x, uvMin.y));
    vh.AddVert(Vector3(posMin.x, posMax.y, 0.0f), color, Vector2(uvMin.x, uvMax.y));
    vh.AddVert(Vector3(posMax.x, posMax.y, 0.0f), color, Vector2(uvMax.x, uvMax.y));
    vh.AddVert(Vector3(posMax.x, posMin.y, 0.0f), color, Vector2(uvMax.x, uvMin.y));
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

// Fills [from, to] on one axis with tiles of `tile`, the last one cut short; each gives its span and the
// share of a whole tile it shows.
template <class F> void ForEachTile(float from, float to, float tile, F&& f)
{
    // Written as a negated test so that a NaN tile is turned away along with zero and negative
    // ones.
    if (!(tile > 0.0f) || to <= from) {
        return;
    }
    // A tile much smaller than the span would make a mesh of no use to anyone: cap the count.
    constexpr int kMaxTiles = 1000;
    int count = 0;
    // With a tile of 16 over [0, 40] the calls are 0 to 16, 16 to 32 and 32 to 40, the last with a
    // share of 0.5. The count also ends the loop if the tile is too small to change `at` in float
    // arithmetic.
    for (float at = from; at < to && count < kMaxTiles; at += tile, ++count) {
        const float end = std::min(at + tile, to);
        f(at, end, (end - at) / tile);
    }
}

// Where a ray from c along direction d leaves the rectangle v (c inside or on it).
Vector2 LeaveRect(Vector2 c, Vector2 d, const Vector4& v)
{
    float t = engine::Mathf::Infinity;
    // The nearest edge in the ray's direction wins. Components this close to 0 count as parallel
    // to the edge: the cosine of 90 degrees comes out as a tiny non-zero float, and for a centre
    // lying on that edge it would give t = 0 and collapse the ray onto the centre. A unit
    // direction has at least one component above the limit, so t ends up finite.
    if (d.x > 1e-6f) {
        t = std::min(t, (v.z - c.x) / d.x);
    } else if (d.x < -1e-6f) {
        t = std::min(t, (v.x - c.x) / d.x);
    }
    if (d.y > 1e-6f) {
        t = std::min(t, (v.w - c.y) / d.y);
    } else if (d.y < -1e-6f) {
        t = std::min(t, (v.y - c.y) / d.y);
    }
    // Rounding can leave the centre slightly outside the rectangle; the floor at 0 keeps the point
    // from moving backwards along the ray.
    return c + d * std::max(0.0f, t);
}

// Degrees counter-clockwise from the positive x axis, between -180 and 180, so differences of two
// angles need wrapping before they are compared.
float AngleOf(Vector2 from, Vector2 to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::Rad2Deg;
}

} // namespace

Vector4 Image::GetDrawingDimensions(bool shouldPreserveAspect) const
{
    const engine::Sprite* sprite = activeSprite();
    const Vector4 padding = sprite ? sprite->padding() : Vector4::zero();
    const Vector2 size = sprite ? sprite->rect().size() : Vector2::zero();
    engine::Rect r = GetPixelAdjustedRect();
    const float w = engine::Mathf::Round(size.x);
    const float h = engine::Mathf::Round(size.y);
    Vector4 share(0.0f, 0.0f, 1.0f, 1.0f);
    if (w > 0.0f && h > 0.0f) {
        // The padding becomes a share of the sprite's size, so it scales with the rectangle. A
        // sprite 100 wide with 10 padded on the left and 20 on the right has shares 0.1 and 0.8,
        // and in a rectangle from 0 to 200 it is drawn from 20 to 160.
        share = Vector4(padding.x / w, padding.y / h, (w - padding.z) / w, (h - padding.w) / h);
    }
    if (shouldPreserveAspect && w > 0.0f && h > 0.0f && r.width() > 0.0f && r.height() > 0.0f) {
        const auto* rt = dynamic_cast<const RectTransform*>(transform());
        const Vector2 pivot = rt ? rt->pivot() : Vector2(0.5f, 0.5f);
        const float spriteRatio = size.x / size.y;
        const float rectRatio = r.width() / r.height();
        // The side that is too long shrinks, and the pivot decides how the freed room is split. A
        // 200 by 100 sprite in a 100 by 100 rectangle gets height 50, and a pivot y of 0.5 moves
        // its bottom up by 25.
        if (spriteRatio > rectRatio) {
            const float oldHeight = r.height();
            const float height = r.width() / spriteRatio;
            r = engine::Rect(r.x(), r.y() + (oldHeight - height) * pivot.y, r.width(), height);
        } else {
            const float oldWidth = r.width();
            const float width = r.height() * spriteRatio;
            r = engine::Rect(r.x() + (oldWidth - width) * pivot.x, r.y(), width, r.height());
        }
    }
    return {r.x() + r.width() * share.x, r.y() + r.height() * share.y, r.x() + r.width() * share.z,
            r.y() + r.height() * share.w};
}

Vector4 Image::GetAdjustedBorders(Vector4 border, const engine::Rect& adjustedRect) const
{
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    const engine::Rect original = rt ? rt->rect() : adjustedRect;
    // A border vector holds left, bottom, right, top, so axis and axis + 2 are the two opposite
    // borders of one axis.
    for (int axis = 0; axis <= 1; ++axis) {
        const float originalSize = original.size()[axis];
        const float size = adjustedRect.size()[axis];
        if (originalSize != 0.0f) {
            const float ratio = size / originalSize;
            border[axis] *= ratio;
            border[axis + 2] *= ratio;
        }
        const float combined = border[axis] + border[axis + 2];
        // Borders of 30 and 30 in a width of 40 are scaled by 40 / 60 to 20 each, so they meet
        // without overlapping and leave no middle.
        if (size < combined && combined != 0.0f) {
            const float ratio = size / combined;
            border[axis] *= ratio;
            border[axis + 2] *= ratio;
        }
    }
    return border;
}

void Image::OnPopulateMesh(VertexHelper& vh)
{
    // The tiled and filled generators dereference the active sprite without testing it, so a
    // missing sprite has to be dealt with before the switch.
    if (activeSprite() == nullptr) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    switch (type()) {
    case Type::Simple:
        GenerateSimpleSprite(vh, preserveAspect());
        break;
    case Type::Sliced:
        GenerateSlicedSprite(vh);
        break;
    case Type::Tiled:
        GenerateTiledSprite(vh);
        break;
    case Type::Filled:
        GenerateFilledSprite(vh, preserveAspect());
        break;
    }
}

void Image::GenerateSimpleSprite(VertexHelper& vh, bool shouldPreserveAspect) const
{
    const Vector4 v = GetDrawingDimensions(shouldPreserveAspect);
    const engine::Sprite* sprite = activeSprite();
    const Vector4 uv = sprite ? sprite->outerUV() : Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    vh.Clear();
    AddQuad(vh, {v.x, v.y}, {v.z, v.w}, engine::Color32(color()), {uv.x, uv.y}, {uv.z, uv.w});
}

void Image::GenerateSlicedSprite(VertexHelper& vh) const
{
    // Also true without a sprite, so the dereference below is reached only with one.
    if (!hasBorder()) {
        GenerateSimpleSprite(vh, false);
        return;
    }
    const engine::Sprite& sprite = *activeSprite();
    const Vector4 outer = sprite.outerUV();
    const Vector4 inner = sprite.innerUV();
    const float ppu = pixelsPerUnit();
    const Vector4 padding = sprite.padding() / ppu;
    const engine::Rect rect = GetPixelAdjustedRect();
    const Vector4 border = GetAdjustedBorders(sprite.border() / ppu, rect);

    // These are cut lines, not finished corners: the x values give four vertical cuts and the y
    // values four horizontal ones, still measured from the rectangle's lower left. A width of 100
    // with borders 10 and 20 and no padding is cut at 0, 10, 80 and 100. The loop after it moves
    // them to the rectangle's position.
    Vector2 vert[4] = {{padding.x, padding.y},
                       {border.x, border.y},
                       {rect.width() - border.z, rect.height() - border.w},
                       {rect.width() - padding.z, rect.height() - padding.w}};
    for (Vector2& corner : vert) {
        corner.x += rect.x();
        corner.y += rect.y();
    }
    const Vector2 uv[4] = {{outer.x, outer.y}, {inner.x, inner.y}, {inner.z, inner.w}, {outer.z, outer.w}};
    const engine::Color32 c(color());
    vh.Clear();
    // Cell (x, y) lies between cuts x and x + 1, y and y + 1, in both position and uv, so each
    // piece shows its own part of the texture; (1, 1) is the centre.
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter() && x == 1 && y == 1) {
                continue;
            }
            AddQuad(vh, {vert[x].x, vert[y].y}, {vert[x + 1].x, vert[y + 1].y}, c, {uv[x].x, uv[y].y},
                    {uv[x + 1].x, uv[y + 1].y});
        }
    }
}

void Image::GenerateTiledSprite(VertexHelper& vh) const
{
    const engine::Sprite& sprite = *activeSprite();
    const Vector4 outer = sprite.outerUV();
    const Vector4 inner = sprite.innerUV();
    const float ppu = pixelsPerUnit();
    const Vector4 border = sprite.border() / ppu;
    const engine::Rect rect = GetPixelAdjustedRect();
    const engine::Color32 c(color());
    // The middle tiles at its own size between the borders, which stay whole (or shrink to fit).
    const Vector4 fitted = GetAdjustedBorders(border, rect);
    const float xs[4] = {rect.xMin(), rect.xMin() + fitted.x, rect.xMax() - fitted.z, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + fitted.y, rect.yMax() - fitted.w, rect.yMax()};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    // The border is multiplied back to pixels, so a 64 pixel sprite with borders of 16 at 2 pixels
    // per unit has a middle tile of 32 / 2 = 16 units. It uses the unfitted border: tiles keep
    // their size even when the borders shrink.
    const Vector2 tile((sprite.rect().width() - border.x * ppu - border.z * ppu) / ppu,
                       (sprite.rect().height() - border.y * ppu - border.w * ppu) / ppu);
    vh.Clear();
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1 && !fillCenter()) {
                continue;
            }
            // Borders are single pieces along their own axis; the middle repeats on each tiled axis.
            auto spans = [](int index, const float* pos, const float* tex, float size, auto&& out) {
                if (index != 1) {
                    out(pos[index], pos[index + 1], tex[index], tex[index + 1]);
                    return;
                }
                // A cut tile also cuts its uv: a share of 0.5 stops halfway across the inner
                // range, so the texture is cropped and not squeezed.
                ForEachTile(pos[1], pos[2], size, [&](float from, float to, float share) {
                    out(from, to, tex[1], tex[1] + (tex[2] - tex[1]) * share);
                });
            };
            // Each x span runs through all y spans. A corner gives one quad, an edge cell repeats
            // along one axis and the middle along both.
            spans(x, xs, us, tile.x, [&](float x0, float x1, float u0, float u1) {
                spans(y, ys, vs, tile.y, [&](float y0, float y1, float v0, float v1) {
                    // A border of width 0 still yields one span, with equal ends; this drops it,
                    // so a sprite without borders gets only middle tiles.
                    if (x1 > x0 && y1 > y0) {
                        AddQuad(vh, {x0, y0}, {x1, y1}, c, {u0, v0}, {u1, v1});
                    }
                });
            });
        }
    }
}

void Image::GenerateFilledSprite(VertexHelper& vh, bool shouldPreserveAspect) const
{
    vh.Clear();
    // The helper is already cleared, so an almost empty fill draws nothing. It also means the
    // radial code gets a sweep above 0.
    if (fillAmount() < 0.001f) {
        return;
    }
    Vector4 v = GetDrawingDimensions(shouldPreserveAspect);
    Vector4 uv = activeSprite()->outerUV();
    const engine::Color32 c(color());
    if (fillMethod() == FillMethod::Horizontal || fillMethod() == FillMethod::Vertical) {
        const int axis = fillMethod() == FillMethod::Horizontal ? 0 : 1;
        // Position and uv are cut by the same share. From 0 to 200 with an amount of 0.25, origin
        // 1 shows 150 to 200 with the last quarter of the texture; any other origin value shows 0
        // to 50 with the first quarter.
        const float shown = (v[axis + 2] - v[axis]) * fillAmount();
        const float shownUv = (uv[axis + 2] - uv[axis]) * fillAmount();
        if (fillOrigin() == 1) {
            v[axis] = v[axis + 2] - shown;
            uv[axis] = uv[axis + 2] - shownUv;
        } else {
            v[axis + 2] = v[axis] + shown;
            uv[axis + 2] = uv[axis] + shownUv;
        }
        AddQuad(vh, {v.x, v.y}, {v.z, v.w}, c, {uv.x, uv.y}, {uv.z, uv.w});
        return;
    }
    GenerateRadialSprite(vh, v, uv);
}

// Builds a triangle fan: vertex 0 is the centre of the sweep, the others follow the rectangle's
// outline from the start ray to the end ray. The fan's indices start at 0, so the helper must be
// empty on entry, as GenerateFilledSprite leaves it.
void Image::GenerateRadialSprite(VertexHelper& vh, Vector4 v, Vector4 uv) const
{
    const Vector2 mid((v.x + v.z) * 0.5f, (v.y + v.w) * 0.5f);
    // The setter stores any integer, but here the value indexes tables of four.
    const int origin = std::clamp(fillOrigin(), 0, 3);
    Vector2 centre = mid;
    float start = 0.0f;
    float sweep = 360.0f;
    if (fillMethod() == FillMethod::Radial360) {
        constexpr float kFacing[4] = {-90.0f, 0.0f, 90.0f, 180.0f}; // bottom, right, top, left
        start = kFacing[origin];
    } else if (fillMethod() == FillMethod::Radial180) {
        constexpr float kOutward[4] = {-90.0f, 180.0f, 90.0f, 0.0f}; // bottom, left, top, right
        const Vector2 sides[4] = {{mid.x, v.y}, {v.x, mid.y}, {mid.x, v.w}, {v.z, mid.y}};
        centre = sides[origin];
        // The centre sits on a side and the half turn must pass through the inside. For the bottom
        // side, clockwise starts at -180 (pointing left) and turns by way of up to the right;
        // counter-clockwise starts at 0 and goes the other way.
        start = fillClockwise() ? kOutward[origin] - 90.0f : kOutward[origin] + 90.0f;
        sweep = 180.0f;
    } else {
        constexpr float kClockwiseStart[4] = {90.0f, 0.0f, -90.0f, 180.0f};
        const Vector2 corners[4] = {{v.x, v.y}, {v.x, v.w}, {v.z, v.w}, {v.z, v.y}};
        centre = corners[origin];
        // Both directions cover the same quarter from opposite ends: at the bottom left, clockwise
        // runs from 90 down to 0, counter-clockwise from 0 up to 90.
        start = fillClockwise() ? kClockwiseStart[origin] : kClockwiseStart[origin] - 90.0f;
        sweep = 90.0f;
    }
    const float direction = fillClockwise() ? -1.0f : 1.0f;
    const float swept = sweep * fillAmount();

    auto along = [](float degrees) {
        const float r = degrees * engine::Mathf::Deg2Rad;
        return Vector2(std::cos(r), std::sin(r));
    };
    // The boundary from the start ray to the end ray: the corners passed on the way, in sweep order.
    std::vector<std::pair<float, Vector2>> boundary;
    boundary.emplace_back(0.0f, LeaveRect(centre, along(start), v));
    const Vector2 corners[4] = {{v.x, v.y}, {v.x, v.w}, {v.z, v.w}, {v.z, v.y}};
    for (const Vector2& corner : corners) {
        // A corner that is itself the centre, as in Radial90, has no angle and is already vertex
        // 0.
        if ((corner - centre).sqrMagnitude() < 1e-8f) {
            continue;
        }
        float turned = (AngleOf(centre, corner) - start) * direction;
        // Wrapping gives the turn from the start ray in the sweep's direction. For a square filled
        // 0.5 clockwise from the bottom in Radial360, start is -90 and swept 180: the bottom left
        // turns 45 and the top left 135, so both are kept; the top right at 225 and the bottom
        // right at 315 are dropped.
        turned = engine::Mathf::Repeat(turned, 360.0f);
        if (turned > 0.0f && turned < swept) {
            boundary.emplace_back(turned, corner);
        }
    }
    boundary.emplace_back(swept, LeaveRect(centre, along(start + direction * swept), v));
    // The corners were tested in a fixed order, not in sweep order. Kept turns lie strictly
    // between 0 and swept, so the start point stays first and the end point last.
    std::stable_sort(boundary.begin(), boundary.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    auto uvOf = [&](Vector2 p) {
        // A rectangle without width or height would divide by 0; it takes the lower uv edge
        // instead.
        const float sx = v.z > v.x ? (p.x - v.x) / (v.z - v.x) : 0.0f;
        const float sy = v.w > v.y ? (p.y - v.y) / (v.w - v.y) : 0.0f;
        return Vector2(uv.x + (uv.z - uv.x) * sx, uv.y + (uv.w - uv.y) * sy);
    };
    const engine::Color32 c(color());
    vh.AddVert(Vector3(centre.x, centre.y, 0.0f), c, uvOf(centre));
    for (const auto& [turned, point] : boundary) {
        vh.AddVert(Vector3(point.x, point.y, 0.0f), c, uvOf(point));
    }
    // Consecutive outline points form one triangle each with the centre, so four outline points
    // give three triangles.
    for (int i = 1; i + 1 < vh.currentVertCount(); ++i) {
        // Wound the same way as a quad whatever the direction of the sweep.
        if (fillClockwise()) {
            vh.AddTriangle(0, i, i + 1);
        } else {
            vh.AddTriangle(0, i + 1, i);
        }
    }
}

} // namespace ui
