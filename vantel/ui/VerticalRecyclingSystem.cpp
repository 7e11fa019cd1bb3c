/*
 * Scrolls a long list through a small ring of reused cells. CreateCellPool lays out the cells and
 * OnPoolBuilt sets the ends of the ring; OnValueChangedListener then refreshes the bounds and
 * moves cells that have left one side over to the other, binding the next or previous item to
 * each. topMostCellIndex and bottomMostCellIndex mark the ends of the ring, and currentItemCount
 * is one past the last item bound. The two recycling methods return the opposite of the offset
 * they give to ShiftCells.
 */
#include "vantel/ui/VerticalRecyclingSystem.h"

#include "platform/ui/RectTransform.h"
#include "vantel/utils/UIUtils.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace QX::Vantel::UI {

using engine::Vector2;
using Utils::UIUtils;

VerticalRecyclingSystem::VerticalRecyclingSystem(ui::RectTransform* prototypeCell, ui::RectTransform* viewport,
                                                 ui::RectTransform* content,
                                                 InterfaceRef<IRecyclableScrollRectDataSource> dataSource, bool isGrid,
                                                 int32_t coloumns)
    : RecyclingSystem(prototypeCell, viewport, content, std::move(dataSource), isGrid)
{
    // The lower limit of 1 keeps the later divisions by _coloumns defined when a grid asks for 0
    // columns or fewer.
    _coloumns = isGrid ? std::max(coloumns, 1) : 1;
}

void VerticalRecyclingSystem::SetRecyclingBounds()
{
    ui::RectTransform* viewport = Viewport.get();
    if (viewport == nullptr) {
        return;
    }
    const std::array<engine::Vector3, 4> corners = UIUtils::GetCorners(viewport);
    // Corner 0 is the bottom left, 1 the top left and 2 the top right, so the difference is the
    // viewport's height. With a viewport from 0 to 1000 and a threshold of 0.2, the bounds would
    // run from -200 to 1200.
    const float threshold = RecyclingThreshold * (corners[1].y - corners[0].y);
    _recyclableViewBounds.SetMinMax({corners[0].x, corners[0].y - threshold, 0.0f},
                                    {corners[2].x, corners[1].y + threshold, 0.0f});
}

void VerticalRecyclingSystem::OnPoolBuilt(int32_t poolSize)
{
    topMostCellIndex = 0;
    bottomMostCellIndex = poolSize - 1;
    if (ui::RectTransform* content = Content.get()) {
        // Rounds up so that a partly filled last row counts: 10 cells in 3 columns give (10 + 2) /
        // 3 = 4 rows.
        const int32_t rows = (poolSize + _coloumns - 1) / _coloumns;
        content->SetSizeDelta({content->sizeDelta().x, _cellHeight * static_cast<float>(rows)});
    }
}

void VerticalRecyclingSystem::CreateCellPool()
{
    ResetPool(IsGrid ? &SetTopLeftAnchor : &SetTopAnchor);
    _topMostCellColoumn = _bottomMostCellColoumn = 0;
    ui::RectTransform* prototype = PrototypeCell.get();
    ui::RectTransform* content = Content.get();
    ui::RectTransform* viewport = Viewport.get();
    if (prototype == nullptr || content == nullptr || viewport == nullptr) {
        return;
    }
    _cellWidth = content->rect().width() / static_cast<float>(_coloumns);
    const Vector2 prototypeSize = prototype->sizeDelta();
    // Keeps the prototype's proportions: a 200 by 100 prototype in a column 300 wide gives a
    // height of 150. A prototype of zero width keeps its own height, which avoids dividing by
    // zero.
    _cellHeight = prototypeSize.x != 0.0f ? prototypeSize.y / prototypeSize.x * _cellWidth : prototypeSize.y;

    float posY = 0.0f;
    FillPool({_cellWidth, _cellHeight}, MinPoolCoverage * viewport->rect().height(), [&](ui::RectTransform& cell) {
        if (!IsGrid) {
            cell.SetAnchoredPosition({0.0f, posY});
            posY = cell.anchoredPosition().y - cell.rect().height();
            return cell.rect().height();
        }
        cell.SetAnchoredPosition({_cellWidth * static_cast<float>(_bottomMostCellColoumn), posY});
        // A cell that does not complete its row reports no height, so each full row is reported
        // once and not once per column.
        if (++_bottomMostCellColoumn < _coloumns) {
            return 0.0f;
        }
        _bottomMostCellColoumn = 0;
        posY -= _cellHeight;
        return cell.rect().height();
    });
    if (IsGrid) {
        // After filling, the column is that of the next free slot; this steps back to the last
        // cell placed. With 3 columns, 0 becomes 2 and 1 becomes 0.
        _bottomMostCellColoumn = (_bottomMostCellColoumn - 1 + _coloumns) % _coloumns;
    }
    HidePrototype();
}

Vector2 VerticalRecyclingSystem::OnValueChangedListener(Vector2 direction)
{
    // Moving cells can itself cause another scroll change, so a call that arrives during a
    // recycling run is ignored.
    if (_recycling || !PoolIsLive()) {
        return Vector2::zero();
    }
    SetRecyclingBounds();
    // Cells move down only once the last one has risen past the lower bound, and the mirrored test
    // below guards the other direction.
    if (direction.y > 0.0f && UIUtils::MaxY(_cellPool[bottomMostCellIndex].get()) > _recyclableViewBounds.min().y) {
        return RecycleTopToBottom();
    }
    if (direction.y < 0.0f && UIUtils::MinY(_cellPool[topMostCellIndex].get()) < _recyclableViewBounds.max().y) {
        return RecycleBottomToTop();
    }
    return Vector2::zero();
}

Vector2 VerticalRecyclingSystem::RecycleTopToBottom()
{
    _recycling = true;
    const auto poolSize = static_cast<int32_t>(_cellPool.size());
    const int32_t itemCount = ItemCount();
    int32_t n = 0;
    int32_t additionalRows = 0;
    // A grid starts from the row of the bottom cell, because that row may still have free columns
    // to fill before a new one is opened.
    float posY = IsGrid ? _cellPool[bottomMostCellIndex]->anchoredPosition().y : 0.0f;
    // The top cell is free once its lower edge is above the upper bound. The item test stops the
    // loop when the last item is already bound.
    while (UIUtils::MinY(_cellPool[topMostCellIndex].get()) > _recyclableViewBounds.max().y &&
           currentItemCount < itemCount) {
        ui::RectTransform* top = _cellPool[topMostCellIndex].get();
        ui::RectTransform* bottom = _cellPool[bottomMostCellIndex].get();
        if (IsGrid) {
            if (++_bottomMostCellColoumn >= _coloumns) {
                ++n;
                _bottomMostCellColoumn = 0;
                posY = bottom->anchoredPosition().y - _cellHeight;
                // Counts rows opened at the bottom minus rows emptied at the top. With 3 columns
                // and a full last row, the first cell moved opens a row (+1) and the third empties
                // the old top row (back to 0).
                ++additionalRows;
            }
            top->SetAnchoredPosition({static_cast<float>(_bottomMostCellColoumn) * _cellWidth, posY});
            if (++_topMostCellColoumn >= _coloumns) {
                _topMostCellColoumn = 0;
                --additionalRows;
            }
        } else {
            posY = bottom->anchoredPosition().y - bottom->sizeDelta().y;
            top->SetAnchoredPosition({top->anchoredPosition().x, posY});
            ++n;
        }
        SetCell(_cachedCells[topMostCellIndex].get(), currentItemCount);
        // The cell just moved becomes the bottom and its successor the top, wrapping at the end:
        // in a pool of 5, index 4 is followed by 0. The positions above must be read before these
        // indices change.
        bottomMostCellIndex = topMostCellIndex;
        topMostCellIndex = (topMostCellIndex + 1) % poolSize;
        ++currentItemCount;
    }
    if (IsGrid) {
        GrowGrid(additionalRows, _cellHeight, 1, n);
    }
    // Two rows of height 100 give a shift of 200: ShiftCells receives +200 and the caller gets
    // -200.
    const float shift = static_cast<float>(n) * _cellPool[topMostCellIndex]->sizeDelta().y;
    ShiftCells({0.0f, shift});
    _recycling = false;
    return {0.0f, -shift};
}

Vector2 VerticalRecyclingSystem::RecycleBottomToTop()
{
    _recycling = true;
    const auto poolSize = static_cast<int32_t>(_cellPool.size());
    int32_t n = 0;
    int32_t additionalRows = 0;
    float posY = IsGrid ? _cellPool[topMostCellIndex]->anchoredPosition().y : 0.0f;
    // Above the pool size there is still an item before the first one shown; at the pool size the
    // top cell already holds item 0.
    while (UIUtils::MaxY(_cellPool[bottomMostCellIndex].get()) < _recyclableViewBounds.min().y &&
           currentItemCount > poolSize) {
        ui::RectTransform* top = _cellPool[topMostCellIndex].get();
        ui::RectTransform* bottom = _cellPool[bottomMostCellIndex].get();
        if (IsGrid) {
            if (--_topMostCellColoumn < 0) {
                ++n;
                _topMostCellColoumn = _coloumns - 1;
                posY = top->anchoredPosition().y + _cellHeight;
                ++additionalRows;
            }
            bottom->SetAnchoredPosition({static_cast<float>(_topMostCellColoumn) * _cellWidth, posY});
            if (--_bottomMostCellColoumn < 0) {
                _bottomMostCellColoumn = _coloumns - 1;
                --additionalRows;
            }
        } else {
            posY = top->anchoredPosition().y + top->sizeDelta().y;
            bottom->SetAnchoredPosition({bottom->anchoredPosition().x, posY});
            ++n;
        }
        // The count drops before the item is chosen. With 8 cells and a count of 20, items 12 to
        // 19 are shown; the count becomes 19 and item 19 - 8 = 11 goes to the top.
        --currentItemCount;
        SetCell(_cachedCells[bottomMostCellIndex].get(), currentItemCount - poolSize);
        topMostCellIndex = bottomMostCellIndex;
        // Adding poolSize keeps the remainder from going negative: in a pool of 5, index 0 steps
        // back to 4.
        bottomMostCellIndex = (bottomMostCellIndex - 1 + poolSize) % poolSize;
    }
    if (IsGrid) {
        GrowGrid(additionalRows, _cellHeight, 1, n);
    }
    const float shift = static_cast<float>(n) * _cellPool[topMostCellIndex]->sizeDelta().y;
    ShiftCells({0.0f, -shift});
    _recycling = false;
    return {0.0f, shift};
}

} // namespace QX::Vantel::UI
