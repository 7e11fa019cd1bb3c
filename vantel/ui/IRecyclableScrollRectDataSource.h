#pragma once

#include <cstdint>

namespace ui {
class RectTransform;
}

namespace QX::Vantel::UI {

// The data source of the recycling list: how many items there are, and filling a cell with one of them.
// Script classes may implement it (through its cross-binding adaptor).
class IRecyclableScrollRectDataSource
{
public:
    virtual ~IRecyclableScrollRectDataSource() = default;

    virtual int32_t GetItemCount() = 0;
    // Fills cell with the item at index (0 .. GetItemCount() - 1).
    virtual void SetCell(ui::RectTransform* cell, int32_t index) = 0;
};

} // namespace QX::Vantel::UI
