/*
 * Lays out a pass's controls in two sweeps and answers which of them a point hits. Build first
 * goes backwards through the record to find natural sizes, children before parents, then places
 * the controls from the top down, with Place and PlaceChildren calling each other for nested
 * containers. Controls, boxes, natural sizes and child lists share the record's indices, so an
 * index returned by a hit test is good for both controls() and boxes(). The hit tests go through
 * the record from its end, so later controls win.
 */
#include "platform/render/GuiLayout.h"

#include <algorithm>

namespace render {

namespace {

using ui::GuiControlKind;

// The bounds of the screen when nothing clips: far larger than any screen.
constexpr float kUnbounded = 1.0e9f;

// Tells the kinds placed one after another by their container from those that keep their own
// rectangle.
bool Flows(GuiControlKind kind)
{
    return kind != GuiControlKind::Window && kind != GuiControlKind::Area && kind != GuiControlKind::TextField;
}

engine::Rect Offset(const engine::Rect& r, engine::Vector2 origin)
{
    return engine::Rect(r.x() + origin.x, r.y() + origin.y, r.width(), r.height());
}

} // namespace

// Rectangles apart give a size of 0 instead of a negative one: spans 0 to 10 and 20 to 30 give x0
// = 20 and x1 = 10, so the width is 0 at x 20.
engine::Rect GuiLayout::Intersect(const engine::Rect& a, const engine::Rect& b)
{
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    return engine::Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

void GuiLayout::Build(const std::vector<ui::GuiControl>& controls, const Measure& measure)
{
    m_controls = controls;
    const auto count = static_cast<int>(m_controls.size());
    m_boxes.assign(m_controls.size(), GuiBox{});
    m_natural.assign(m_controls.size(), engine::Vector2{});
    // Child lists are shifted by one: slot 0 holds the top level and slot i + 1 the children of
    // control i, so container -1 works as the screen.
    m_children.assign(m_controls.size() + 1, {});
    for (int i = 0; i < count; ++i) {
        const int parent = m_controls[i].parent;
        // A parent always comes before its children; anything else counts as top level.
        m_children[parent >= 0 && parent < i ? parent + 1 : 0].push_back(i);
    }
    // Children come after their parents, so going backwards sizes them first.
    for (int i = count - 1; i >= 0; --i) {
        m_natural[i] = Natural(i, measure);
    }
    const engine::Rect everywhere(-kUnbounded, -kUnbounded, 2.0f * kUnbounded, 2.0f * kUnbounded);
    // The negative width means no column to fill, so flowing controls at the top level keep their
    // natural width.
    PlaceChildren(-1, 0.0f, 0.0f, -1.0f, false, {}, everywhere);
}

// Reads the children's entries in m_natural, so it must run on them first. Kinds with their own
// rectangle return early, which leaves control.width and control.height out of their size.
engine::Vector2 GuiLayout::Natural(int i, const Measure& measure)
{
    const ui::GuiControl& control = m_controls[i];
    engine::Vector2 size;
    switch (control.kind) {
    case GuiControlKind::Window:
    case GuiControlKind::Area:
    case GuiControlKind::TextField:
        return {control.rect.width(), control.rect.height()};
    case GuiControlKind::Button:
    case GuiControlKind::Label: {
        const engine::Vector2 text = measure(control.text, kFontSize);
        size = {text.x + 2.0f * kTextPaddingX, text.y + 2.0f * kTextPaddingY};
        break;
    }
    case GuiControlKind::Toggle: {
        const engine::Vector2 text = measure(control.text, kFontSize);
        // Three paddings: before the box, between box and text, and after the text. A text of 30
        // by 16 gives 14 + 18 + 30 = 62 by 16 + 8 = 24.
        size = {kToggleBox + 3.0f * kTextPaddingX + text.x, std::max(text.y, kToggleBox) + 2.0f * kTextPaddingY};
        break;
    }
    case GuiControlKind::Horizontal:
    case GuiControlKind::ScrollView: {
        const bool row = control.kind == GuiControlKind::Horizontal;
        int flowing = 0;
        for (const int child : m_children[i + 1]) {
            if (!Flows(m_controls[child].kind)) {
                continue;
            }
            const engine::Vector2 c = m_natural[child];
            // Spacing goes between flowing children, not before the first: two of height 24 in a
            // column take 24 + 4 + 24 = 52.
            const float gap = flowing++ > 0 ? kSpacing : 0.0f;
            size = row ? engine::Vector2{size.x + gap + c.x, std::max(size.y, c.y)}
                       : engine::Vector2{std::max(size.x, c.x), size.y + gap + c.y};
        }
        if (!row) {
            // Stored before the asked size replaces it below, since scrolling needs the full
            // extent of the content. Place later sets rect and clip and leaves this value alone.
            m_boxes[i].content = size;
        }
        break;
    }
    }
    if (control.width > 0.0f) {
        size.x = control.width;
    }
    if (control.height > 0.0f) {
        size.y = control.height;
    }
    return size;
}

void GuiLayout::PlaceChildren(int i, float x, float y, float width, bool horizontal, engine::Vector2 origin,
                              const engine::Rect& clip)
{
    // A row wider than its container shrinks the controls that asked for no width, all by one factor.
    float shrink = 1.0f;
    if (horizontal && width >= 0.0f) {
        float fixed = 0.0f;
        float flexible = 0.0f;
        int flowing = 0;
        for (const int child : m_children[i + 1]) {
            if (Flows(m_controls[child].kind)) {
                (m_controls[child].width > 0.0f ? fixed : flexible) += m_natural[child].x;
                ++flowing;
            }
        }
        // In a row of 200 with one fixed control of 50 and two flexible ones of 100, room is 200 -
        // 50 - 8 = 142, so shrink is 142 / 200 = 0.71 and each flexible one gets 71.
        const float room = width - fixed - kSpacing * static_cast<float>(std::max(0, flowing - 1));
        if (flexible > room && flexible > 0.0f) {
            // Clamped because the fixed controls and gaps alone can exceed the row; flexible ones
            // then get width 0, not a negative one.
            shrink = std::max(0.0f, room) / flexible;
        }
    }
    for (const int child : m_children[i + 1]) {
        const ui::GuiControl& control = m_controls[child];
        if (!Flows(control.kind)) {
            // Leaves x and y as they are, so such a control takes no room in the flow.
            Place(child, Offset(control.rect, origin), clip);
            continue;
        }
        const engine::Vector2 size = m_natural[child];
        const bool flexible = control.width <= 0.0f;
        // Groups take the column's width and fit in it; a text wider than the column keeps its width.
        const bool group = control.kind == GuiControlKind::Horizontal || control.kind == GuiControlKind::ScrollView;
        // In a column of 200 a label of natural width 60 gets 200 and one of 240 keeps 240, while
        // a scroll view of 240 is cut to 200.
        const float column = width < 0.0f ? size.x : group ? width : std::max(width, size.x);
        const float w = !flexible ? size.x : horizontal ? size.x * shrink : column;
        Place(child, engine::Rect(x, y, w, size.y), clip);
        if (horizontal) {
            x += w + kSpacing;
        } else {
            y += size.y + kSpacing;
        }
    }
}

void GuiLayout::Place(int i, const engine::Rect& rect, const engine::Rect& clip)
{
    GuiBox& box = m_boxes[i];
    box.rect = rect;
    box.clip = clip;
    const engine::Vector2 topLeft{rect.x(), rect.y()};
    switch (m_controls[i].kind) {
    // Flowing children start below the title and inside the padding, but children with their own
    // rectangle count from the window's corner.
    case GuiControlKind::Window:
        PlaceChildren(i, rect.x() + kPadding, rect.y() + kTitleHeight, rect.width() - 2.0f * kPadding, false, topLeft,
                      Intersect(clip, rect));
        break;
    case GuiControlKind::Area:
        PlaceChildren(i, rect.x(), rect.y(), rect.width(), false, topLeft, Intersect(clip, rect));
        break;
    // A row passes the clip on unchanged, so children reaching past it still show within the outer
    // container.
    case GuiControlKind::Horizontal:
        PlaceChildren(i, rect.x(), rect.y(), rect.width(), true, topLeft, clip);
        break;
    case GuiControlKind::ScrollView: {
        // The bar takes its width from the column only when the content is taller than the view.
        const float bar = box.content.y > rect.height() ? kScrollBarWidth : 0.0f;
        const engine::Vector2 scroll = m_controls[i].scroll;
        // Scrolling shifts the content's origin, not the clip: a view at y 100 scrolled by 40
        // starts its content at 60, and the part above 100 is hidden.
        const engine::Vector2 inner{rect.x() - scroll.x, rect.y() - scroll.y};
        PlaceChildren(i, inner.x, inner.y, rect.width() - bar, false, inner, Intersect(clip, rect));
        break;
    }
    default:
        break;
    }
}

bool GuiLayout::Shows(int i, engine::Vector2 point) const
{
    const GuiBox& box = m_boxes[static_cast<std::size_t>(i)];
    return box.rect.Contains(point) && box.clip.Contains(point);
}

// A window comes before its children in the record, so going backwards tries them before the
// window itself. Reaching a window that shows the point ends the search, as it covers what was
// recorded earlier; labels and groups are passed over.
int GuiLayout::ControlAt(engine::Vector2 point) const
{
    for (int i = static_cast<int>(m_controls.size()) - 1; i >= 0; --i) {
        const GuiControlKind kind = m_controls[i].kind;
        if (!Shows(i, point)) {
            continue;
        }
        if (kind == GuiControlKind::Button || kind == GuiControlKind::Toggle || kind == GuiControlKind::TextField) {
            return i;
        }
        if (kind == GuiControlKind::Window) {
            return -1;
        }
    }
    return -1;
}

int GuiLayout::WindowAt(engine::Vector2 point) const
{
    for (int i = static_cast<int>(m_controls.size()) - 1; i >= 0; --i) {
        if (m_controls[i].kind == GuiControlKind::Window && Shows(i, point)) {
            return i;
        }
    }
    return -1;
}

// A nested scroll view comes after the one around it, so the inner one is found first. A window at
// the point ends the search as in ControlAt.
int GuiLayout::ScrollViewAt(engine::Vector2 point) const
{
    for (int i = static_cast<int>(m_controls.size()) - 1; i >= 0; --i) {
        const GuiControlKind kind = m_controls[i].kind;
        if (!Shows(i, point)) {
            continue;
        }
        if (kind == GuiControlKind::ScrollView) {
            return i;
        }
        if (kind == GuiControlKind::Window) {
            return -1;
        }
    }
    return -1;
}

} // namespace render
