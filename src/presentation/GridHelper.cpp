/*
 * Turns a control's size in cells into screen sizes and positions, then applies them to its view.
 * The cell size comes first: it is derived from the outer screen size less padding, stored on the
 * control model, and read back by the position and size methods, so those give results for
 * whatever size was stored last. Offsets inside a parent count from its top left corner with y
 * down, and are converted to centre-based coordinates with y up before they reach a view.
 */
#include "presentation/GridHelper.h"

#include "engine/scene/RectTransform.h"
#include "foundation/android/AndroidMetrics.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "presentation/ComponentExtend.h"
#include "presentation/ControlFacade.h"
#include "presentation/ControlView.h"
#include "presentation/EntityFacade.h"
#include "presentation/GridDecimal.h"
#include "presentation/IFacadeView.h"
#include "presentation/ScreenHelper.h"

#include <algorithm>
#include <exception>

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::ControlType;
using Core::Models::GSize;
using Core::Models::Orientation;
using Core::Models::PropertyType;
using MerrowinLab::Utils::Decimal;

namespace {

// A null control counts as not being the main panel, so callers that dereference it must test for
// null themselves.
bool IsMainPanel(const GridHelper::ControlPtr& control)
{
    return control && control->GetControlType() == ControlType::MainPanel;
}

GridDecimal D(float value)
{
    return GridDecimal::FromFloat(value);
}

} // namespace

int GridHelper::GetControlPaddingValue(const ControlPtr& control)
{
    // The main panel has no padding whatever its properties say; a missing property or attribute
    // also gives 0. The result is not yet scaled by screen density.
    if (!control || IsMainPanel(control)) {
        return 0;
    }
    const auto property = control->GetProperty(PropertyType::Padding);
    const auto attribute = property ? property->GetAttribute(AttributeType::Size) : nullptr;
    return attribute ? attribute->ParseInt() : 0;
}

float GridHelper::GetScaledSizeValue(float size)
{
    // A size of 8 at density 2.5 becomes 20.
    return size * Core::AndroidMetrics::Density();
}

engine::Vector2 GridHelper::GetGridPaddingOffset(const ControlPtr& grid)
{
    if (!grid || IsMainPanel(grid)) {
        return {};
    }
    const float padding = GetScaledSizeValue(static_cast<float>(GetControlPaddingValue(grid)));
    // This is the padding of one side per axis, so code that needs the space left inside subtracts
    // it twice.
    return {padding, padding};
}

Decimal GridHelper::GetGridInnerCellSize(const ControlPtr& grid, const ControlPtr& /*parent*/, bool /*forceRewrite*/) const
{
    const GSize outer = grid->GetGridOuterScreenSize();
    const engine::Vector2 padding = GetGridPaddingOffset(grid);
    const GSize inner = grid->InnerSize().Value();
    // The scrolling branches of CalculateCellSize divide by columns or rows without testing them,
    // so a grid with a zero count must leave here.
    if (inner.width == 0 || inner.height == 0) {
        return Decimal();
    }
    return CalculateCellSize(grid, {outer.width - 2 * padding.x, outer.height - 2 * padding.y});
}

Decimal GridHelper::CalculateCellSize(const ControlPtr& grid, GSize gridOuterSize) const
{
    const GSize inner = grid->InnerSize().Value();
    const GridDecimal w = D(gridOuterSize.width);
    const GridDecimal h = D(gridOuterSize.height);
    const GridDecimal columns = D(inner.width);
    const GridDecimal rows = D(inner.height);
    // A scrolling grid is fitted across its scroll direction only, since its content may run past
    // the edge along the other axis.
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
        // Cells are square, so the tighter axis decides: 300 x 200 with 5 x 4 cells gives min(60,
        // 50) = 50.
        size = std::min(w / columns, h / rows);
    }
    // Catches both a zero cell count, which leaves size at its default, and padding that uses up
    // the whole outer size. The stored cell size then stays positive.
    if (size <= GridDecimal()) {
        size = GridDecimal::FromInt(1);
    }
    return size.ToDecimal2();
}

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
    // The aspect uses the full outer size, padding included, while the generated size passed by
    // GetGridInnerCellSize was worked out after padding was taken off.
    const GridDecimal aspect = ow / oh;
    const GridDecimal half = GridDecimal::FromInt(1) / GridDecimal::FromInt(2);
    const GridDecimal two = GridDecimal::FromInt(2);
    if (control->ScrollOrientation() == Orientation::Vertical) {
        const GridDecimal columns = D(inner.width);
        const GridDecimal rows = GridDecimal::FromInt((columns / aspect).TruncateToInteger());
        const GridDecimal rest = oh - rows * generated;
        // Shrinks the cells when more than half a cell is left over at the end. For 300 x 500 with
        // 4 columns and cells of 75, the aspect is 0.6, rows are 6 and rest is 50; 50 / 75 exceeds
        // a half, so the size becomes 75 - 25 / 6, about 70.83, and seven rows fit. At a height of
        // 480 the rest is 30, and 75 is kept.
        if (rest / generated > half) {
            return (generated - (rest / two) / std::max(columns, rows)).ToDecimal2();
        }
    } else if (control->ScrollOrientation() == Orientation::Horizontal) {
        const GridDecimal rows = D(inner.height);
        // The mirror case: 500 x 300 with 4 rows gives 6 columns, the same rest of 50 and again
        // about 70.83.
        const GridDecimal columns = GridDecimal::FromInt((rows * aspect).TruncateToInteger());
        const GridDecimal rest = ow - columns * generated;
        if (rest / generated > half) {
            return (generated - (rest / two) / std::max(columns, rows)).ToDecimal2();
        }
    }
    return generated.ToDecimal2();
}

float GridHelper::SetGridInnerCellSize(const ControlPtr& grid, bool forceRewrite) const
{
    grid->SetGridCellSize(GetGridInnerCellSize(grid, nullptr, forceRewrite));
    // Returns the size as the model now holds it, not the computed decimal.
    return grid->CellSize().Value();
}

void GridHelper::RefreshGridCells(const ControlPtr& grid, const ControlPtr& parent, std::optional<float> cellSize) const
{
    // Any size that is passed in, even 0, replaces the calculation.
    if (cellSize) {
        grid->SetGridCellSize(GridDecimal::FromFloat(*cellSize).ToDecimal2());
    } else {
        grid->SetGridCellSize(GetGridInnerCellSize(grid, parent));
    }
    // Must follow the size change, so that the cells are set with the new size already on the
    // model.
    grid->SetGridCells();
}

void GridHelper::RefreshGridCellSize(const ControlPtr& grid) const
{
    // Passes the current size back in, so the cells are set again without fitting them to the
    // outer size.
    RefreshGridCells(grid, nullptr, grid->CellSize().Value());
}

void GridHelper::RefreshGridCellSizeRecursive(const ControlPtr& target) const
{
    RefreshGridCellSize(target);
    for (const auto& child : target->GetVisibleChildren()) {
        RefreshGridCellSize(child);
    }
}

engine::Vector2 GridHelper::GetGridOffsetByPositionInsideParent(const ControlPtr& control, const ControlPtr& parent)
{
    if (!parent) {
        return {};
    }
    const float cell = parent->CellSize().Value();
    const engine::Vector2 position = control->Position().Value();
    // Cell positions start at 1: position (3, 2) with a parent cell of 50 gives (100, 50), y
    // counting downwards.
    return {(position.x - 1) * cell, (position.y - 1) * cell};
}

// Gives half the area the control is placed in, which moves an origin from a corner to the centre.
// The control must not be null; one without a parent gets a zero offset.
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
    // The comparison is on the squared length, so padding shorter than 0.00001 counts as none and
    // takes the general path below.
    if (parent->GetControlType() == ControlType::ToggleBar && padding.SqrMagnitude() >= 1e-10F) {
        const GSize parentOuter = parent->GetGridOuterScreenSize();
        return {offset.x + padding.x - parentOuter.width / 2 + outer.width / 2,
                offset.y + parentOuter.height / 2 - outer.height / 2 - padding.y};
    }
    const GSize half = GetGuiScreenOffset(grid);
    // Moves from the corner to the control's centre and flips y. In a 400 x 600 parent, a 100 x 50
    // control at position (1, 1) lands at (-150, 275).
    return {offset.x + outer.width / 2 - half.width, half.height - (offset.y + outer.height / 2)};
}

engine::Vector2 GridHelper::GetGridCellPosition(const ControlPtr& grid, engine::Vector2 cellPos, engine::Vector2 offset)
{
    const GSize inner = grid->GetGridInnerScreenSize();
    const engine::Vector2 padding = GetGridPaddingOffset(grid);
    const float cell = grid->CellSize().Value();
    // Yields the centre of the cell, hence the half cell on both axes. With a 400 x 600 inner
    // size, cells of 50, no padding and no offset, cell (3, 2) is at (-75, 225).
    return {offset.x - inner.width / 2 + padding.x + (cellPos.x - 1) * cell + cell / 2,
            offset.y + inner.height / 2 - padding.y - (cellPos.y - 1) * cell - cell / 2};
}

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
    // None, UpperCenter, MiddleLeft, MiddleRight and LowerCenter end up here and give (0, 0), the
    // same value as the early exits above.
    default:
        return {};
    }
}

void GridHelper::SetGridBackgroundProps(engine::RectTransform* background, const ControlPtr& grid, EntityFacade* facade,
                                        const Callback& onSizeChanged, Core::Models::GridPropType /*prop*/) const
{
    try {
        if (!background || ComponentExtend::IsDisposed(&background->Owner())) {
            return;
        }
        GSize size;
        // The first match decides. A child is measured in its parent's cells, not its own: 2 x 3
        // cells of 50 give 100 x 150. Only a control without a parent reaches the preset,
        // scrolling and plain cases.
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
        // Without a view nothing is moved and onSizeChanged is not called.
        if (!view) {
            return;
        }
        view->SetSizeDelta(size.ToVector2());
        engine::Vector2 position = GetControlPositionRelativeParent(grid);
        if (grid->IsPreset() && grid->GetControlType() == ControlType::Radiobutton) {
            // A slave radio button takes its master's position, so the two coincide; the halving
            // of y below applies to master and slave alike.
            if (grid->ControlRole() == Control::Dynamic::ControlRole::Slave && grid->MasterControl()) {
                position = GetControlPositionRelativeParent(grid->MasterControl());
            }
            position.y /= 2;
        }
        background->SetLocalPosition({position.x, position.y, 0});
        // Runs inside the try block, so a standard exception thrown by the callback is dropped
        // too.
        if (onSizeChanged) {
            onSizeChanged();
        }
    } catch (const std::exception&) {
        // Sizing a view is best effort: the view keeps its last size and place.
    }
}

void GridHelper::SetScrollGridBackgroundProps(const ControlPtr& grid, engine::RectTransform* controlRect, EntityFacade* facade,
                                              const Callback& onComplete, Core::Models::GridPropType prop) const
{
    // Capturing by reference works because the callback is run before SetGridBackgroundProps
    // returns. It is reached only with a background and a view present, so facade and controlRect
    // are not null inside it.
    SetGridBackgroundProps(controlRect, grid, facade, [&] {
        auto* view = dynamic_cast<ControlView*>(facade->View());
        if (!view) {
            return;
        }
        view->SetScrollContentSizeDelta(grid->GetGridInnerScreenSize().ToVector2());
        ResetScrollToBegin(grid, view);
        const engine::Vector2 padding = GetGridPaddingOffset(grid);
        // Padding comes off both sides: 300 x 500 with 10 leaves 280 x 480.
        view->SetScrollRectSizeDelta(controlRect->SizeDelta() - padding * 2);
        if (onComplete) {
            onComplete();
        }
    }, prop);
}

void GridHelper::ResetScrollToBegin(const ControlPtr& grid, ControlView* view)
{
    if (!view || !grid->IsPreset() || !IsGridScrollable(grid)) {
        return;
    }
    if (grid->ScrollOrientation() == Orientation::Vertical) {
        // The beginning is 1 on the vertical axis but 0 on the horizontal one.
        view->NormalizeScrollPos(Orientation::Vertical, 1);
    } else if (grid->ScrollOrientation() == Orientation::Horizontal) {
        view->NormalizeScrollPos(Orientation::Horizontal, 0);
    }
}

bool GridHelper::IsGridScrollable(const ControlPtr& control)
{
    // Cloneable children make a grid scrollable here even with the flag off, whereas
    // CalculateCellSize looks at the flag alone.
    return control->IsScrollable().Value() || control->HasCloneableChildren();
}

Orientation GridHelper::GetScrollOrientation(const ControlPtr& control)
{
    const auto property = control->GetProperty(PropertyType::Scroll);
    const auto attribute = property ? property->GetAttribute(AttributeType::Orientation) : nullptr;
    // Vertical is the fallback when the property or the attribute is missing.
    return attribute ? attribute->GetEnumValue(Orientation::Vertical) : Orientation::Vertical;
}

engine::Vector2 GridHelper::GetMainPanelSizeIgnoringScrollContent(const ControlPtr& mainPanel, GSize innerSize)
{
    const float cell = mainPanel->CellSize().Value();
    const GSize outer = mainPanel->GetGridOuterScreenSize();
    float columns = 0;
    float rows = 0;
    // A zero cell size skips both branches, which avoids the division and returns a zero size.
    if (cell != 0 && GetScrollOrientation(mainPanel) == Orientation::Horizontal) {
        columns = static_cast<float>(static_cast<int>(outer.width / cell));
        rows = static_cast<float>(static_cast<int>(innerSize.height));
    } else if (cell != 0) {
        columns = static_cast<float>(static_cast<int>(innerSize.width));
        // Only whole cells count along the scroll direction: an outer height of 620 with cells of
        // 50 gives 12 rows, so 6 columns produce 300 x 600.
        rows = static_cast<float>(static_cast<int>(outer.height / cell));
    }
    return {cell * columns, cell * rows};
}

void GridHelper::ChangePanelScrollDirection(const ControlPtr& control, Orientation direction)
{
    // The direction has to change first, because the cell size calculated next depends on it.
    control->ChangeScrollOrientation(direction);
    RefreshGridCells(control);
}

} // namespace PVA::GUI
