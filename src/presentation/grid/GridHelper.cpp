/*
 * Works out where controls sit and how large they are on a grid of square cells, and writes the
 * results to control models and their views. Cell positions count from 1 with y going down, while
 * view positions are measured from a centre with y going up, so the geometry methods convert
 * between the two. A cell size comes from the outer screen size less padding and is stored on the
 * control; the placement, resize and scroll methods then read it back, so it must be set before
 * they give useful answers. A position of {-1, -1} means no place was found. Several const methods
 * still change the control they are given, either by resizing its inner grid or by storing a cell
 * size.
 */
#include "presentation/grid/GridHelper.h"

#include "engine/scene/RectTransform.h"
#include "foundation/android/AndroidMetrics.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "presentation/views/ComponentExtend.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/ControlView.h"
#include "presentation/facades/EntityFacade.h"
#include "presentation/grid/GridDecimal.h"
#include "presentation/views/IFacadeView.h"
#include "presentation/grid/ScreenHelper.h"

#include "foundation/app/AppModeType.h"
#include "foundation/app/OrientationTools.h"
#include "foundation/states/StateManager.h"
#include "foundation/text/InputUtils.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::ControlType;
using Core::Models::GSize;
using Core::Models::Orientation;
using Core::Models::PropertyType;
using MerrowinLab::Utils::Decimal;

namespace {

// Null gives false here, so a caller that goes on to use the control after this test still needs
// its own null check.
bool IsMainPanel(const GridHelper::ControlPtr& control)
{
    return control && control->GetControlType() == ControlType::MainPanel;
}

GridDecimal D(float value)
{
    return GridDecimal::FromFloat(value);
}

float Floor(const GridDecimal& value)
{
    return std::floor(value.ToFloat());
}

GridHelper::Controls Collect(Core::Models::ControlSequence sequence)
{
    GridHelper::Controls out;
    for (const auto& control : sequence) {
        out.push_back(control);
    }
    return out;
}

// Builds the box from a centre and half sizes. Position 1 with width 2 gives centre 2 and half
// width 1, a span from 1 to 3, so a control covers the cells from its position up to, but not
// including, position plus size.
MerrowinLab::Utils::Bounds CandidateBounds(GSize size, engine::Vector2 pos)
{
    return {{pos.x + size.width / 2, pos.y + size.height / 2, 0}, {size.width / 2, size.height / 2, 0}};
}

// Integer division rounded up: 7 items at 3 per line need (7 + 2) / 3 = 3 lines. It expects n of
// zero or more and k of at least 1, which is why callers raise their divisors to 1 first.
int CeilDiv(int n, int k)
{
    return (n + k - 1) / k;
}

} // namespace

// The main panel, a null control and a control without the property or its size attribute all
// count as having no padding. The value is unscaled; GetGridPaddingOffset turns it into screen
// units.
int GridHelper::GetControlPaddingValue(const ControlPtr& control)
{
    if (!control || IsMainPanel(control)) {
        return 0;
    }
    const auto property = control->GetProperty(PropertyType::Padding);
    const auto attribute = property ? property->GetAttribute(AttributeType::Size) : nullptr;
    return attribute ? attribute->ParseInt() : 0;
}

// Multiplies by the display density, so a size of 8 at density 3 becomes 24.
float GridHelper::GetScaledSizeValue(float size)
{
    return size * Core::AndroidMetrics::Density();
}

// Padding of one side, equal on both axes. Code that needs the space left inside a grid has to
// take it off twice.
engine::Vector2 GridHelper::GetGridPaddingOffset(const ControlPtr& grid)
{
    if (!grid || IsMainPanel(grid)) {
        return {};
    }
    const float padding = GetScaledSizeValue(static_cast<float>(GetControlPaddingValue(grid)));
    return {padding, padding};
}

Decimal GridHelper::GetGridInnerCellSize(const ControlPtr& grid, const ControlPtr& /*parent*/, bool /*forceRewrite*/) const
{
    const GSize outer = grid->GetGridOuterScreenSize();
    const engine::Vector2 padding = GetGridPaddingOffset(grid);
    const GSize inner = grid->InnerSize().Value();
    // An inner size with no columns or rows yields a default Decimal before any division.
    // CalculateCellSize tests for zero only on its non-scrolling path, so this check is what
    // covers scrollable grids.
    if (inner.width == 0 || inner.height == 0) {
        return Decimal();
    }
    return CalculateCellSize(grid, {outer.width - 2 * padding.x, outer.height - 2 * padding.y});
}

// Cells are square, so one axis has to decide. A scrollable grid fits its fixed axis: width over
// columns when it scrolls vertically, height over rows when it scrolls horizontally. Other grids
// take the smaller quotient so that both axes fit: 600 by 1000 with 6 by 8 cells gives min(100,
// 125) = 100. A caller passing a scrollable grid must make sure the count on the fixed axis is not
// zero.
Decimal GridHelper::CalculateCellSize(const ControlPtr& grid, GSize gridOuterSize) const
{
    const GSize inner = grid->InnerSize().Value();
    const GridDecimal w = D(gridOuterSize.width);
    const GridDecimal h = D(gridOuterSize.height);
    const GridDecimal columns = D(inner.width);
    const GridDecimal rows = D(inner.height);
    if (grid->IsScrollable().Value()) {
        if (grid->ScrollOrientation() == Orientation::Vertical) {
            return ValidateScrollCellSizeGenerated(grid, w / columns);
        }
        if (grid->ScrollOrientation() == Orientation::Horizontal) {
            return ValidateScrollCellSizeGenerated(grid, h / rows);
        }
    }
    GridDecimal size;
    if (!columns.IsZero() && !rows.IsZero()) {
        size = std::min(w / columns, h / rows);
    }
    // A zero or negative outcome, including the zero left when a count is missing, becomes 1, so a
    // non-scrolling grid gets a positive cell size from here.
    if (size <= GridDecimal()) {
        size = GridDecimal::FromInt(1);
    }
    return size.ToDecimal2();
}

// Shrinks the cells of a scrolling grid when the visible area would end in more than half an empty
// cell. Vertical example with outer 400 by 580, 4 columns and cells of 100: 4 / (400 / 580)
// truncates to 5 rows, the rest is 580 - 500 = 80, and 80 / 100 is above one half. Half the rest
// is spread over the larger count, 100 - 40 / 5 = 92. A rest of up to half a cell leaves the size
// alone.
Decimal GridHelper::ValidateScrollCellSizeGenerated(const ControlPtr& control, const GridDecimal& generated)
{
    const GSize outer = control->GetGridOuterScreenSize();
    const GSize inner = control->InnerSize().Value();
    const GridDecimal ow = D(outer.width);
    const GridDecimal oh = D(outer.height);
    // A zero outer height has no aspect; such a grid keeps its generated cells.
    if (oh.IsZero() || ow.IsZero() || generated.IsZero()) {
        return generated.ToDecimal2();
    }
    const GridDecimal aspect = ow / oh;
    const GridDecimal half = GridDecimal::FromInt(1) / GridDecimal::FromInt(2);
    const GridDecimal two = GridDecimal::FromInt(2);
    if (control->ScrollOrientation() == Orientation::Vertical) {
        const GridDecimal columns = D(inner.width);
        const GridDecimal rows = GridDecimal::FromInt((columns / aspect).TruncateToInteger());
        const GridDecimal rest = oh - rows * generated;
        if (rest / generated > half) {
            return (generated - (rest / two) / std::max(columns, rows)).ToDecimal2();
        }
    } else if (control->ScrollOrientation() == Orientation::Horizontal) {
        // The same correction with the axes swapped: the row count is fixed, and the columns that
        // fit are derived from it through the aspect.
        const GridDecimal rows = D(inner.height);
        const GridDecimal columns = GridDecimal::FromInt((rows * aspect).TruncateToInteger());
        const GridDecimal rest = ow - columns * generated;
        if (rest / generated > half) {
            return (generated - (rest / two) / std::max(columns, rows)).ToDecimal2();
        }
    }
    return generated.ToDecimal2();
}

// Derives the cell size anew, stores it on the control and returns the value read back from the
// control, not the computed Decimal.
float GridHelper::SetGridInnerCellSize(const ControlPtr& grid, bool forceRewrite) const
{
    grid->SetGridCellSize(GetGridInnerCellSize(grid, nullptr, forceRewrite));
    return grid->CellSize().Value();
}

// Uses the given cell size when there is one, otherwise derives it from the outer size. The size
// is stored before SetGridCells, so that call runs with the new value in place.
void GridHelper::RefreshGridCells(const ControlPtr& grid, const ControlPtr& parent, std::optional<float> cellSize) const
{
    if (cellSize) {
        grid->SetGridCellSize(GridDecimal::FromFloat(*cellSize).ToDecimal2());
    } else {
        grid->SetGridCellSize(GetGridInnerCellSize(grid, parent));
    }
    grid->SetGridCells();
}

// Hands the current cell size back in, so the cells are set again without deriving a new size from
// the outer size. After a change of the inner size this keeps the cells as large as they were.
void GridHelper::RefreshGridCellSize(const ControlPtr& grid) const
{
    RefreshGridCells(grid, nullptr, grid->CellSize().Value());
}

void GridHelper::RefreshGridCellSizeRecursive(const ControlPtr& target) const
{
    RefreshGridCellSize(target);
    for (const auto& child : target->GetVisibleChildren()) {
        RefreshGridCellSize(child);
    }
}

// Distance from the parent's top left corner, with y going down. Positions start at 1, so position
// 3 with cells of 50 lies 100 from the edge.
engine::Vector2 GridHelper::GetGridOffsetByPositionInsideParent(const ControlPtr& control, const ControlPtr& parent)
{
    if (!parent) {
        return {};
    }
    const float cell = parent->CellSize().Value();
    const engine::Vector2 position = control->Position().Value();
    return {(position.x - 1) * cell, (position.y - 1) * cell};
}

// Half the size of the area that positions are measured in, used to move the origin from a corner
// to the centre. The main panel uses its own outer size, other controls the inner size of their
// parent, and a control without a parent gets zero. The control must not be null.
GSize GridHelper::GetGuiScreenOffset(const ControlPtr& control)
{
    if (IsMainPanel(control)) {
        return control->GetGridOuterScreenSize() / 2;
    }
    if (const auto parent = control->ParentControl()) {
        return parent->GetGridInnerScreenSize() / 2;
    }
    return {};
}

// Turns a cell position into the offset of the control's centre from its parent's centre, with y
// going up. In a parent with an inner size of 600 by 400, a 200 by 100 control at offset (100, 50)
// lands at x = 100 + 100 - 300 = -100 and y = 200 - (50 + 50) = 100. A null grid, the main panel
// or a missing parent gives zero.
engine::Vector2 GridHelper::GetControlPositionRelativeParent(const ControlPtr& grid)
{
    if (!grid || IsMainPanel(grid)) {
        return {};
    }
    const auto parent = grid->ParentControl();
    if (!parent) {
        return {};
    }
    const engine::Vector2 offset = GetGridOffsetByPositionInsideParent(grid, parent);
    const GSize outer = grid->GetGridOuterScreenSize();
    const engine::Vector2 padding = GetGridPaddingOffset(parent);
    // A padded toggle bar is measured from its outer edges with the padding added by hand, instead
    // of from its inner size. The tiny threshold treats rounding noise in the padding as no
    // padding.
    if (parent->GetControlType() == ControlType::ToggleBar && padding.SqrMagnitude() >= 1e-10F) {
        const GSize parentOuter = parent->GetGridOuterScreenSize();
        return {offset.x + padding.x - parentOuter.width / 2 + outer.width / 2,
                offset.y + parentOuter.height / 2 - outer.height / 2 - padding.y};
    }
    const GSize half = GetGuiScreenOffset(grid);
    return {offset.x + outer.width / 2 - half.width, half.height - (offset.y + outer.height / 2)};
}

// Centre of one cell, with the grid's own centre passed as the offset. Half a cell is added
// because the cell position names a corner: with no padding, an inner size of 600 by 400 and cells
// of 100, cell (1, 1) has its centre at (-250, 150) from the grid centre.
engine::Vector2 GridHelper::GetGridCellPosition(const ControlPtr& grid, engine::Vector2 cellPos, engine::Vector2 offset)
{
    const GSize inner = grid->GetGridInnerScreenSize();
    const engine::Vector2 padding = GetGridPaddingOffset(grid);
    const float cell = grid->CellSize().Value();
    return {offset.x - inner.width / 2 + padding.x + (cellPos.x - 1) * cell + cell / 2,
            offset.y + inner.height / 2 - padding.y - (cellPos.y - 1) * cell - cell / 2};
}

// Starts from the centre of the control's rect in editor scale and moves half the outer size
// towards the chosen corner; upper corners add to y. A zero vector is also the answer when there
// is no screen helper, facade or rect, so callers can't tell that case from a real zero position.
engine::Vector2 GridHelper::GetGridCenterPositionRelativeToViewport(const ControlPtr& grid, GridPositionAnchor anchor) const
{
    if (!grid || IsMainPanel(grid) || !screen_ || !grid->Facade()) {
        return {};
    }
    const auto facade = ControlFacade::Of(*grid);
    engine::RectTransform* rect = facade ? facade->GetRectTransform() : nullptr;
    if (!rect) {
        return {};
    }
    const engine::Vector2 c = screen_->GetRectCenterEditorScale(*rect);
    const GSize size = grid->GetGridOuterScreenSize();
    const float w = size.width / 2;
    const float h = size.height / 2;
    switch (anchor) {
    case GridPositionAnchor::Center:
        return c;
    case GridPositionAnchor::UpperLeft:
        return {c.x - w, c.y + h};
    case GridPositionAnchor::UpperRight:
        return {c.x + w, c.y + h};
    case GridPositionAnchor::LowerLeft:
        return {c.x - w, c.y - h};
    case GridPositionAnchor::LowerRight:
        return {c.x + w, c.y - h};
    default:
        return {};
    }
}

// Sizes the view, then places the background, and returns true only when both were done. False
// means the background is null or disposed, or the facade has no view, and in those cases neither
// size nor position has been touched.
bool GridHelper::PlaceGridBackground(engine::RectTransform* background, const ControlPtr& grid, EntityFacade* facade) const
{
    if (!background || ComponentExtend::IsDisposed(&background->Owner())) {
        return false;
    }
    GSize size;
    // The order of these cases matters, since the first match wins. A control with a parent is
    // measured in the parent's cells, even if it is a preset. Without a parent, a preset uses its
    // fixed size, a scrollable grid only its visible part, and the rest their full inner size in
    // their own cells.
    if (const auto parent = grid->ParentControl()) {
        const float cell = parent->CellSize().Value();
        size = GSize(cell, cell) * grid->OuterSize().Value();
    } else if (grid->IsPreset()) {
        size = grid->PresetOuterSize;
    } else if (IsGridScrollable(grid)) {
        size = GSize(GetMainPanelSizeIgnoringScrollContent(grid, grid->InnerSize().Value()));
    } else {
        const float cell = grid->CellSize().Value();
        size = GSize(cell, cell) * grid->InnerSize().Value();
    }
    IFacadeView* view = facade ? facade->View() : nullptr;
    if (!view) {
        return false;
    }
    view->SetSizeDelta(size.ToVector2());
    engine::Vector2 position = GetControlPositionRelativeParent(grid);
    // A slave radio button is placed where its master is, so the two share one position. The
    // halving of y applies to preset radio buttons of either role.
    if (grid->IsPreset() && grid->GetControlType() == ControlType::Radiobutton) {
        if (grid->ControlRole() == Control::Dynamic::ControlRole::Slave && grid->MasterControl()) {
            position = GetControlPositionRelativeParent(grid->MasterControl());
        }
        position.y /= 2;
    }
    background->SetLocalPosition({position.x, position.y, 0});
    return true;
}

// The callback runs only after a successful placement. It runs inside the try block, so a
// std::exception thrown by the callback is swallowed here as well.
void GridHelper::SetGridBackgroundProps(engine::RectTransform* background, const ControlPtr& grid, EntityFacade* facade,
                                        const Callback& onSizeChanged, Core::Models::GridPropType /*prop*/) const
{
    try {
        if (PlaceGridBackground(background, grid, facade) && onSizeChanged) {
            onSizeChanged();
        }
    } catch (const std::exception&) {
        // Sizing a view is best effort: the view keeps its last size and place.
    }
}

// A view that is not a ControlView becomes null in the cast. The background is then still placed,
// but the scroll part and the callback are skipped.
void GridHelper::SetScrollGridBackgroundProps(const ControlPtr& grid, engine::RectTransform* controlRect, EntityFacade* facade,
                                              const Callback& onComplete, Core::Models::GridPropType prop) const
{
    SetScrollGridBackgroundProps(grid, controlRect, facade, dynamic_cast<ControlView*>(facade ? facade->View() : nullptr), onComplete, prop);
}

void GridHelper::SetScrollGridBackgroundProps(const ControlPtr& grid, engine::RectTransform* controlRect, EntityFacade* facade,
                                              ControlView* view, const Callback& onComplete, Core::Models::GridPropType /*prop*/) const
{
    try {
        // Placement comes first in this test, so it happens even without a ControlView. Getting
        // past the test also proves that controlRect is not null, which its use below relies on.
        if (!PlaceGridBackground(controlRect, grid, facade) || !view) {
            return;
        }
        // The content size is set before the scroll position is reset, so the reset applies to the
        // new content. The padding is then taken off both sides for the scroll rect.
        view->SetScrollContentSizeDelta(grid->GetGridInnerScreenSize().ToVector2());
        ResetScrollToBegin(grid, view);
        const engine::Vector2 padding = GetGridPaddingOffset(grid);
        view->SetScrollRectSizeDelta(controlRect->SizeDelta() - padding * 2);
        if (onComplete) {
            onComplete();
        }
    } catch (const std::exception&) {
        // Sizing a view is best effort: the view keeps its last size and place.
    }
}

// Only scrollable presets are moved back to the start; other grids keep the place the user
// scrolled to. The start is 1 on the vertical axis and 0 on the horizontal one.
void GridHelper::ResetScrollToBegin(const ControlPtr& grid, ControlView* view)
{
    if (!view || !grid->IsPreset() || !IsGridScrollable(grid)) {
        return;
    }
    if (grid->ScrollOrientation() == Orientation::Vertical) {
        view->NormalizeScrollPos(Orientation::Vertical, 1);
    } else if (grid->ScrollOrientation() == Orientation::Horizontal) {
        view->NormalizeScrollPos(Orientation::Horizontal, 0);
    }
}

// Wider than the control's own flag: a grid with cloneable children counts as scrollable even when
// that flag is off.
bool GridHelper::IsGridScrollable(const ControlPtr& control)
{
    return control->IsScrollable().Value() || control->HasCloneableChildren();
}

// Reads the scroll property directly and falls back to Vertical when the property or its attribute
// is missing, so the result is usable for a grid without scroll settings.
Orientation GridHelper::GetScrollOrientation(const ControlPtr& control)
{
    const auto property = control->GetProperty(PropertyType::Scroll);
    const auto attribute = property ? property->GetAttribute(AttributeType::Orientation) : nullptr;
    return attribute ? attribute->GetEnumValue(Orientation::Vertical) : Orientation::Vertical;
}

// Size of the visible part in whole cells. The axis that scrolls is counted from the screen, the
// other from the inner size. A vertical panel with cells of 100, an inner size of 6 by 30 and an
// outer height of 1050 gives 6 columns and 10 rows, thus 600 by 1000. A zero cell size gives a
// zero size and avoids the division.
engine::Vector2 GridHelper::GetMainPanelSizeIgnoringScrollContent(const ControlPtr& mainPanel, GSize innerSize)
{
    const float cell = mainPanel->CellSize().Value();
    const GSize outer = mainPanel->GetGridOuterScreenSize();
    float columns = 0;
    float rows = 0;
    if (cell != 0 && GetScrollOrientation(mainPanel) == Orientation::Horizontal) {
        columns = static_cast<float>(static_cast<int>(outer.width / cell));
        rows = static_cast<float>(static_cast<int>(innerSize.height));
    } else if (cell != 0) {
        columns = static_cast<float>(static_cast<int>(innerSize.width));
        rows = static_cast<float>(static_cast<int>(outer.height / cell));
    }
    return {cell * columns, cell * rows};
}

// Pulls a wanted position back inside the parent and, if siblings are in the way there, looks for
// another place. With 10 columns and a width of 3, position 9 leaves 10 - 8 = 2 columns, so it
// moves to 10 - 3 + 1 = 8. The fallback search can enlarge a scrollable parent, and can return
// {-1, -1} for one that doesn't scroll.
engine::Vector2 GridHelper::ValidateGridPosition(const ControlPtr& grid, const ControlPtr& parent, engine::Vector2 pos) const
{
    if (!parent) {
        return {};
    }
    if (grid->IsCloneable() && PVA::Core::StateManager::AppModeStateType() == Core::States::AppModeType::Editor) {
        return {1, 1};
    }
    const GSize inner = parent->InnerSize().Value();
    const GSize size = grid->OuterSize().Value();
    // A control larger than the grid sits at its first cell, never before it.
    const engine::Vector2 clamped{std::max(size.width > inner.width - (pos.x - 1) ? inner.width - size.width + 1 : pos.x, 1.0F),
                                  std::max(size.height > inner.height - (pos.y - 1) ? inner.height - size.height + 1 : pos.y, 1.0F)};
    if (IsGridCollideWithSiblings(size, clamped, GetOtherChild(grid, parent))) {
        return GetParentGridFreeSpace_OrExpandScroll(size, parent);
    }
    return clamped;
}

// Clamps to the parent without looking at siblings and without resizing anything. For whole cells
// the test may also fire on a position that just fits, but the result is the same: 10 columns,
// width 3 and position 8 give 10 - 3 + 1 = 8.
engine::Vector2 GridHelper::ValidateGridPositionWithoutCollision(const ControlPtr& grid, const ControlPtr& parent, engine::Vector2 pos)
{
    if (!parent) {
        return {};
    }
    const GSize inner = parent->InnerSize().Value();
    const GSize size = grid->OuterSize().Value();
    return {std::max(size.width > inner.width - pos.x ? inner.width - size.width + 1 : pos.x, 1.0F),
            std::max(size.height > inner.height - pos.y ? inner.height - size.height + 1 : pos.y, 1.0F)};
}

// The control itself is left out by Uid, because it would otherwise collide with its own old place
// when it is moved or checked again.
GridHelper::Controls GridHelper::GetOtherChild(const ControlPtr& grid, const ControlPtr& parent)
{
    Controls out;
    for (const auto& child : parent->GetVisibleChildren()) {
        if (child->Uid() != grid->Uid()) {
            out.push_back(child);
        }
    }
    return out;
}

bool GridHelper::IsGridCollideWithSiblings(GSize gridSize, engine::Vector2 gridPos, const Controls& obstacles)
{
    const auto box = CandidateBounds(gridSize, gridPos);
    return std::any_of(obstacles.begin(), obstacles.end(), [&](const ControlPtr& obstacle) { return obstacle->IsGridIntersect(box); });
}

// The - 1 accounts for positions that start at 1: a width of 3 at position 8 ends in column 10 and
// still fits 10 columns.
bool GridHelper::IsGridFittingInParent(GSize size, engine::Vector2 pos, const ControlPtr& parent)
{
    const GSize inner = parent->InnerSize().Value();
    return inner.height >= size.height + pos.y - 1 && inner.width >= size.width + pos.x - 1;
}

// Takes the first free place, row by row from the top left. Tabs and toggle bars give {1, 1}
// without a search. If nothing is free, a scrollable parent is enlarged to make room, so calling
// this may change the parent; one that doesn't scroll gives {-1, -1}.
engine::Vector2 GridHelper::GetParentGridFreeSpace_OrExpandScroll(GSize candidateOuterSize, const ControlPtr& parent) const
{
    if (parent->GetControlType() == ControlType::Tabs || parent->GetControlType() == ControlType::ToggleBar) {
        return {1, 1};
    }
    Controls obstacles;
    for (const auto& child : parent->GetVisibleChildren()) {
        // A child without a facade doesn't block a place in this search.
        if (child->Facade()) {
            obstacles.push_back(child);
        }
    }
    const GSize inner = parent->InnerSize().Value();
    for (float y = 1; y <= inner.height; ++y) {
        for (float x = 1; x <= inner.width; ++x) {
            if (IsGridFittingInParent(candidateOuterSize, {x, y}, parent) && !IsGridCollideWithSiblings(candidateOuterSize, {x, y}, obstacles)) {
                return {x, y};
            }
        }
    }
    if (!parent->IsScrollable().Value()) {
        return {-1, -1};
    }
    return ExpandScrollableGridForChildren_AndGetPosition(parent, candidateOuterSize, parent->ScrollOrientation());
}

// Lengthens the grid along the scroll axis and returns the place after the last child. If the last
// child starts in row 4 and is 2 high, furthest is 6; a new child of height 3 goes to row 6 and
// the grid gets at least 6 + 3 = 9 rows, one more than the child needs. An orientation that is
// neither vertical nor horizontal gives a zero position and changes nothing.
engine::Vector2 GridHelper::ExpandScrollableGridForChildren_AndGetPosition(const ControlPtr& control, GSize childSize,
                                                                           std::optional<Orientation> orientation,
                                                                           std::optional<float> offset) const
{
    if (!orientation || (*orientation != Orientation::Vertical && *orientation != Orientation::Horizontal)) {
        return {};
    }
    const float extra = offset.value_or(0);
    const GSize inner = control->InnerSize().Value();
    // Passing the present inner size keeps even the main panel out of its separate resize path, so
    // this is the count of cells that fit on screen. It serves as the lower limit for the grown
    // axis, and it may store a cell size on the control if that was zero.
    const GSize fit = CalculateGridInnerSizeBasedOnWidth(control, inner, false);
    float furthest = 0;
    for (const auto& child : control->GetVisibleChildren()) {
        const engine::Vector2 p = child->Position().Value();
        const GSize s = child->OuterSize().Value();
        furthest = std::max(furthest, *orientation == Orientation::Horizontal ? p.x + s.width : p.y + s.height);
    }
    GSize grown = inner;
    engine::Vector2 result;
    if (*orientation == Orientation::Horizontal) {
        grown.width = std::max(childSize.width + furthest + extra, fit.width);
        result = {furthest, 1};
    } else {
        grown.height = std::max(furthest + childSize.height + extra, fit.height);
        result = {1, furthest};
    }
    // The resize comes first and the cells are set afterwards with the unchanged cell size, so the
    // grid gets longer instead of its cells getting smaller.
    control->ResizeInner(grown);
    RefreshGridCells(control, control->ParentControl(), control->CellSize().Value());
    return result;
}

engine::Vector2 GridHelper::GetParentGridFreeSpaceNearInput(GSize size, const ControlPtr& parent) const
{
    const engine::Vector2 start = GetGridInnerCellFromUserInput(parent, GetInputGuiPosition());
    // A negative start means the finger could not be mapped to a cell because the parent has no
    // rect or there is no screen helper.
    if (start.x < 0) {
        return {-1, -1};
    }
    return GetParentGridFreeSpaceNearInputRecursive(size, parent, Collect(parent->GetVisibleChildren()), start, 1);
}

// Within a window the scan runs down each column from the left, so the result is the first fit in
// the smallest window that has one, not strictly the nearest cell. From (5, 5) with radius 1, cell
// (4, 4) is tried first.
engine::Vector2 GridHelper::GetParentGridFreeSpaceNearInputRecursive(GSize size, const ControlPtr& parent, const Controls& obstacles,
                                                                     engine::Vector2 startPos, int radius)
{
    const GSize inner = parent->InnerSize().Value();
    // The window widens until it covers the whole grid, its last column and row included; each
    // pass scans the whole window again.
    const float widest = std::max(inner.width, inner.height);
    // std::clamp needs its lower bound to be no greater than its upper one, so a grid of less than
    // one cell must leave before the loop.
    if (inner.width < 1 || inner.height < 1) {
        return {-1, -1};
    }
    for (auto r = static_cast<float>(radius); r <= widest; ++r) {
        const float xEnd = std::clamp(startPos.x + r, 1.0F, inner.width);
        const float yEnd = std::clamp(startPos.y + r, 1.0F, inner.height);
        for (float x = std::clamp(startPos.x - r, 1.0F, inner.width); x <= xEnd; ++x) {
            for (float y = std::clamp(startPos.y - r, 1.0F, inner.height); y <= yEnd; ++y) {
                if (!IsGridCollideWithSiblings(size, {x, y}, obstacles) && IsGridFittingInParent(size, {x, y}, parent)) {
                    return {x, y};
                }
            }
        }
    }
    return {-1, -1};
}

engine::Vector2 GridHelper::GetInputGuiPosition() const
{
    const engine::SceneObject* root = screen_ ? screen_->ScreenRect() : nullptr;
    if (!root) {
        return {};
    }
    return screen_->ScreenPosToGui(PVA::Core::Utils::InputUtils::GetInputPosition(root->GetScene()));
}

// Picks the cell whose centre is closest to the input, so a finger outside the grid still gets a
// cell at its edge. Squared distances are enough for comparing, and on a tie the cell found first
// stays. {-1, -1} means there is no rect or screen helper to measure with.
engine::Vector2 GridHelper::GetGridInnerCellFromUserInput(const ControlPtr& grid, engine::Vector2 userInput) const
{
    const auto facade = grid->Facade() ? ControlFacade::Of(*grid) : nullptr;
    engine::RectTransform* rect = facade ? facade->GetRectTransform() : nullptr;
    if (!rect || !screen_) {
        return {-1, -1};
    }
    const engine::Vector2 centre = screen_->GetRectCenter(*rect);
    const auto distance = [&](engine::Vector2 cell) {
        const engine::Vector2 p = GetGridCellPosition(grid, cell, centre);
        const engine::Vector2 d{p.x - userInput.x, p.y - userInput.y};
        return d.SqrMagnitude();
    };
    engine::Vector2 best{1, 1};
    float bestDistance = distance(best);
    const GSize inner = grid->InnerSize().Value();
    for (int y = 1; y <= static_cast<int>(inner.height); ++y) {
        for (int x = 1; x <= static_cast<int>(inner.width); ++x) {
            const engine::Vector2 cell{static_cast<float>(x), static_cast<float>(y)};
            const float d = distance(cell);
            if (d < bestDistance) {
                best = cell;
                bestDistance = d;
            }
        }
    }
    return best;
}

GSize GridHelper::ValidateGridOuterSize(const ControlPtr& resized, const ControlPtr& parent, GSize newSize) const
{
    return ValidateGridOuterSize(resized, parent, resized->Position().Value(), newSize);
}

// Limits a wanted size to the visible part of the parent, then to what the siblings leave free.
// With 10 visible columns and position 8, a width of 5 is cut to 10 - 8 + 1 = 3. Without a parent,
// or with a position outside the visible part, the current size is returned unchanged.
GSize GridHelper::ValidateGridOuterSize(const ControlPtr& resized, const ControlPtr& parent, engine::Vector2 gridPos, GSize newSize) const
{
    const GSize current = resized->OuterSize().Value();
    if (!parent) {
        return current;
    }
    const GSize visible = GetGridInnerSizeIfScrollDisabled(parent);
    if (gridPos.y > visible.height || gridPos.x < 1 || gridPos.y < 1 || gridPos.x > visible.width) {
        return current;
    }
    if (newSize.width > visible.width - gridPos.x) {
        newSize.width = visible.width - gridPos.x + 1;
    }
    if (newSize.height > visible.height - gridPos.y) {
        newSize.height = visible.height - gridPos.y + 1;
    }
    // A line may have zero thickness; other controls keep at least one cell on each axis.
    const GSize min = resized->GetControlType() == ControlType::Line ? GSize::Zero : GSize::One;
    newSize = {std::max(newSize.width, min.width), std::max(newSize.height, min.height)};
    Controls obstacles;
    for (const auto& child : parent->GetVisibleChildrenExcludingSlaves()) {
        if (child->Uid() != resized->Uid()) {
            obstacles.push_back(child);
        }
    }
    const GSize g = ValidateGridOuterSizeCollision(gridPos, current, newSize, obstacles);
    // The minimum is applied again because the collision step can bring back the old size on an
    // axis, and that size has not been through the limit above.
    return {std::max(g.width, min.width), std::max(g.height, min.height)};
}

// When the full new size collides, each axis is tried alone against the old size of the other, so
// a blocked axis doesn't stop the free one. Going from 2 by 2 to 4 by 4 with an obstacle on the
// right gives 2 by 4.
GSize GridHelper::ValidateGridOuterSizeCollision(engine::Vector2 gridPos, GSize oldSize, GSize newSize, const Controls& obstacles)
{
    if (!IsGridCollideWithSiblings(newSize, gridPos, obstacles)) {
        return newSize;
    }
    return {IsGridCollideWithSiblings({newSize.width, oldSize.height}, gridPos, obstacles) ? oldSize.width : newSize.width,
            IsGridCollideWithSiblings({oldSize.width, newSize.height}, gridPos, obstacles) ? oldSize.height : newSize.height};
}

bool GridHelper::ParentGridHaveSpaceForChildren(const ControlPtr& parent, const ControlPtr& child) const
{
    const GSize inner = parent->InnerSize().Value();
    const GSize outer = child->OuterSize().Value();
    if (outer.width > inner.width || outer.height > inner.height) {
        return false;
    }
    // The scroll test must come first: a scrollable parent is answered without the search, which
    // would otherwise enlarge it during a mere question.
    return parent->IsScrollable().Value() || GetParentGridFreeSpace_OrExpandScroll(outer, parent).x >= 0;
}

void GridHelper::RemoveChildGrid(const ControlPtr& parent, const ControlPtr& child)
{
    parent->RemoveChild(child);
}

// Sets the visibility only when it differs from the current one, so a repeated call does nothing.
// A null grid is ignored.
void GridHelper::ApplyGridVisibility(const ControlPtr& grid, bool visible)
{
    if (grid && grid->IsVisible().Value() != visible) {
        grid->SetVisibility(visible);
    }
}

// Smallest inner size that still covers the visible children. A child at column 3 with width 2
// ends in column 3 + 2 - 1 = 4, so 4 columns are needed. Slaves are not counted, and if there is
// nothing but slaves the minimum outer size is used. An empty grid, or one with its constraints
// disabled, may go down to one cell.
GSize GridHelper::GetGridMinInnerSize(const ControlPtr& grid) const
{
    const Controls visible = Collect(grid->GetVisibleChildren());
    if (visible.empty() || grid->DisableInnerSizeConstraints()) {
        return GSize::One;
    }
    GSize furthest;
    bool any = false;
    for (const auto& child : visible) {
        if (child->ControlRole() == Control::Dynamic::ControlRole::Slave) {
            continue;
        }
        const engine::Vector2 p = child->Position().Value();
        const GSize s = child->OuterSize().Value();
        furthest = {std::max(furthest.width, p.x + s.width - 1), std::max(furthest.height, p.y + s.height - 1)};
        any = true;
    }
    return any ? furthest : GetGridMinOuterSize();
}

GSize GridHelper::ValidateGridInnerSize(GSize newSize) const
{
    const auto clamp = [](float value, float min, float max) { return value < min ? min : (value > max ? max : value); };
    return {clamp(newSize.width, settings_.minWidgetInnerSize.width, settings_.maxWidgetInnerSize.width),
            clamp(newSize.height, settings_.minWidgetInnerSize.height, settings_.maxWidgetInnerSize.height)};
}

// Cuts an axis down to the whole cells that fit on screen, and only if its cells exceed the
// screen. With cells of 50 and a height of 1000, 30 rows become 20 while 10 rows stay 10. Without
// a cell size the inner size is returned as it is.
GSize GridHelper::GetGridInnerSizeIfScrollDisabled(const ControlPtr& control)
{
    const GSize inner = control->InnerSize().Value();
    const GSize outer = control->GetGridOuterScreenSize();
    const GridDecimal cell = D(control->CellSize().Value());
    if (cell.IsZero()) {
        return inner;
    }
    const auto axis = [&](float cells, float screen) { return D(cells) * cell > D(screen) ? Floor(D(screen) / cell) : cells; };
    return {axis(inner.width, outer.width), axis(inner.height, outer.height)};
}

// With scale set, the new width decides the cell size and the rows follow: an outer size of 600 by
// 1000 and 5 columns mean cells of 120 and 8 rows. Without it, the result is the count of current
// cells that fit, and newSize matters only for a main panel whose size changes or when no cell
// size can be found. No result goes below what the children need.
GSize GridHelper::CalculateGridInnerSizeBasedOnWidth(const ControlPtr& grid, GSize newSize, bool scale) const
{
    const GSize outer = grid->GetGridOuterScreenSize();
    const GSize min = GetGridMinInnerSize(grid);
    if (scale) {
        float rows = newSize.width > 0 ? Floor(D(outer.height) / (D(outer.width) / D(newSize.width))) : 1;
        rows = std::max(rows, 1.0F);
        return {std::max(newSize.width, min.width), std::max(rows, min.height)};
    }
    if (IsMainPanel(grid) && newSize.width > 0 && newSize != grid->InnerSize().Value()) {
        return ResizeInnerForMainPanel(grid, newSize);
    }
    // A missing cell size is computed and stored on the grid here, despite the const method. It
    // can still be zero afterwards, for instance with an empty inner size, hence the second check
    // before the division.
    if (grid->CellSize().Value() == 0) {
        SetGridInnerCellSize(grid, true);
    }
    const GridDecimal cell = D(grid->CellSize().Value());
    if (cell.IsZero()) {
        return {std::max(newSize.width, min.width), std::max(newSize.height, min.height)};
    }
    return {std::max(Floor(D(outer.width) / cell), min.width), std::max(Floor(D(outer.height) / cell), min.height)};
}

// Derives rows from the new width as the scaled path does, with at least one row and room for the
// children. The new width must be above zero, which the caller has checked.
GSize GridHelper::ResizeInnerForMainPanel(const ControlPtr& panel, GSize newSize) const
{
    const GSize screen = panel->GetGridOuterScreenSize();
    const GSize min = GetGridMinInnerSize(panel);
    float rows = screen.width > 0 ? Floor(D(screen.height) / (D(screen.width) / D(newSize.width))) : 1;
    rows = std::max(rows, 1.0F);
    return {std::max(newSize.width, min.width), std::max(min.height, rows)};
}

// Rebuilds the inner size from the visible area and the children, so it can shrink a panel as well
// as enlarge it. Vertical example with 6 by 10 visible cells and ten children of 2 by 3: three fit
// side by side, four rows are needed, and the height becomes max(10, 3 * 4 + 1) = 13, with one
// spare row at the end. Without children the panel goes back to the visible size.
void GridHelper::AutoResizeScrollPanelToDefault(const ControlPtr& target, Orientation direction, GSize childSize, int childCount) const
{
    const GSize visible = GetGridInnerSizeIfScrollDisabled(target);
    GSize size = visible;
    if (childCount > 0) {
        const int w = static_cast<int>(visible.width);
        const int h = static_cast<int>(visible.height);
        const int cw = std::max(static_cast<int>(childSize.width), 1);
        const int ch = std::max(static_cast<int>(childSize.height), 1);
        // If the children need less than the screen offers, this is the cells they take, not a
        // child count; it is then at least childCount, so CeilDiv still gives one line. The outer
        // max covers a child larger than the screen, where h / ch is 0 and would be a zero
        // divisor.
        const int rowsFit = std::max(ch * childCount > h ? h / ch : ch * childCount, 1);
        const int colsFit = std::max(cw * childCount > w ? w / cw : cw * childCount, 1);
        if (direction == Orientation::Horizontal) {
            size.width = static_cast<float>(std::max(w, cw * CeilDiv(childCount, rowsFit) + 1));
        } else if (direction == Orientation::Vertical) {
            size.height = static_cast<float>(std::max(h, ch * CeilDiv(childCount, colsFit) + 1));
        } else {
            return;
        }
    }
    target->ResizeInner(size);
    RefreshGridCellSizeRecursive(target);
}

// Starts from the present inner size and only ever enlarges it, without a spare line. With an
// inner size of 6 by 10 and ten vertical children of 2 by 3, three fit per row and the height
// becomes max(10, 3 * 4) = 12. An unknown direction leaves the panel untouched.
void GridHelper::TryExpandScrollPanel(const ControlPtr& target, Orientation direction, GSize childSize, int childCount) const
{
    if (!target || childCount <= 0) {
        return;
    }
    const GSize inner = target->InnerSize().Value();
    const int cw = std::max(static_cast<int>(childSize.width), 1);
    const int ch = std::max(static_cast<int>(childSize.height), 1);
    GSize size = inner;
    if (direction == Orientation::Horizontal) {
        const int k = std::max(static_cast<int>(inner.height) / ch, 1);
        size.width = std::max(inner.width, static_cast<float>(cw * CeilDiv(childCount, k)));
    } else if (direction == Orientation::Vertical) {
        const int k = std::max(static_cast<int>(inner.width) / cw, 1);
        size.height = std::max(inner.height, static_cast<float>(ch * CeilDiv(childCount, k)));
    } else {
        return;
    }
    target->ResizeInner(size);
    RefreshGridCellSizeRecursive(target);
}

GSize GridHelper::GetEntitySizeBasedOnRealDeviceSize(GSize containerSize) const
{
    return screen_ ? screen_->GetEntitySizeBasedOnRealDeviceSize(containerSize) : GSize::One;
}

// Chooses a column and row count whose proportions come close to the screen's. A width of
// practically zero asks for a default based on the physical cell size; any other width is kept if
// the children allow it. Compound controls are handled apart, and an empty screen gives the
// minimum outer size.
GSize GridHelper::GetGridInnerSizeBasedOnScreenSize(const ControlPtr& control, float currentWidth, std::optional<GSize> screenSize) const
{
    if (control->IsCompound) {
        return GenerateCompoundGridInnerSize(control);
    }
    const GSize screen = screenSize ? *screenSize : (screen_ ? screen_->GetVirtualScreenSize() : GSize::Zero);
    if (screen.width <= 0 || screen.height <= 0) {
        return GetGridMinOuterSize();
    }
    const float aspect = screen.width / screen.height;
    GSize result;
    if (std::fabs(currentWidth) < std::numeric_limits<float>::min() * 8) {
        const float cell = ScreenHelper::PhysicalSizeInMm_ToPixels(settings_.defaultGridCellSizeInMm);
        // Written as a negated comparison so that NaN is rejected together with zero and negative
        // sizes.
        if (!(cell > 0)) {
            return GetGridMinOuterSize();
        }
        // Two candidates are compared, one starting from the columns and one from the rows. A 1080
        // by 1920 screen with cells of 150 gives 7 by 12 first and 6 by 12 second; the screen
        // aspect is 0.5625, and 7 / 12 = 0.583 is closer than 6 / 12 = 0.5, so 7 by 12 is used.
        const float c1 = std::max(std::floor(screen.width / cell), 1.0F);
        const float r1 = std::max(std::floor(screen.height / (screen.width / c1)), 1.0F);
        const float c2 = std::floor(screen.width / (screen.height / r1));
        const float r2 = std::floor(screen.height / (screen.height / r1));
        result = std::fabs(aspect - c1 / r1) < std::fabs(aspect - c2 / r2) ? GSize{c1, r1} : GSize{c2, r2};
    } else {
        const float rows = std::floor(screen.height / (screen.width / currentWidth));
        const float current = control->InnerSize().Value().height;
        // The current height stays if it matches the aspect better than the computed rows. On 1080
        // by 1920 with 6 columns the computed rows are 10, but a current 11 is kept because 6 / 11
        // = 0.545 is closer to 0.5625 than 6 / 10.
        const float height = current > 0 && std::fabs(aspect - currentWidth / current) < std::fabs(aspect - currentWidth / rows) ? current : rows;
        const float minHeight = GetGridMinInnerSize(control).height;
        // If the children need more rows than that, the rows win and the width is derived again
        // from them: 12 rows on 1080 by 1920 mean cells of 160 and 6 columns.
        result = height < minHeight ? GSize{std::floor(screen.width / (screen.height / minHeight)), minHeight} : GSize{currentWidth, height};
    }
    if (result.height <= 0) {
        result.height = 1;
    }
    return result;
}

// Only checkboxes and radio buttons are sized by physical cells; other compound types get the
// minimum outer size.
GSize GridHelper::GenerateCompoundGridInnerSize(const ControlPtr& grid) const
{
    const ControlType type = grid->GetControlType();
    if (type != ControlType::Checkbox && type != ControlType::Radiobutton) {
        return GetGridMinOuterSize();
    }
    const float cell = ScreenHelper::PhysicalSizeInMm_ToPixels(settings_.defaultGridCellSizeInMm);
    const GSize outer = grid->GetGridOuterScreenSize();
    if (!(cell > 0)) {
        return GetGridMinOuterSize();
    }
    // Halves go to the even number.
    return {std::nearbyint(outer.width / cell), std::nearbyint(outer.height / cell)};
}

GSize GridHelper::MainPanelDefaultInnerSize(Core::States::ApplicationOrientation orientation)
{
    return orientation == Core::States::ApplicationOrientation::P ? GSize(6, 10) : GSize(17, 5);
}

GSize GridHelper::GetControlDefaultInnerSize(const ControlPtr& control) const
{
    if (IsMainPanel(control)) {
        return MainPanelDefaultInnerSize(OrientationTools::Current());
    }
    // The width of 0 selects the branch that derives a default from the physical cell size. The
    // children's needs are then applied as a lower limit on each axis.
    const GSize screen = GetGridInnerSizeBasedOnScreenSize(control, 0);
    const GSize min = GetGridMinInnerSize(control);
    return {std::max(screen.width, min.width), std::max(screen.height, min.height)};
}

// Rounds to the nearest count instead of down, so the result can be slightly larger than the
// screen: 560 with cells of 100 gives 6. initialSize is returned only when there is no cell size
// to divide by.
GSize GridHelper::GetBestFitInnerSize(const ControlPtr& target, GSize initialSize)
{
    const GridDecimal cell = D(target->CellSize().Value());
    if (cell.IsZero()) {
        return initialSize;
    }
    const GSize outer = target->GetGridOuterScreenSize();
    // Halves go to the even number.
    return {std::nearbyint((D(outer.width) / cell).ToFloat()), std::nearbyint((D(outer.height) / cell).ToFloat())};
}

// Adjusts the inner size for the given direction but does not store that direction on the control.
// The first visible child's size stands for all of them, so mixed sizes are only estimated.
void GridHelper::ChangePanelScrollDirection(const ControlPtr& control, Orientation direction)
{
    if (!control) {
        return;
    }
    const Controls visible = Collect(control->GetVisibleChildren());
    if (visible.empty()) {
        control->ResizeInner(GetGridInnerSizeIfScrollDisabled(control));
        RefreshGridCellSizeRecursive(control);
        return;
    }
    AutoResizeScrollPanelToDefault(control, direction, visible.front()->OuterSize().Value(), static_cast<int>(visible.size()));
}

} // namespace PVA::GUI
