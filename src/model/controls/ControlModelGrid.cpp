// The grid queries and cell operations of ControlModel.
#include "model/controls/ControlModel.h"

#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/events/ControlEvents.h"
#include "model/ObjectDisposedException.h"
#include "model/contracts/IScreenHelper.h"
#include "model/contracts/IWidget.h"

#include <algorithm>

namespace PVA::Core::Models {

using PVA::Core::Signals::ControlGridPropertyChangedEvent;

namespace {

// The main panel of this built-in widget never draws a grid.
constexpr const char* kNoGridMainPanelUid = "a63bc0c4";

// Types outside this list are not ruled out for good: CanDrawGrid also accepts a control whose
// CanBeParent() holds.
bool IsGridType(ControlType type)
{
    switch (type) {
    case ControlType::MainPanel:
    case ControlType::Panel:
    case ControlType::Button:
    case ControlType::Checkbox:
    case ControlType::Radiobutton:
    case ControlType::RadioButtonGroup:
    case ControlType::Tabs:
    case ControlType::Tab:
        return true;
    default:
        return false;
    }
}

} // namespace

void ControlModel::SetGridCells()
{
    // The check comes first, so a disposed control throws before the signal or the event goes out.
    if (isDisposed_) {
        throw ObjectDisposedException("Uid - " + uid_);
    }
    OnGridCellsChanged()->Execute();
    ControlGridPropertyChangedEvent::Invoke({Self(), GridPropType::None});
}

void ControlModel::SetGridCellSize(MerrowinLab::Utils::Decimal newSize)
{
    // Digits past the second decimal are cut before the value is narrowed to float, so 12.349 is
    // stored as 12.34.
    cellSize_->SetValue(static_cast<float>(newSize.Truncate(2).ToDouble()));
}

void ControlModel::ChangeScrollOrientation(PVA::Core::Models::Orientation newOrientation)
{
    const auto previous = scrollOrientation_;
    // The new value is stored before the event is raised, so a handler that reads the control back
    // sees it. Setting the same orientation again raises nothing.
    scrollOrientation_ = newOrientation;
    if (previous != newOrientation) {
        ControlGridPropertyChangedEvent::Invoke({Self(), GridPropType::ScrollOrientation});
    }
}

// A control at (2, 3) sized 4 x 2 gets the centre (4, 4, 0) and the second vector (1.5, 0.5, 0).
// Taking one cell off the size keeps neighbours that share an edge from counting as intersecting,
// because IsGridIntersect also accepts equal edges. A size below 1 makes the second vector
// negative.
MerrowinLab::Utils::Bounds ControlModel::GetBounds() const
{
    const auto position = position_->Value();
    const auto size = outerSize_->Value();
    return {{position.x + size.width / 2, position.y + size.height / 2, 0},
            {(size.width - 1) / 2, (size.height - 1) / 2, 0}};
}

bool ControlModel::IsGridIntersect(const MerrowinLab::Utils::Bounds& otherBound) const
{
    const auto bounds = GetBounds();
    const auto min = bounds.Min();
    const auto max = bounds.Max();
    const auto otherMin = otherBound.Min();
    const auto otherMax = otherBound.Max();
    // The boxes must overlap on all three axes, and touching is enough. GetBounds lies flat at z =
    // 0, so the other box has to reach z = 0 as well.
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
}

bool ControlModel::IsGridContains(engine::Vector2 point) const
{
    const auto bounds = GetBounds();
    const auto min = bounds.Min();
    const auto max = bounds.Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && min.z <= 0 && max.z >= 0;
}

// The outer size is counted in the parent's cells, so the parent's cell size scales it: 4 x 2
// cells of 25 give 100 x 50. GetGridInnerScreenSize uses the control's own cell size instead.
GSize ControlModel::GetGridOuterScreenSize() const
{
    if (controlType_ == ControlType::MainPanel) {
        // Present once the view layer has started.
        const auto* screen = IScreenHelper::Instance();
        return screen != nullptr ? screen->GetVirtualScreenSize() : GSize::Zero;
    }
    const auto parent = ParentControl();
    if (!parent) {
        // The condition groups as (isPreset_ || IsControlForPopup), so either one selects
        // PresetOuterSize. Other controls without a parent get GSize::One, not zero.
        return isPreset_ || IsControlForPopup ? PresetOuterSize : GSize::One;
    }
    const float cell = parent->CellSize().Value();
    const auto size = outerSize_->Value();
    return {size.width * cell, size.height * cell};
}

GSize ControlModel::GetGridInnerScreenSize() const
{
    const float cell = cellSize_->Value();
    const auto size = innerSize_->Value();
    return {size.width * cell, size.height * cell};
}

bool ControlModel::CanDrawGrid() const
{
    if (lifetimeState_ == EntityLifetimeState::Temporary) {
        return false;
    }
    if (!IsGridType(controlType_) && !CanBeParent()) {
        return false;
    }
    if (IsCompoundChild()) {
        return false;
    }
    if (controlType_ != ControlType::MainPanel) {
        return true;
    }
    const auto widget = GetParentWidget();
    const auto mainPanel = widget ? widget->GetMainPanel() : nullptr;
    // Only a main panel gets this far. When the widget or its main panel is absent there is no uid
    // to compare, and the grid is allowed.
    return !(mainPanel && mainPanel->Uid() == kNoGridMainPanelUid);
}

bool ControlModel::CanHaveChildren() const
{
    // A single cloneable child closes the control to children, while an empty list passes. The
    // entries of children_ are dereferenced unchecked, so none may be null.
    return CanDrawGrid() &&
           std::none_of(children_.begin(), children_.end(), [](const auto& child) { return child->IsCloneable(); });
}

bool ControlModel::CanSpawnPresetsInside() const { return CanHaveChildren() && !ControlModelExtensions::IsLocked(Self()); }

} // namespace PVA::Core::Models
