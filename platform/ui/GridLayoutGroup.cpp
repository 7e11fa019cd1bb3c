/*
 * Measures a grid of equal cells and places the children in it. The two Calculate methods report
 * the room the grid wants, and the two Set methods drive the children. Widths have to be settled
 * before heights, because a flexible grid reads its own width to learn how many rows it needs. The
 * horizontal Set pass only writes anchors and sizes; the vertical one places the cells on both
 * axes, when both dimensions are known.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/engine/math/Mathf.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

namespace {

// Whole cells of `cell` plus `spacing` that fit `room`, at least 1 (a non-positive step fits without end).
int CellsThatFit(float room, float cell, float spacing)
{
    if (cell + spacing <= 0.0f) {
        return std::numeric_limits<int>::max();
    }
    // A run of cells has one spacing fewer than cells, so one spacing is added to the room first.
    // Room 320, cell 100 and spacing 10 give 330.001 / 110, so 3 cells. The 0.001 keeps an exact
    // fit from losing a cell to rounding.
    return std::max(1, static_cast<int>(std::floor((room + spacing + 0.001f) / (cell + spacing))));
}

int CeilDiv(int count, int per)
{
    // Rounds up without adding to count first, so the huge value CellsThatFit can return doesn't
    // overflow. 7 by 3 gives 2 + 1 = 3, and a count of 0 gives 0. per must not be 0.
    return count / per + (count % per > 0 ? 1 : 0);
}

} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(m_rectChildren.size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        // Not capped by the number of children: five fixed columns ask for the width of five even
        // when there are two children.
        minColumns = preferredColumns = m_constraintCount;
    } else if (m_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, m_constraintCount);
    } else {
        // A flexible grid can go down to one column but prefers a nearly square block: 7 children
        // give ceil(2.65) = 3 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = static_cast<float>(padding().horizontal());
    const float step = m_cellSize.x + m_spacing.x;
    // Each step includes a spacing, so the one after the last column is taken off: 3 columns of
    // 100 spaced 10 ask for 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(pad + step * static_cast<float>(minColumns) - m_spacing.x,
                          pad + step * static_cast<float>(preferredColumns) - m_spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int n = static_cast<int>(m_rectChildren.size());
    int minRows = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, m_constraintCount);
    } else if (m_constraint == Constraint::FixedRowCount) {
        minRows = m_constraintCount;
    } else {
        const RectTransform* own = rectTransform();
        const float width = own ? own->rect().width() : 0.0f;
        // With a width of 320, no padding, cells of 100 and spacing 10, 3 columns fit, and 7
        // children then need 3 rows.
        const int columns = CellsThatFit(width - static_cast<float>(padding().horizontal()), m_cellSize.x, m_spacing.x);
        minRows = CeilDiv(n, columns);
    }
    const float space = static_cast<float>(padding().vertical()) +
                        (m_cellSize.y + m_spacing.y) * static_cast<float>(minRows) - m_spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal()
{
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical()
{
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis)
{
    const int n = static_cast<int>(m_rectChildren.size());
    if (axis == 0) {
        // Sizes first, from the top left corner; the vertical pass places every cell.
        for (RectTransform* child : m_rectChildren) {
            m_tracker.Add(this, child,
                          DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                              DrivenTransformProperties::SizeDelta);
            // Equal minimum and maximum anchors pin the child to a point, so its size delta is its
            // whole size.
            child->SetAnchorMin({0.0f, 1.0f});
            child->SetAnchorMax({0.0f, 1.0f});
            child->SetSizeDelta(m_cellSize);
        }
        return;
    }
    const RectTransform* own = rectTransform();
    // An empty group has to leave here, since the clamps below need an upper bound of at least 1.
    if (own == nullptr || n == 0) {
        return;
    }
    const engine::Vector2 size = own->rect().size();
    int columns = 1;
    int rows = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        columns = m_constraintCount;
        rows = n > columns ? CeilDiv(n, columns) : 1;
    } else if (m_constraint == Constraint::FixedRowCount) {
        rows = m_constraintCount;
        columns = n > rows ? CeilDiv(n, rows) : 1;
    } else {
        columns = CellsThatFit(size.x - static_cast<float>(padding().horizontal()), m_cellSize.x, m_spacing.x);
        rows = CellsThatFit(size.y - static_cast<float>(padding().vertical()), m_cellSize.y, m_spacing.y);
    }
    // The corner's value holds both directions: UpperRight (1) gives x 1 and y 0, LowerLeft (2)
    // gives x 0 and y 1.
    const int cornerX = static_cast<int>(m_startCorner) % 2;
    const int cornerY = static_cast<int>(m_startCorner) / 2;
    int perMainAxis = 0;
    int usedColumns = 0;
    int usedRows = 0;
    // The used counts measure the block that gets aligned, not the grid's full capacity. Two
    // children in a row that fits four columns use 2 columns and 1 row, so the block is two cells
    // wide. The clamp also brings the unlimited count from CellsThatFit down to n.
    if (m_startAxis == Axis::Horizontal) {
        perMainAxis = columns;
        usedColumns = std::clamp(columns, 1, n);
        usedRows = std::clamp(rows, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = rows;
        usedRows = std::clamp(rows, 1, n);
        usedColumns = std::clamp(columns, 1, CeilDiv(n, perMainAxis));
    }
    const engine::Vector2 required(
        static_cast<float>(usedColumns) * m_cellSize.x + static_cast<float>(usedColumns - 1) * m_spacing.x,
        static_cast<float>(usedRows) * m_cellSize.y + static_cast<float>(usedRows - 1) * m_spacing.y);
    const engine::Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        // With 3 columns filled by rows, child 3 gets x = 3 % 3 = 0 and y = 3 / 3 = 1. A
        // right-hand start corner then mirrors x to 3 - 1 - 0 = 2.
        int x = m_startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = m_startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) {
            x = usedColumns - 1 - x;
        }
        if (cornerY == 1) {
            y = usedRows - 1 - y;
        }
        RectTransform* child = m_rectChildren[static_cast<std::size_t>(i)];
        SetChildAlongAxisWithSize(child, 0, start.x + (m_cellSize.x + m_spacing.x) * static_cast<float>(x),
                                  m_cellSize.x);
        SetChildAlongAxisWithSize(child, 1, start.y + (m_cellSize.y + m_spacing.y) * static_cast<float>(y),
                                  m_cellSize.y);
    }
}

} // namespace ui
