#pragma once
// The graphics of the active canvases in the order they are drawn. A root canvas's tree is walked depth
// first in hierarchy order; inactive objects are skipped with everything below them; each enabled graphic
// gets the next depth of its batch; a nested canvas that overrides sorting opens a batch of its own,
// which its parent's batch resumes after. The walk also lays the rectangles out top-down, so each item
// carries its world matrix and rectangle without walking the parents again.

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Rect.h"
#include "platform/ui/DrawKey.h"

#include <vector>

namespace ui {

class Canvas;
class Graphic;

// One drawn graphic. The pointers are valid until the hierarchy next changes.
struct DrawItem
{
    Graphic* graphic = nullptr;
    // The nearest enabled canvas of the graphic, and the canvas whose sorting order it draws with.
    Canvas* canvas = nullptr;
    Canvas* sortingCanvas = nullptr;
    DrawKey key;
    engine::Matrix4x4 localToWorld;
    engine::Rect rect;
};

class DrawOrder
{
public:
    DrawOrder() = delete;

    // Appends the items of root's tree (root must be an active root canvas), in hierarchy order.
    static void CollectRoot(Canvas& root, std::vector<DrawItem>& out);
    // The items of every active root canvas, fitted to the screen first, back to front.
    static std::vector<DrawItem> CollectAll();
};

} // namespace ui
