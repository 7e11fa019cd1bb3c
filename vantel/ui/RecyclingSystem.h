#pragma once
// The worker of a recycling list: it covers the view with a pool of cells copied from a prototype and, as
// the content moves, carries the cells that leave the recycling area (the view widened on both ends by
// RecyclingThreshold of its length) to the other end, refilled with the item that comes into view. After
// each pass the cells and the content shift back by the lines moved, so the content stays bounded.

#include "platform/engine/Ref.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tasks/Task.h"
#include "vantel/ui/IRecyclableScrollRectDataSource.h"
#include "vantel/ui/InterfaceRef.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace ui {
class RectTransform;
}

namespace QX::Vantel::UI {

class RecyclingSystem
{
public:
    virtual ~RecyclingSystem() = default;

    InterfaceRef<IRecyclableScrollRectDataSource> DataSource;
    engine::Ref<ui::RectTransform> Viewport;
    engine::Ref<ui::RectTransform> Content;
    engine::Ref<ui::RectTransform> PrototypeCell;
    bool IsGrid = false;
    // The pool covers at least this many view lengths.
    float MinPoolCoverage = 1.5f;
    int32_t MinPoolSize = 10;
    // Share of the view's length the recycling area reaches beyond each end of the view.
    float RecyclingThreshold = 0.2f;

    // Builds the pool over two frames (anchors the content at once, the cells one frame later), then calls
    // onInitialized.
    [[nodiscard]] virtual tasks::Task<void> InitCoroutine(std::function<void()> onInitialized) = 0;
    // Recycles cells for a content that moved by direction since the last call; the shift the pass gave the
    // content (zero when nothing moved).
    virtual engine::Vector2 OnValueChangedListener(engine::Vector2 direction) = 0;

    // The cells, in pool order.
    const std::vector<engine::Ref<ui::RectTransform>>& CellPool() const noexcept { return _cellPool; }

protected:
    int32_t ItemCount();
    void SetCell(ui::RectTransform* cell, int32_t index);
    // Destroys the cells of an earlier pool, activates the prototype and gives it the anchor (see below).
    void ResetPool(void (*anchor)(ui::RectTransform&));
    // A copy of the prototype named "Cell", of the given size, under the content.
    ui::RectTransform* MakeCell(float width, float height);
    // Deactivates the prototype when it belongs to a loaded scene.
    void HidePrototype();
    // Whether every cell of the pool is still there.
    bool PoolIsLive() const;

    // Anchors and pivot at the given point, the size kept.
    static void SetAnchor(ui::RectTransform& rect, engine::Vector2 point);
    static void SetTopAnchor(ui::RectTransform& rect) { SetAnchor(rect, {0.5f, 1.0f}); }
    static void SetTopLeftAnchor(ui::RectTransform& rect) { SetAnchor(rect, {0.0f, 1.0f}); }
    static void SetLeftAnchor(ui::RectTransform& rect) { SetAnchor(rect, {0.0f, 0.5f}); }

    std::vector<engine::Ref<ui::RectTransform>> _cellPool;
    std::vector<engine::Ref<ui::RectTransform>> _cachedCells;
    engine::Bounds _recyclableViewBounds;
    bool _recycling = false;
    // One past the item shown by the last cell.
    int32_t currentItemCount = 0;
};

} // namespace QX::Vantel::UI
