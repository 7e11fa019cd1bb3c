#pragma once
// A group that puts its children in a grid of equal cells, cellSize each and `spacing` apart, filling
// rows first (startAxis Horizontal) or columns first from the startCorner. The column count is fixed,
// the row count is fixed, or (Flexible) as many columns fit the group's width. The block of cells is
// aligned in the group by childAlignment; every child takes the cell's size.

#include "platform/engine/math/Vector2.h"
#include "platform/ui/LayoutGroup.h"

#include <cstdint>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

class GridLayoutGroup : public LayoutGroup
{
public:
    enum class Corner
    {
        UpperLeft = 0,
        UpperRight = 1,
        LowerLeft = 2,
        LowerRight = 3
    };
    enum class Axis
    {
        Horizontal = 0,
        Vertical = 1
    };
    enum class Constraint
    {
        Flexible = 0,
        FixedColumnCount = 1,
        FixedRowCount = 2
    };

    GridLayoutGroup() = default;

    Corner startCorner() const noexcept { return m_startCorner; }
    void SetStartCorner(Corner value) { SetProperty(m_startCorner, value); }
    Axis startAxis() const noexcept { return m_startAxis; }
    void SetStartAxis(Axis value) { SetProperty(m_startAxis, value); }
    engine::Vector2 cellSize() const noexcept { return m_cellSize; }
    void SetCellSize(engine::Vector2 value) { SetProperty(m_cellSize, value); }
    engine::Vector2 spacing() const noexcept { return m_spacing; }
    void SetSpacing(engine::Vector2 value) { SetProperty(m_spacing, value); }
    Constraint constraint() const noexcept { return m_constraint; }
    void SetConstraint(Constraint value) { SetProperty(m_constraint, value); }
    // Columns or rows for a fixed constraint; at least 1.
    int32_t constraintCount() const noexcept { return m_constraintCount; }
    void SetConstraintCount(int32_t value) { SetProperty(m_constraintCount, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

private:
    void SetCellsAlongAxis(int axis);

    Corner m_startCorner = Corner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    engine::Vector2 m_cellSize{100.0f, 100.0f};
    engine::Vector2 m_spacing;
    Constraint m_constraint = Constraint::Flexible;
    int32_t m_constraintCount = 2;
};

} // namespace ui
