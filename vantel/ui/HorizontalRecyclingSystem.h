#pragma once
// The recycling system of a horizontal list: cells hang from the content's left edge, one per column in
// list form or _rows per column, top to bottom, in grid form. Scrolling on through the list (the content
// moving left) carries the left cells to the right; scrolling back carries the right cells to the left.

#include "vantel/ui/RecyclingSystem.h"

#include <cstdint>

namespace QX::Vantel::UI {

class HorizontalRecyclingSystem final : public RecyclingSystem
{
public:
    // rows: cells per column in grid form.
    HorizontalRecyclingSystem(ui::RectTransform* prototypeCell, ui::RectTransform* viewport, ui::RectTransform* content,
                              InterfaceRef<IRecyclableScrollRectDataSource> dataSource, bool isGrid, int32_t rows);

    engine::Vector2 OnValueChangedListener(engine::Vector2 direction) override;

protected:
    void AnchorContent(ui::RectTransform& content) override { SetLeftAnchor(content); }
    void SetRecyclingBounds() override;
    void CreateCellPool() override;
    void OnPoolBuilt(int32_t poolSize) override;

private:
    engine::Vector2 RecycleLeftToRight();
    engine::Vector2 RecycleRightToLeft();

    int32_t _rows = 1;
    float _cellWidth = 0.0f;
    float _cellHeight = 0.0f;
    int32_t leftMostCellIndex = 0;
    int32_t rightMostCellIndex = 0;
    int32_t _leftMostCellRow = 0;
    int32_t _RightMostCellRow = 0;
};

} // namespace QX::Vantel::UI
