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

#include <algorithm>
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
    [[nodiscard]] virtual tasks::Task<void> InitCoroutine(std::function<void()> onInitialized);
    // Recycles cells for a content that moved by direction since the last call; the shift the pass gave the
    // content (zero when nothing moved).
    virtual engine::Vector2 OnValueChangedListener(engine::Vector2 direction) = 0;

    // The cells, in pool order.
    const std::vector<engine::Ref<ui::RectTransform>>& CellPool() const noexcept { return _cellPool; }

protected:
    RecyclingSystem(ui::RectTransform* prototypeCell, ui::RectTransform* viewport, ui::RectTransform* content,
                    InterfaceRef<IRecyclableScrollRectDataSource> dataSource, bool isGrid);

    // The steps of the initialisation that depend on the direction: the content's anchor, the recycling
    // area, the pool, and the ends and the content's length once the pool stands.
    virtual void AnchorContent(ui::RectTransform& content) = 0;
    virtual void SetRecyclingBounds() = 0;
    virtual void CreateCellPool() = 0;
    virtual void OnPoolBuilt(int32_t poolSize) = 0;

    int32_t ItemCount();
    void SetCell(ui::RectTransform* cell, int32_t index);
    // Destroys the cells of an earlier pool, activates the prototype and gives it the anchor (see below).
    void ResetPool(void (*anchor)(ui::RectTransform&));
    // Adds copies of the prototype named "Cell", of the given size, under the content, each placed by place
    // (which answers the length it adds to the coverage) and filled with its item, while fewer cells than
    // items exist and there are fewer than MinPoolSize or they cover less than requiredCoverage.
    template <class Place> void FillPool(engine::Vector2 cellSize, float requiredCoverage, Place&& place)
    {
        const int32_t itemCount = ItemCount();
        const int32_t minPoolSize = std::min(MinPoolSize, itemCount);
        float coverage = 0.0f;
        auto poolSize = static_cast<int32_t>(_cellPool.size());
        while (poolSize < itemCount && (poolSize < minPoolSize || coverage < requiredCoverage)) {
            ui::RectTransform* cell = MakeCell(cellSize.x, cellSize.y);
            if (cell == nullptr) {
                break;
            }
            coverage += place(*cell);
            _cachedCells.emplace_back(cell);
            SetCell(cell, poolSize);
            poolSize = static_cast<int32_t>(_cellPool.size());
            // Cells that cover nothing leave the count alone to stop the loop.
            if (!(cellSize.x > 0.0f && cellSize.y > 0.0f) && poolSize >= minPoolSize) {
                break;
            }
        }
    }
    // A copy of the prototype named "Cell", of the given size, under the content.
    ui::RectTransform* MakeCell(float width, float height);
    // After a grid pass: the content grows by the lines added along axis, and n counts only the lines
    // that every cell moves by.
    void GrowGrid(int32_t addedLines, float lineLength, int axis, int32_t& n);
    // Moves every cell by cellShift and the content by the opposite, so nothing moves on the screen.
    void ShiftCells(engine::Vector2 cellShift);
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
