/*
 * Sizes and places children in a grid of equal cells. The two input methods turn the child count
 * and the constraint into the size the grid asks for; SetCellsAlongAxis then sets cell sizes on
 * the horizontal pass and places on the vertical one. The flexible row count is worked out from
 * the rect's current width, so the horizontal layout has to be applied before the vertical input
 * is calculated.
 */
#include "engine/scene/GridLayoutGroup.h"

#include "engine/scene/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

int CeilToInt(float v)
{
    return static_cast<int>(std::ceil(v));
}

int FloorToInt(float v)
{
    return static_cast<int>(std::floor(v));
}

} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const auto count = static_cast<float>(RectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Taking off 0.001 keeps a rounding error in the quotient from adding a column: 6 children
        // in 3 rows give 1.999, so 2 columns; 7 give 2.332, so 3.
        minColumns = preferredColumns = CeilToInt(count / static_cast<float>(constraintCount_) - 0.001f);
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children give a root of about 3.16, so 4 columns.
        preferredColumns = CeilToInt(std::sqrt(count));
    }
    const float padding = Padding().Horizontal();
    // Each column counts one spacing, and the one after the last is taken off: 3 columns of 100
    // with spacing 10 need 330 - 10 = 320, plus padding.
    SetLayoutInputForAxis(padding + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                          padding + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const auto count = static_cast<float>(RectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilToInt(count / static_cast<float>(constraintCount_) - 0.001f);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const float width = Transform().GetRect().width;
        // Adding one spacing to the width makes up for the last cell, which has none after it: 320
        // wide with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps an
        // exact fit from rounding down to 2.
        const int cellCountX =
            std::max(1, FloorToInt((width - Padding().Horizontal() + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x)));
        minRows = CeilToInt(count / static_cast<float>(cellCountX));
    }
    const float minSpace = Padding().Vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis)
{
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes only here; positions of both axes come with the vertical pass.
        for (RectTransform* rect : children) {
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({0, 1});
            rect->SetSizeDelta(cellSize_);
        }
        return;
    }
    // Both axes are placed here because a child's column can depend on the number of rows, and in
    // the flexible case that follows from the height.
    const Rect own = Transform().GetRect();
    int cellCountX = 1;
    int cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        if (count > cellCountX) {
            // Rounds up in whole numbers: 7 children in 3 columns take 2 full rows and 1 partial
            // one.
            cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
        }
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) {
            cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
        }
    } else {
        // Cells that take up no room would divide by zero or less; INT_MAX stands for "all fit",
        // and the clamps below bring it down to the child count.
        cellCountX = cellSize_.x + spacing_.x <= 0
            ? INT_MAX
            : std::max(1, FloorToInt((own.width - Padding().Horizontal() + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x)));
        cellCountY = cellSize_.y + spacing_.y <= 0
            ? INT_MAX
            : std::max(1, FloorToInt((own.height - Padding().Vertical() + spacing_.y + 0.001f) / (cellSize_.y + spacing_.y)));
    }
    // Reads the corner's enum value as two bits: the remainder is 1 for the right side, the
    // quotient 1 for the lower side.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis = 0;
    int actualCellCountX = 0;
    int actualCellCountY = 0;
    const int atLeastOne = std::max(1, count);
    // cellsPerMainAxis decides where a line wraps; the actual counts give the block that is
    // aligned. With room for 5 by 4 cells and 3 children, lines wrap at 5 but the block is 3 by 1.
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualCellCountX = std::clamp(cellCountX, 1, atLeastOne);
        // A fixed row count reserves its rows even if fewer get filled: 5 children in 4 rows make
        // 2 columns and fill 3 rows, yet the block is 4 high.
        actualCellCountY = constraint_ == Constraint::FixedRowCount
            ? std::min(cellCountY, count)
            : std::clamp(cellCountY, 1, std::max(1, CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = std::clamp(cellCountY, 1, atLeastOne);
        actualCellCountX = constraint_ == Constraint::FixedColumnCount
            ? std::min(cellCountX, count)
            : std::clamp(cellCountX, 1, std::max(1, CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis))));
    }
    const Vector2 requiredSpace{
        static_cast<float>(actualCellCountX) * cellSize_.x + static_cast<float>(actualCellCountX - 1) * spacing_.x,
        static_cast<float>(actualCellCountY) * cellSize_.y + static_cast<float>(actualCellCountY - 1) * spacing_.y};
    const Vector2 startOffset{GetStartOffset(0, requiredSpace.x), GetStartOffset(1, requiredSpace.y)};
    for (int i = 0; i < count; ++i) {
        int positionX = 0;
        int positionY = 0;
        if (startAxis_ == Axis::Horizontal) {
            // Child 7 with 3 cells per line lands in column 1 of row 2, counting from 0.
            positionX = i % cellsPerMainAxis;
            positionY = i / cellsPerMainAxis;
        } else {
            positionX = i / cellsPerMainAxis;
            positionY = i % cellsPerMainAxis;
        }
        if (cornerX == 1) {
            // Mirrors within the whole block, not within the line, so a last line with one child
            // of three starts at the right edge, in column 2.
            positionX = actualCellCountX - 1 - positionX;
        }
        if (cornerY == 1) {
            positionY = actualCellCountY - 1 - positionY;
        }
        RectTransform& rect = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(rect, 0, startOffset.x + (cellSize_.x + spacing_.x) * static_cast<float>(positionX), cellSize_.x, 1);
        SetChildAlongAxis(rect, 1, startOffset.y + (cellSize_.y + spacing_.y) * static_cast<float>(positionY), cellSize_.y, 1);
    }
}

} // namespace engine
