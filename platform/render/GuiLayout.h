#pragma once
// Where the controls of an immediate-mode pass sit on the screen, and which of them a point falls on. Windows, areas
// and text fields keep the rectangles they were given, counted from the origin of the container they are in (a window's
// top left, an area's, a scroll view's content, the screen at the top). The other controls flow: one under the other in
// windows (below the title strip), areas and scroll views, side by side in horizontal groups, each as large as it asked
// or, when it asked for 0, as its text needs; in a column a control that asked for no width spans the column (or more,
// when its text is wider), and in a row too wide for its container those that asked for no width share what the others
// leave. A scroll view's content moves up and left by its scroll position and shows only within the view, as a window's
// or an area's content shows only within them. All rectangles are in pixels from the top left of the screen.

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/imgui/GuiControl.h"

#include <functional>
#include <string>
#include <vector>

namespace render {

struct GuiBox
{
    engine::Rect rect;
    // The part of the screen the control may show in (its containers' bounds); empty when none is left.
    engine::Rect clip;
    // A scroll view's content size.
    engine::Vector2 content;
};

class GuiLayout
{
public:
    // The pixel size of the controls' texts (text fields use their own).
    static constexpr int kFontSize = 14;
    static constexpr float kTitleHeight = 20.0f;
    static constexpr float kPadding = 4.0f;
    static constexpr float kSpacing = 4.0f;
    static constexpr float kTextPaddingX = 6.0f;
    static constexpr float kTextPaddingY = 4.0f;
    static constexpr float kToggleBox = 14.0f;
    static constexpr float kScrollBarWidth = 8.0f;

    // The size a text takes at a pixel size.
    using Measure = std::function<engine::Vector2(const std::string& text, int pixelSize)>;

    // The part two rectangles share (empty, at the nearer corner, when none).
    static engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b);

    // Lays out a pass's record (kept with the boxes).
    void Build(const std::vector<ui::GuiControl>& controls, const Measure& measure);

    const std::vector<ui::GuiControl>& controls() const noexcept { return m_controls; }
    const std::vector<GuiBox>& boxes() const noexcept { return m_boxes; }
    // Whether point shows control i (inside its rectangle and its containers).
    bool Shows(int i, engine::Vector2 point) const;

    // The topmost button, toggle or text field at point; -1 when there is none, or when a window drawn
    // above it covers the point.
    int ControlAt(engine::Vector2 point) const;
    // The topmost window at point, -1 for none.
    int WindowAt(engine::Vector2 point) const;
    // The innermost scroll view at point, -1 for none.
    int ScrollViewAt(engine::Vector2 point) const;

private:
    engine::Vector2 Natural(int i, const Measure& measure);
    // Places the flowing children of container i in a column (horizontal false) or a row from (x, y),
    // the column's width being width; absolute children relative to origin.
    void PlaceChildren(int i, float x, float y, float width, bool horizontal, engine::Vector2 origin,
                       const engine::Rect& clip);
    void Place(int i, const engine::Rect& rect, const engine::Rect& clip);

    std::vector<ui::GuiControl> m_controls;
    std::vector<GuiBox> m_boxes;
    std::vector<engine::Vector2> m_natural;
    std::vector<std::vector<int>> m_children;
};

} // namespace render
