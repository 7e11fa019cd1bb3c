#pragma once
// The recycling system of a vertical list: cells hang from the content's top, one per row in list form or
// _coloumns per row, left to right, in grid form. Scrolling down the list (the content moving up) carries
// the top cells to the bottom; scrolling back carries the bottom cells to the top.

#include "vantel/ui/RecyclingSystem.h"

#include <array>
#include <cstdint>

namespace QX::Vantel::UI {

class VerticalRecyclingSystem final : public RecyclingSystem
{
public:
    // coloumns: cells per row in grid form.
    VerticalRecyclingSystem(ui::RectTransform* prototypeCell, ui::RectTransform* viewport, ui::RectTransform* content,
                            InterfaceRef<IRecyclableScrollRectDataSource> dataSource, bool isGrid, int32_t coloumns);

    engine::Vector2 OnValueChangedListener(engine::Vector2 direction) override;

protected:
    void AnchorContent(ui::RectTransform& content) override { SetTopAnchor(content); }
    void SetRecyclingBounds() override;
    void CreateCellPool() override;
    void OnPoolBuilt(int32_t poolSize) override;

private:
    engine::Vector2 RecycleTopToBottom();
    engine::Vector2 RecycleBottomToTop();

    int32_t _coloumns = 1;
    float _cellWidth = 0.0f;
    float _cellHeight = 0.0f;
    int32_t topMostCellIndex = 0;
    int32_t bottomMostCellIndex = 0;
    int32_t _topMostCellColoumn = 0;
    int32_t _bottomMostCellColoumn = 0;
};

} // namespace QX::Vantel::UI
