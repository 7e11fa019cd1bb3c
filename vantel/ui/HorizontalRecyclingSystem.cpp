#include "vantel/ui/HorizontalRecyclingSystem.h"

#include "platform/tasks/Waits.h"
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
{
    PrototypeCell = prototypeCell;
    Viewport = viewport;
    Content = content;
    DataSource = std::move(dataSource);
    IsGrid = isGrid;
    _rows = isGrid ? std::max(rows, 1) : 1;
}

tasks::Task<void> HorizontalRecyclingSystem::InitCoroutine(std::function<void()> onInitialized)
{
    if (ui::RectTransform* content = Content.get()) {
        SetLeftAnchor(*content);
        content->SetAnchoredPosition(Vector2::zero());
    }
    co_await tasks::NextFrame();
    SetRecyclingBounds();
    CreateCellPool();
    const auto poolSize = static_cast<int32_t>(_cellPool.size());
    currentItemCount = poolSize;
    leftMostCellIndex = 0;
    rightMostCellIndex = poolSize - 1;
    if (ui::RectTransform* content = Content.get()) {
        const int32_t columns = (poolSize + _rows - 1) / _rows;
        content->SetSizeDelta({_cellWidth * static_cast<float>(columns), content->sizeDelta().y});
        SetLeftAnchor(*content);
    }
    if (onInitialized) {
        onInitialized();
    }
}

void HorizontalRecyclingSystem::SetRecyclingBounds()
{
    ui::RectTransform* viewport = Viewport.get();
    if (viewport == nullptr) {
        return;
    }
    const std::array<engine::Vector3, 4> corners = UIUtils::GetCorners(viewport);
    const float threshold = RecyclingThreshold * (corners[2].x - corners[1].x);
    _recyclableViewBounds.SetMinMax({corners[0].x - threshold, corners[0].y, 0.0f},
                                    {corners[2].x + threshold, corners[1].y, 0.0f});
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
    _cellWidth = prototypeSize.y != 0.0f ? prototypeSize.x / prototypeSize.y * _cellHeight : prototypeSize.x;

    const float requiredCoverage = MinPoolCoverage * viewport->rect().width();
    const int32_t itemCount = ItemCount();
    const int32_t minPoolSize = std::min(MinPoolSize, itemCount);
    float currentCoverage = 0.0f;
    float posX = 0.0f;
    auto poolSize = static_cast<int32_t>(_cellPool.size());
    while (poolSize < itemCount && (poolSize < minPoolSize || currentCoverage < requiredCoverage)) {
        ui::RectTransform* cell = MakeCell(_cellWidth, _cellHeight);
        if (cell == nullptr) {
            break;
        }
        if (IsGrid) {
            cell->SetAnchoredPosition({posX, -_cellHeight * static_cast<float>(_RightMostCellRow)});
            if (++_RightMostCellRow >= _rows) {
                _RightMostCellRow = 0;
                posX += _cellWidth;
                currentCoverage += cell->rect().width();
            }
        } else {
            cell->SetAnchoredPosition({posX, 0.0f});
            posX = cell->anchoredPosition().x + cell->rect().width();
            currentCoverage += cell->rect().width();
        }
        _cachedCells.emplace_back(cell);
        SetCell(cell, poolSize);
        poolSize = static_cast<int32_t>(_cellPool.size());
        // A cell of no width covers nothing: the count alone stops the loop then.
        if (_cellWidth <= 0.0f && poolSize >= minPoolSize) {
            break;
        }
    }
    if (IsGrid) {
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

void HorizontalRecyclingSystem::ShiftBack(float dx)
{
    for (const engine::Ref<ui::RectTransform>& cell : _cellPool) {
        cell->SetAnchoredPosition(cell->anchoredPosition() - Vector2(dx, 0.0f));
    }
    if (ui::RectTransform* content = Content.get()) {
        content->SetAnchoredPosition(content->anchoredPosition() + Vector2(dx, 0.0f));
    }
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
        rightMostCellIndex = leftMostCellIndex;
        leftMostCellIndex = (leftMostCellIndex + 1) % poolSize;
        ++currentItemCount;
    }
    if (IsGrid) {
        if (ui::RectTransform* content = Content.get()) {
            content->SetSizeDelta(content->sizeDelta() +
                                  Vector2(static_cast<float>(additionalColoums) * _cellWidth, 0.0f));
        }
        if (additionalColoums > 0) {
            n -= additionalColoums;
        }
    }
    const float shift = static_cast<float>(n) * _cellPool[leftMostCellIndex]->sizeDelta().x;
    ShiftBack(shift);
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
        --currentItemCount;
        SetCell(_cachedCells[rightMostCellIndex].get(), currentItemCount - poolSize);
        leftMostCellIndex = rightMostCellIndex;
        rightMostCellIndex = (rightMostCellIndex - 1 + poolSize) % poolSize;
    }
    if (IsGrid) {
        if (ui::RectTransform* content = Content.get()) {
            content->SetSizeDelta(content->sizeDelta() +
                                  Vector2(static_cast<float>(additionalColoums) * _cellWidth, 0.0f));
        }
        if (additionalColoums > 0) {
            n -= additionalColoums;
        }
    }
    const float shift = static_cast<float>(n) * _cellPool[leftMostCellIndex]->sizeDelta().x;
    ShiftBack(-shift);
    _recycling = false;
    return {-shift, 0.0f};
}

} // namespace QX::Vantel::UI
