/*
 * Keeps the grid's settings and routes both layout passes to one method, which sizes the cells for
 * axis 0 and places them on both axes for axis 1, so the horizontal pass has to come first.
 */
#pragma once

#include "engine/scene/LayoutGroup.h"
#include "engine/scene/Vector2.h"

namespace engine {

// Children in equal cells, filled along the start axis from the start corner; the number of
// columns (or rows) is fixed by the constraint or follows from the rect's size.
class GridLayoutGroup : public LayoutGroup {
public:
    // The order of the values is part of the layout: odd ones start at the right, the last two at
    // the bottom. Reordering them would mirror existing grids.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    std::unique_ptr<Component> Clone() const override { return std::make_unique<GridLayoutGroup>(*this); }

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 v) { SetProperty(cellSize_, v); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 v) { SetProperty(spacing_, v); }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner v) { SetProperty(startCorner_, v); }
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis v) { SetProperty(startAxis_, v); }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint v) { SetProperty(constraint_, v); }
    int ConstraintCount() const { return constraintCount_; }
    // Never below 1, because the layout divides the child count by it.
    void SetConstraintCount(int v) { SetProperty(constraintCount_, v < 1 ? 1 : v); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    // Read only under one of the fixed constraints; a flexible grid ignores it.
    int constraintCount_ = 2;
};

} // namespace engine
