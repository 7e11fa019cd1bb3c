/*
 * Scrolls a long horizontal list, or a grid filled column by column, with a pool of reused cells.
 * CreateCellPool sizes and places the cells; OnValueChangedListener refreshes the bounds and picks
 * a direction, and a Recycle method carries cells that left one side to the other and gives them
 * new items. The pool is a ring marked by leftMostCellIndex and rightMostCellIndex, and
 * currentItemCount is one past the last item shown, so all three must move together.
 */
#include "vantel/ui/HorizontalRecyclingSystem.h"

#include "platform/ui/RectTransform.h"
#include "vantel/utils/UIUtils.h"

#include <algorithm>
#include <array>
#include <utility>

namespace QX::Vantel::UI {

using engine::Vector2;
using Utils::UIUtils;

HorizontalRecyclingSystem::HorizontalRecyclingSystem(ui::RectTransform* prototypeCell, ui::RectTransform* viewport,
                                                     ui::RectTransform* content,
                                                     InterfaceRef<IRecyclableScrollRectDataSource> dataSource,
                                                     bool isGrid, int32_t rows)
    : RecyclingSystem(prototypeCell, viewport, content, std::move(dataSource), isGrid)
{
    // At least 1, since the cell height is divided by it and row numbers wrap on it.
    _rows = isGrid ? std::max(rows, 1) : 1;
}

void HorizontalRecyclingSystem::SetRecyclingBounds()
{
    ui::RectTransform* viewport = Viewport.get();
    if (viewport == nullptr) {
        return;
    }
    const std::array<engine::Vector3, 4> corners = UIUtils::GetCorners(viewport);
    // Corner 1 to corner 2 is the viewport's width; a threshold of 0.2 on 1000 units would widen
    // the bounds by 200 on each side.
    const float threshold = RecyclingThreshold * (corners[2].x - corners[1].x);
    _recyclableViewBounds.SetMinMax({corners[0].x - threshold, corners[0].y, 0.0f},
                                    {corners[2].x + threshold, corners[1].y, 0.0f});
}

void HorizontalRecyclingSystem::OnPoolBuilt(int32_t poolSize)
{
    leftMostCellIndex = 0;
    rightMostCellIndex = poolSize - 1;
    if (ui::RectTransform* content = Content.get()) {
        // Rounds up: 10 cells in 3 rows need (10 + 2) / 3 = 4 columns.
        const int32_t columns = (poolSize + _rows - 1) / _rows;
        content->SetSizeDelta({_cellWidth * static_cast<float>(columns), content->sizeDelta().y});
    }
}

void HorizontalRecyclingSystem::CreateCellPool()
{
    ResetPool(IsGrid ? &SetTopLeftAnchor : &SetLeftAnchor);
    _leftMostCellRow = _RightMostCellRow = 0;
    ui::RectTransform* prototype = PrototypeCell.get();
    ui::RectTransform* content = Content.get();
    ui::RectTransform* viewport = Viewport.get();
    if (prototype == nullptr || content == nullptr || viewport == nullptr) {
        return;
    }
    _cellHeight = content->rect().height() / static_cast<float>(_rows);
    const Vector2 prototypeSize = prototype->sizeDelta();
    // Keeps the prototype's proportions: 200 by 100 at a cell height of 150 becomes 300 wide. A
    // prototype of zero height keeps its width.
    _cellWidth = prototypeSize.y != 0.0f ? prototypeSize.x / prototypeSize.y * _cellHeight : prototypeSize.x;

    float posX = 0.0f;
    FillPool({_cellWidth, _cellHeight}, MinPoolCoverage * viewport->rect().width(), [&](ui::RectTransform& cell) {
        if (!IsGrid) {
            cell.SetAnchoredPosition({posX, 0.0f});
            posX = cell.anchoredPosition().x + cell.rect().width();
            return cell.rect().width();
        }
        cell.SetAnchoredPosition({posX, -_cellHeight * static_cast<float>(_RightMostCellRow)});
        if (++_RightMostCellRow < _rows) {
            // Only the cell that fills a column reports a width, so a column counts once and not
            // once per row.
            return 0.0f;
        }
        _RightMostCellRow = 0;
        posX += _cellWidth;
        return cell.rect().width();
    });
    if (IsGrid) {
        // The fill leaves the next free row here; stepping back gives the last one used, so with 3
        // rows 0 becomes 2.
        _RightMostCellRow = (_RightMostCellRow - 1 + _rows) % _rows;
    }
    HidePrototype();
}

Vector2 HorizontalRecyclingSystem::OnValueChangedListener(Vector2 direction)
{
    if (_recycling || !PoolIsLive()) {
        return Vector2::zero();
    }
    SetRecyclingBounds();
    if (direction.x < 0.0f && UIUtils::MinX(_cellPool[rightMostCellIndex].get()) < _recyclableViewBounds.max().x) {
        return RecycleLeftToRight();
    }
    if (direction.x > 0.0f && UIUtils::MaxX(_cellPool[leftMostCellIndex].get()) > _recyclableViewBounds.min().x) {
        return RecycleRightToLeft();
    }
    return Vector2::zero();
}

Vector2 HorizontalRecyclingSystem::RecycleLeftToRight()
{
    _recycling = true;
    const auto poolSize = static_cast<int32_t>(_cellPool.size());
    const int32_t itemCount = ItemCount();
    int32_t n = 0;
    int32_t additionalColoums = 0;
    float posX = IsGrid ? _cellPool[rightMostCellIndex]->anchoredPosition().x : 0.0f;
    while (UIUtils::MaxX(_cellPool[leftMostCellIndex].get()) < _recyclableViewBounds.min().x &&
           currentItemCount < itemCount) {
        ui::RectTransform* left = _cellPool[leftMostCellIndex].get();
        ui::RectTransform* right = _cellPool[rightMostCellIndex].get();
        if (IsGrid) {
            // With 3 rows and the last cell in row 1, the first move fills row 2 and the second
            // wraps to row 0, opening a column. additionalColoums counts columns opened minus
            // columns emptied on the left.
            if (++_RightMostCellRow >= _rows) {
                ++n;
                _RightMostCellRow = 0;
                posX = right->anchoredPosition().x + _cellWidth;
                ++additionalColoums;
            }
            left->SetAnchoredPosition({posX, -static_cast<float>(_RightMostCellRow) * _cellHeight});
            if (++_leftMostCellRow >= _rows) {
                _leftMostCellRow = 0;
                --additionalColoums;
            }
        } else {
            posX = right->anchoredPosition().x + right->sizeDelta().x;
            left->SetAnchoredPosition({posX, left->anchoredPosition().y});
            ++n;
        }
        SetCell(_cachedCells[leftMostCellIndex].get(), currentItemCount);
        // The moved cell is now the rightmost and its neighbour in the ring the leftmost: in a
        // pool of 8, 7 is followed by 0.
        rightMostCellIndex = leftMostCellIndex;
        leftMostCellIndex = (leftMostCellIndex + 1) % poolSize;
        ++currentItemCount;
    }
    if (IsGrid) {
        GrowGrid(additionalColoums, _cellWidth, 0, n);
    }
    // Cells move back by the n columns or cells added and the result reports the opposite: 2 of
    // width 300 shift the cells by -600 and return 600.
    const float shift = static_cast<float>(n) * _cellPool[leftMostCellIndex]->sizeDelta().x;
    ShiftCells({-shift, 0.0f});
    _recycling = false;
    return {shift, 0.0f};
}

Vector2 HorizontalRecyclingSystem::RecycleRightToLeft()
{
    _recycling = true;
    const auto poolSize = static_cast<int32_t>(_cellPool.size());
    int32_t n = 0;
    int32_t additionalColoums = 0;
    float posX = IsGrid ? _cellPool[leftMostCellIndex]->anchoredPosition().x : 0.0f;
    // When currentItemCount equals the pool size, item 0 is already shown and nothing is left to
    // bring in.
    while (UIUtils::MinX(_cellPool[rightMostCellIndex].get()) > _recyclableViewBounds.max().x &&
           currentItemCount > poolSize) {
        ui::RectTransform* left = _cellPool[leftMostCellIndex].get();
        ui::RectTransform* right = _cellPool[rightMostCellIndex].get();
        if (IsGrid) {
            if (--_leftMostCellRow < 0) {
                ++n;
                _leftMostCellRow = _rows - 1;
                posX = left->anchoredPosition().x - _cellWidth;
                ++additionalColoums;
            }
            right->SetAnchoredPosition({posX, -static_cast<float>(_leftMostCellRow) * _cellHeight});
            if (--_RightMostCellRow < 0) {
                _RightMostCellRow = _rows - 1;
                --additionalColoums;
            }
        } else {
            posX = left->anchoredPosition().x - left->sizeDelta().x;
            right->SetAnchoredPosition({posX, right->anchoredPosition().y});
            ++n;
        }
        // With a count of 20 and a pool of 8, items 12 to 19 are shown; the count drops to 19 and
        // the cell gets item 11.
        --currentItemCount;
        SetCell(_cachedCells[rightMostCellIndex].get(), currentItemCount - poolSize);
        leftMostCellIndex = rightMostCellIndex;
        rightMostCellIndex = (rightMostCellIndex - 1 + poolSize) % poolSize;
    }
    if (IsGrid) {
        GrowGrid(additionalColoums, _cellWidth, 0, n);
    }
    const float shift = static_cast<float>(n) * _cellPool[leftMostCellIndex]->sizeDelta().x;
    ShiftCells({shift, 0.0f});
    _recycling = false;
    return {-shift, 0.0f};
}

} // namespace QX::Vantel::UI
