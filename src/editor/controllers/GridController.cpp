/*
 * Turns requested sizes, cells and parents into grid geometry on the control models. A typical
 * change passes through the grid helper's validation, is written to the model, and is followed by
 * new cells for the control and, where needed, its descendants. Positions are cells counted from 1
 * and sizes are numbers of cells; screen units appear only where cells are fitted or a finger is
 * located. Cells are computed against the parent, so the parent link and the sizes have to be set
 * first.
 */
#include "editor/controllers/GridController.h"

#include "editor/controllers/ControlsController.h"
#include "editor/states/GridStateType.h"
#include "foundation/app/OrientationTools.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/states/StateManager.h"
#include "model/contracts/IControlFacade.h"
#include "model/contracts/IEntityModel.h"
#include "model/controls/ControlModel.h"
#include "model/events/ControlEvents.h"
#include "network/models/NetworkEntityModel.h"
#include "presentation/grid/GridHelper.h"
#include "runtime/dynamic/IDynamicClusterLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace PVA::Core::Controllers {

using Models::ControlType;
using Models::GSize;
using Models::Orientation;

namespace {

// The limit applies to the squared distance, so positions less than about 0.00001 of a cell apart
// count as the same.
bool SamePosition(engine::Vector2 a, engine::Vector2 b)
{
    const engine::Vector2 d{a.x - b.x, a.y - b.y};
    return d.SqrMagnitude() < 9.99999944e-11F;
}

// The relative term is always smaller than the value itself, so the fixed floor decides: 0 passes,
// while even 0.001 does not.
bool AboutZero(float value)
{
    return std::fabs(value) < std::max(1e-6F * std::fabs(value), std::numeric_limits<float>::min() * 8);
}

// std::clamp requires the lower bound not to exceed the upper one. Raising the upper bound to
// `min` keeps that true, and lets `min` win when the limits cross.
GSize Clamp(GSize size, GSize min, GSize max)
{
    return {std::clamp(size.width, min.width, std::max(min.width, max.width)),
            std::clamp(size.height, min.height, std::max(min.height, max.height))};
}

GSize Min(GSize a, GSize b)
{
    return {std::min(a.width, b.width), std::min(a.height, b.height)};
}

// The last cell covered, inclusive: a control at column 3 with width 2 covers columns 3 and 4, and
// 3 - 1 + 2 gives 4.
GSize FarCorner(const Models::ControlModel& control)
{
    const engine::Vector2 p = control.Position().Value();
    const GSize s = control.OuterSize().Value();
    return {p.x - 1 + s.width, p.y - 1 + s.height};
}

} // namespace

// `aligner` may be null, in which case scroll panels are refreshed without being aligned. `helper`
// is kept by reference and has to outlive the controller.
GridController::GridController(GUI::GridHelper& helper, Control::Dynamic::IDynamicClusterLayout* aligner) : helper_(helper), aligner_(aligner) {}

GridController::~GridController() = default;

void GridController::InitializeMainPanelSizes(const ControlPtr& grid, const std::shared_ptr<Models::IEntityModel>& parent)
{
    if (!parent) {
        return;
    }
    if (parent->GetEntityType() == Models::EntityType::Control) {
        InitializeControlGrid(grid, std::dynamic_pointer_cast<Models::ControlModel>(parent));
    } else if (parent->GetEntityType() == Models::EntityType::Widget) {
        InitializeWidgetMainPanel(grid);
    }
}

void GridController::InitializeWidgetMainPanel(const ControlPtr& panel)
{
    // The default inner size depends on the device orientation at the time of the call. It is set
    // before the cells, which are computed from the panel's current state.
    panel->ResizeInner(ControlsController::DefaultMainPanelInnerSize(GUI::OrientationTools::Current()));
    SetGridModelCells(panel, false);
}

void GridController::InitializeControlGrid(const ControlPtr& grid, const ControlPtr& parent)
{
    const auto& settings = helper_.Settings();
    grid->ResizeInner(settings.defaultPanelInnerSize);
    // The outer size is capped by the parent's inner size before a position is sought, because the
    // helper validates the position of the grid as it then stands, starting from the first cell.
    grid->ResizeOuter(Min(parent->InnerSize().Value(), settings.defaultPanelOuterSize));
    grid->Move(helper_.ValidateGridPosition(grid, parent, {1, 1}));
    SetGridModelCells(grid, false);
    InitializeGridProperties(grid);
}

void GridController::InitializePresetControl(const ControlPtr& control, const ControlPtr& parent, const ControlPtr& preset, bool deep)
{
    InitializePresetControl(control, parent, {preset->OuterSize().Value(), preset->InnerSize().Value(), preset->Position().Value()}, deep);
}

// The outer size of a preset is read in three ways. A zero side asks the helper for a device-based
// size; both sides below 1 are fractions of the parent; anything else is a number of cells.
// Without a parent there is nothing to measure against, and the control stays as it was.
void GridController::InitializePresetControl(const ControlPtr& control, const ControlPtr& parent, const PresetGrid& preset, bool deep)
{
    if (!parent) {
        return;
    }
    const GSize parentInner = parent->InnerSize().Value();
    GSize presetOuter = preset.outer;
    if (presetOuter.width == 0 || presetOuter.height == 0) {
        presetOuter = helper_.GetEntitySizeBasedOnRealDeviceSize(parentInner);
    } else if (presetOuter.width < 1 && presetOuter.height < 1) {
        // Fractions are cut down to whole cells but never below one: 0.5 by 0.1 in a 12 by 8
        // parent gives 6 by 1, since 0.8 would otherwise become 0.
        presetOuter = {std::max(std::trunc(parentInner.width * presetOuter.width), 1.0F),
                       std::max(std::trunc(parentInner.height * presetOuter.height), 1.0F)};
    } else {
        control->ResizeOuter(presetOuter);
        control->ResizeInner(preset.inner);
    }
    // A nested control takes the place stored in its preset, while the top one stays where the
    // caller has already put it.
    const engine::Vector2 position = deep ? preset.position : control->Position().Value();
    const GSize outer = Min(parentInner, presetOuter);
    control->ResizeOuter(outer);
    const GSize presetInner = preset.inner;
    // The width-derived grid needs the control's outer size in its parent, set just above.
    control->ResizeInner(presetInner.width > 0 && presetInner.height > 0
                             ? presetInner
                             : helper_.GetGridInnerSizeBasedOnScreenSize(control, 0, control->GetGridOuterScreenSize()));
    control->Move(position);
    SetGridModelCells(control, false);
    InitializeGridProperties(control);
}

void GridController::InitializeGridProperties(const ControlPtr& grid)
{
    // The subscription is stored in this controller, so a strong pointer in the handler would keep
    // the control alive for as long as the subscription exists. An expired control is ignored.
    const std::weak_ptr<Models::ControlModel> weak = grid;
    subscriptions_.push_back(grid->OnPropertyChanged()->Subscribe([this, weak](const Models::PropertyChangedEventData& change) {
        const auto control = weak.lock();
        if (control && change.PropertyType == Models::PropertyType::Padding && change.AttributeType == Models::AttributeType::Size) {
            // Padding alters the room left for cells, and the children's cells are computed from
            // their parent's, so the whole subtree is redone.
            SetGridModelCellsRecursive(control, false);
        }
    }));
}

void GridController::GenerateInitialGridPositionAndSize(const ControlPtr& grid, GSize size, engine::Vector2 position)
{
    SetGridModelCells(grid, true);
    // Size goes before position, so the position is validated for the size the control really got.
    // Either step may be refused without stopping the other.
    TryChangeGridOuterSize(grid, size, nullptr, false);
    TryChangeGridPosition(grid, position);
}

// The cell size has to be stored before SetGridCells, which takes no arguments and so works from
// what the model already holds.
void GridController::SetGridModelCells(const ControlPtr& control, bool forceRewrite)
{
    control->SetGridCellSize(helper_.GetGridInnerCellSize(control, control->ParentControl(), forceRewrite));
    control->SetGridCells();
}

// Works from parent to child, as each child's cell size is computed against its parent.
// `forceRewrite` reaches only the top control. A control with no visible child ends its branch,
// but one visible child is enough for the hidden ones to be visited too.
void GridController::SetGridModelCellsRecursive(const ControlPtr& grid, bool forceRewrite)
{
    SetGridModelCells(grid, forceRewrite);
    if (grid->GetVisibleChildrenCount() == 0) {
        return;
    }
    for (const auto& child : grid->Children()) {
        SetGridModelCellsRecursive(child, false);
    }
}

// Visits the controls in the same order as the recursive version, but can pause between two of
// them. `grid` is taken by value and `pending` holds shared pointers, so the controls still to
// visit stay alive across a pause; `budget` is a reference and must outlive the task.
engine::Task<> GridController::SetGridModelCellsRecursiveInSlices(ControlPtr grid, bool forceRewrite, engine::FrameBudget& budget)
{
    // The controls still to visit, the next on top; only the first is forced.
    std::vector<ControlPtr> pending{std::move(grid)};
    bool force = forceRewrite;
    while (!pending.empty()) {
        const ControlPtr control = std::move(pending.back());
        pending.pop_back();
        SetGridModelCells(control, std::exchange(force, false));
        if (control->GetVisibleChildrenCount() > 0) {
            const auto& children = control->Children();
            // Pushed in reverse because the stack is popped from the back: children A, B, C go in
            // as C, B, A, and A with its whole subtree is handled before B.
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
        if (budget.Spend()) {
            co_await budget.NextShare();
        }
    }
}

// Unlike SetGridModelCellsRecursive, this forces the rewrite at every level and also descends
// where all children are hidden.
void GridController::RefreshGridModelCellsRecursive(const ControlPtr& grid)
{
    SetGridModelCells(grid, true);
    for (const auto& child : grid->Children()) {
        RefreshGridModelCellsRecursive(child);
    }
}

void GridController::TryChangeGridInnerSize(const ControlPtr& grid, GSize size, Models::GSizeProp /*fromProp*/, bool scale)
{
    if (grid->InnerSize().Value() == size) {
        return;
    }
    const auto& settings = helper_.Settings();
    // The comparison above uses the raw request, so an out-of-range size still gets here and is
    // limited to the widget bounds from the settings.
    grid->ResizeInner(Clamp(size, settings.minWidgetInnerSize, settings.maxWidgetInnerSize));
    SetGridModelCells(grid, scale);
    RecalculateChildrenGridForInnerSizeParent(grid);
}

// Adds `value` to one axis only, which may be negative to shrink. Candidate `a` changes the width
// and `b` the height; the one that leaves larger cells on the screen wins, unless a minimum or the
// scroll direction settles it.
void GridController::TryChangeGridInnerSizeIncrementally(const ControlPtr& control, int value, bool scale)
{
    const GSize screen = control->GetGridOuterScreenSize();
    const GSize inner = control->InnerSize().Value();
    const GSize min = helper_.GetGridMinInnerSize(control);
    const auto step = static_cast<float>(value);
    GSize a{inner.width + step, inner.height};
    GSize b{inner.width, inner.height + step};
    // An axis already at its minimum drops out: with 10 by 4 cells, a minimum height of 4 and a
    // step of -1, `b` would be 10 by 3, so both candidates become 9 by 4.
    if (b.height < min.height) {
        b = a;
    } else if (a.width < min.width) {
        a = b;
    }
    // The side of the largest square cell that fits. On a 600 by 300 screen area, growing 10 by 4
    // by one gives about 54.5 for 11 by 4 and 60 for 10 by 5, so a row is added.
    const auto ratio = [&](GSize s) { return std::min(screen.width / s.width, screen.height / s.height); };
    const float ra = ratio(a);
    const float rb = ratio(b);
    GSize chosen;
    if (control->IsScrollable().Value()) {
        // A scrolling panel changes across its scroll axis: rows when it scrolls horizontally,
        // columns otherwise.
        chosen = control->ScrollOrientation() == Orientation::Horizontal ? b : a;
    } else if (ra > rb) {
        chosen = a;
    } else if (ra < rb) {
        chosen = b;
    } else {
        chosen = std::fabs(a.width - a.height) > 1 ? b : a;
    }
    const auto& settings = helper_.Settings();
    chosen = Clamp(chosen, settings.minWidgetInnerSize, settings.maxWidgetInnerSize);
    // Applied after the settings so that the helper's minimum for this control prevails over the
    // widget maximum. It also undoes a shrink when both axes were already at their minimum.
    chosen = {std::max(chosen.width, min.width), std::max(chosen.height, min.height)};
    control->ResizeInner(chosen);
    SetGridModelCellsRecursive(control, scale);
    RecalculateChildrenGridForInnerSizeParent(control);
}

void GridController::RecalculateChildrenGridForInnerSizeParent(const ControlPtr& grid)
{
    if (grid->GetVisibleChildrenCount() == 0) {
        return;
    }
    if (grid->IsScrollable().Value()) {
        // Expansion may change the panel's inner size, so it has to come before the cells of the
        // panel and its descendants are computed again.
        helper_.ExpandScrollableGridForChildren_AndGetPosition(grid, GSize::Zero, grid->ScrollOrientation());
    }
    SetGridModelCellsRecursive(grid, false);
}

// True only when the size really changed. False covers both a size already in place and a request
// that validation turned back into the current size; no cells are recomputed then.
bool GridController::TryChangeGridOuterSize(const ControlPtr& grid, GSize newSize, const std::shared_ptr<Models::IProperty>& /*fromProp*/,
                                            bool /*scale*/)
{
    const GSize current = grid->OuterSize().Value();
    if (newSize == current) {
        return false;
    }
    const GSize validated = helper_.ValidateGridOuterSize(grid, grid->ParentControl(), newSize);
    if (validated == current) {
        return false;
    }
    grid->ResizeOuter(validated);
    SetGridModelCells(grid, false);
    RecalculateChildrenGridForInnerSizeParent(grid);
    return true;
}

// The zero position is refused because cells count from 1. The result is true when the control
// already stands at the requested cell, but false when validation sends a different request back
// to the current cell. A true result can also mean a corrected cell rather than the requested one.
bool GridController::TryChangeGridPosition(const ControlPtr& grid, engine::Vector2 position)
{
    if (SamePosition(position, {})) {
        return false;
    }
    const engine::Vector2 current = grid->Position().Value();
    if (position == current) {
        return true;
    }
    const engine::Vector2 validated = helper_.ValidateGridPosition(grid, grid->ParentControl(), position);
    if (validated == current) {
        return false;
    }
    grid->Move(validated);
    // The state is asked for only when a state container exists. Without one the value is empty,
    // matches neither gesture, and the cells are recomputed as usual.
    const auto state = StateManager::Container() ? StateManager::GetGridStateType() : std::nullopt;
    // While a drag or resize is under way the move is kept but its cells are not recomputed.
    if (state == States::GridStateType::Dragging || state == States::GridStateType::Resize) {
        return true;
    }
    SetGridModelCells(grid, false);
    return true;
}

// The order of the two steps depends on the direction. Growing moves first: pulling the left edge
// of a control on columns 3 to 4 out to 2 covers 2 to 3, then widens to 2 to 4. Shrinking resizes
// first, so the old, larger extent is never tested at the new cell.
void GridController::TryChangeGridPositionAndOuterSize(const ControlPtr& grid, GSize size, engine::Vector2 position)
{
    const engine::Vector2 previous = grid->Position().Value();
    const GSize current = grid->OuterSize().Value();
    if (!(size < current)) {
        if (IsValidGridPosition(grid, position)) {
            TryChangeGridPosition(grid, position);
        }
        // An axis keeps its length only when its edge was to move and could not: an upper-right
        // handle moves the top edge alone and still widens the control.
        const engine::Vector2 moved = grid->Position().Value();
        if (position.x != previous.x && moved.x == previous.x) {
            size.width = current.width;
        }
        if (position.y != previous.y && moved.y == previous.y) {
            size.height = current.height;
        }
        TryChangeGridOuterSize(grid, size, nullptr, false);
        return;
    }
    // A shrink that was refused leaves the position alone too; moving the full-size control would
    // shift its opposite edge.
    if (TryChangeGridOuterSize(grid, size, nullptr, false) && IsValidGridPosition(grid, position)) {
        TryChangeGridPosition(grid, position);
    }
}

// Accepts a cell only when validation returns it unchanged. The current cell is rejected as well,
// since there would be nothing to move.
bool GridController::IsValidGridPosition(const ControlPtr& grid, engine::Vector2 position) const
{
    return helper_.ValidateGridPosition(grid, grid->ParentControl(), position) == position && position != grid->Position().Value() &&
           position.x > 0 && position.y > 0;
}

engine::Vector2 GridController::GetGridPositionInsideParentBounds(const ControlPtr& grid, engine::Vector2 position) const
{
    return GUI::GridHelper::ValidateGridPositionWithoutCollision(grid, grid->ParentControl(), position);
}

void GridController::SetControlPositionToUserInput(const ControlPtr& grid, bool downwardNesting, bool checkCollision)
{
    const auto parent = grid->ParentControl();
    if (!parent) {
        return;
    }
    engine::Vector2 finger = helper_.GetInputGuiPosition();
    if (downwardNesting) {
        const GSize outer = grid->GetGridOuterScreenSize();
        // Shifts the point from the control's centre to its upper left corner, with screen y
        // growing upwards: for 200 by 100 at (500, 400) it becomes (400, 450).
        finger = {finger.x - outer.width / 2, finger.y + outer.height / 2};
    }
    const engine::Vector2 cell = helper_.GetGridInnerCellFromUserInput(parent, finger);
    // A negative column means that no cell was found under the point, and the control stays put.
    if (cell.x < 0) {
        return;
    }
    if (!checkCollision) {
        grid->Move(cell);
        return;
    }
    SetGridPositionToUserInput_CheckCollisions(grid, cell);
}

void GridController::SetGridPositionToUserInput_CheckCollisions(const ControlPtr& grid, engine::Vector2 position)
{
    const auto parent = grid->ParentControl();
    if (!parent) {
        return;
    }
    const auto obstacles = GUI::GridHelper::GetOtherChild(grid, parent);
    const GSize size = grid->OuterSize().Value();
    const float dx = size.width - 1;
    const float dy = size.height - 1;
    const float x = position.x;
    const float y = position.y;
    // Tries the finger's cell first, then shifts by one less than the size. A control 3 wide with
    // the finger on column 5 can start at 3 and cover 3 to 5, still touching that column. For a
    // single cell all the candidates coincide.
    const std::array<engine::Vector2, 9> candidates{{{x, y}, {x - dx, y}, {x, y - dy}, {x + dx, y}, {x, y + dy},
                                                     {x - dx, y + dy}, {x + dx, y - dy}, {x + dx, y + dy}, {x - dx, y - dy}}};
    for (const auto& candidate : candidates) {
        if (!GUI::GridHelper::IsGridCollideWithSiblings(size, candidate, obstacles)) {
            // Collisions are checked here, the parent's bounds only by the validation inside this
            // call. The search ends at the first candidate free of siblings, even if that
            // validation then refuses it.
            TryChangeGridPosition(grid, candidate);
            return;
        }
    }
}

void GridController::TryChangeGridParent(const ControlPtr& grid, const ControlPtr& parent)
{
    const auto oldParent = grid->ParentControl();
    if (parent == oldParent) {
        return;
    }
    const GSize size = grid->OuterSize().Value();
    // The place is found while the control still belongs to its old parent, and the search may
    // enlarge a scrolling target. `parent` must not be null here.
    const engine::Vector2 cell = helper_.GetParentGridFreeSpace_OrExpandScroll(size, parent);
    if (oldParent) {
        GUI::GridHelper::RemoveChildGrid(oldParent, grid);
    }
    grid->SetParent(parent);
    grid->MoveForce(cell);
    grid->ResizeOuter(size);
    parent->AddChild(grid);
    // Runs once the new link, cell and size are all in place, because the whole subtree now takes
    // its cells from another parent. Listeners are told last and so see the finished move; the old
    // parent in the event is null for a control that had none.
    SetGridModelCellsRecursive(grid, true);
    Signals::ControlParentChangedEvent::Invoke({oldParent, parent, grid});
}

bool GridController::GridCanBeParent(const ControlPtr& grid, const ControlPtr& child) const
{
    if (!grid || !child || !grid->CanHaveChildren() || grid == child || child->ParentControl() == grid || grid->ParentControl() == child) {
        return false;
    }
    // The child lists are searched in addition to the parent pointers checked above, so a direct
    // link recorded on either side alone is enough to refuse.
    const auto holds = [](const ControlPtr& owner, const ControlPtr& other) {
        const auto& children = owner->Children();
        return std::find(children.begin(), children.end(), other) != children.end();
    };
    if (holds(grid, child) || holds(child, grid) || child->IsCloneable()) {
        return false;
    }
    return helper_.ParentGridHaveSpaceForChildren(grid, child);
}

void GridController::TryChangeGridVisibility(const ControlPtr& control, bool visible)
{
    GUI::GridHelper::ApplyGridVisibility(control, visible);
    SetGridModelCells(control, false);
}

void GridController::RestoreHiddenControl(const ControlPtr& control)
{
    const auto parent = control->ParentControl();
    engine::Vector2 position = helper_.ValidateGridPosition(control, parent, control->Position().Value());
    // A coordinate of -1 means that the helper found no place. The old position is tried first,
    // then any free cell of the parent, where a scrolling parent may grow.
    if (parent && (position.x == -1 || position.y == -1)) {
        position = helper_.GetParentGridFreeSpace_OrExpandScroll(control->OuterSize().Value(), parent);
    }
    if (position.x == -1 || position.y == -1) {
        MerrowinLab::Utils::AppLogger::PrintError("Not enough space to restore control!");
        return;
    }
    // Visibility changes only once a place is known, so a failed restore leaves the control and
    // its descendants hidden.
    for (const auto& each : control->GetChildrenAndSelfRecursive()) {
        each->SetVisibility(true);
    }
    control->Move(position);
    SetGridModelCellsRecursive(control, true);
}

void GridController::RefreshScrollPanel(const ControlPtr& parent)
{
    if (!parent) {
        return;
    }
    if (aligner_ && parent->IsScrollable().Value()) {
        // Alignment moves the children, so it precedes the recalculation, which fits the scroll
        // area to them.
        aligner_->AlignChildren(parent);
    }
    RecalculateChildrenGridForInnerSizeParent(parent);
}

void GridController::ExpandPanelForDynamicCloneJob(const ControlPtr& parent, int cloneCount)
{
    ControlPtr first;
    for (const auto& child : parent->GetVisibleChildren()) {
        first = child;
        break;
    }
    if (!first) {
        return;
    }
    // The first visible child stands for the size of every clone. It occupies a place itself,
    // hence the added one: 4 clones need room for 5.
    const GSize size = first->OuterSize().Value();
    helper_.AutoResizeScrollPanelToDefault(parent, parent->ScrollOrientation(), size, cloneCount + 1);
    helper_.TryExpandScrollPanel(parent, parent->ScrollOrientation(), size, cloneCount + 1);
}

void GridController::ExtendControlToParentFreeSpace(const ControlPtr& control, Models::ControlExtendOption extend)
{
    using Models::ControlExtendOption;
    try {
        const auto parent = control->ParentControl();
        if (extend == ControlExtendOption::None || !parent) {
            return;
        }
        const engine::Vector2 p = control->Position().Value();
        const GSize q = FarCorner(*control);
        const GSize own = control->OuterSize().Value();
        float column = std::numeric_limits<float>::infinity();
        float row = std::numeric_limits<float>::infinity();
        bool obstacles = false;
        for (const auto& sibling : GUI::GridHelper::GetOtherChild(control, parent)) {
            // An obstacle for horizontal growth shares a row with the control and does not end
            // left of it. For both directions it must reach the control's first column and row or
            // beyond. Vertical growth registers no obstacles here.
            const engine::Vector2 sp = sibling->Position().Value();
            const GSize sq = FarCorner(*sibling);
            const bool obstacle = extend == ControlExtendOption::Horizontally
                                      ? sq.height >= p.y && sp.y <= q.height && sq.width >= p.x
                                      : extend == ControlExtendOption::BothDirections && sq.width >= p.x && sq.height >= p.y;
            if (obstacle) {
                obstacles = true;
                column = std::min(column, sp.x);
                row = std::min(row, sp.y);
            }
        }
        const GSize inner = parent->InnerSize().Value();
        // Up to the nearest obstacle or the parent's last column: from column 3, an obstacle at
        // column 8 leaves 5 cells (3 to 7), and a free parent 12 wide leaves 10.
        const float width = extend == ControlExtendOption::Vertically ? own.width : (obstacles ? column - p.x : inner.width - (p.x - 1));
        const float height = extend == ControlExtendOption::Horizontally ? own.height : (obstacles ? row - p.y : inner.height);
        if (const auto& facade = control->Facade()) {
            // With no room on an axis the view is switched off; a later call that finds room
            // switches it on again.
            facade->SetViewActive(!(AboutZero(width) || AboutZero(height)));
        }
        TryChangeGridOuterSize(control, {width, height}, nullptr, false);
    } catch (const std::exception&) {
        // The extend attribute is best effort: the control keeps its size.
    }
}

void GridController::AnchorControlInsideParent(const ControlPtr& control, Models::ControlAnchorOption anchor)
{
    using Models::ControlAnchorOption;
    const auto parent = control->ParentControl();
    if (!parent || (anchor != ControlAnchorOption::Right && anchor != ControlAnchorOption::Left)) {
        return;
    }
    const engine::Vector2 position = control->Position().Value();
    const GSize size = control->OuterSize().Value();
    const bool right = anchor == ControlAnchorOption::Right;
    // Anchoring right keeps the row and ends on the last column: width 3 in a parent 12 wide
    // starts at 10. Anchoring left goes to the very first cell.
    const engine::Vector2 target = right ? engine::Vector2{parent->InnerSize().Value().width - (size.width - 1), position.y} : engine::Vector2{1, 1};
    if (SamePosition(target, position)) {
        return;
    }
    // Only the siblings the control now covers move, each to a free place (beside the control
    // when anchored left, else the first free cell); with no room for one, nothing moves.
    std::vector<std::pair<ControlPtr, engine::Vector2>> moved{{control, position}};
    control->Move(target);
    for (const auto& sibling : GUI::GridHelper::GetOtherChild(control, parent)) {
        const GSize extent = sibling->OuterSize().Value();
        const engine::Vector2 at = sibling->Position().Value();
        if (!GUI::GridHelper::IsGridCollideWithSiblings(extent, at, {control})) {
            continue;
        }
        // Fetched anew for each sibling, so it includes the anchored control at its new cell and
        // the siblings already moved.
        const auto obstacles = GUI::GridHelper::GetOtherChild(sibling, parent);
        const auto isFree = [&](engine::Vector2 cell) {
            return cell.x >= 1 && cell.y >= 1 && GUI::GridHelper::IsGridFittingInParent(extent, cell, parent) &&
                   !GUI::GridHelper::IsGridCollideWithSiblings(extent, cell, obstacles);
        };
        std::optional<engine::Vector2> place;
        // Shifting by the anchored control's width clears it: with width 3 on columns 1 to 3, a
        // sibling at column 1 goes to 4.
        if (const engine::Vector2 beside{at.x + size.width, at.y}; !right && isFree(beside)) {
            place = beside;
        }
        const GSize inner = parent->InnerSize().Value();
        // Scans row by row from the top left. The test of `place` in both conditions stops the two
        // loops at the first free cell.
        for (float y = 1; !place && y + extent.height - 1 <= inner.height; ++y) {
            for (float x = 1; !place && x + extent.width - 1 <= inner.width; ++x) {
                if (isFree({x, y})) {
                    place = engine::Vector2{x, y};
                }
            }
        }
        if (!place) {
            for (auto undo = moved.rbegin(); undo != moved.rend(); ++undo) {
                undo->first->Move(undo->second);
            }
            MerrowinLab::Utils::AppLogger::PrintWarning("Not enough space to anchor the control " + control->Uid());
            return;
        }
        moved.emplace_back(sibling, at);
        sibling->Move(*place);
    }
}

void GridController::ChangePanelScrollDirection(const ControlPtr& control, Orientation direction)
{
    helper_.ChangePanelScrollDirection(control, direction);
}

void GridController::PrepareLayoutGridForNetwork(const ControlPtr& source, Network::NetworkEntityModel& target) const
{
    if (GUI::GridHelper::IsGridScrollable(source)) {
        // The stored inner size is the one the panel has without scrolling, so growth caused by
        // its content is not saved. `target` must already hold properties for the current
        // orientation.
        target.GetGridProps(GUI::OrientationTools::Current())->InnerSize = GUI::GridHelper::GetGridInnerSizeIfScrollDisabled(source);
    }
    if (source->GetControlType() != Models::ControlType::MainPanel) {
        return;
    }
    // A main panel fills the screen: its outer size is the screen's grid, which the model does
    // not keep (its live outer size stays zero and would overwrite the desktop's).
    for (const auto orientation : {States::ApplicationOrientation::L, States::ApplicationOrientation::P}) {
        const auto& entry = target.GetGridProps(orientation);
        // An orientation without an entry, or with a zero inner size, keeps what it has. The
        // scroll correction above has already run, so the outer size copies the corrected value.
        if (entry && entry->InnerSize != Models::GSize::Zero) {
            entry->OuterSize = entry->InnerSize;
        }
    }
}

} // namespace PVA::Core::Controllers
