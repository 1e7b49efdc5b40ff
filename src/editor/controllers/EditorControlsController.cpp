/*
 * Makes, places and moves the control models of the editor, and builds the previews shown in menus
 * and popups. A real control made from a preset gets a parent, a free place, its properties and
 * its grid before its children are made inside it, because each child searches for room in that
 * grid. Network models and main panels take a shorter way through the model factory and the grid
 * controller. Previews share MakePreview, belong to no widget and have their cells fitted to a box
 * instead of searching for a place. Moving or restoring a control keeps its model and its facade
 * in step. The creating methods return null when nothing could be made, and callers have to check
 * for it.
 */
#include "editor/controllers/EditorControlsController.h"

#include "editor/controllers/GridController.h"
#include "editor/controllers/PropertyController.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"
#include "link/info/LayoutInfo.h"
#include "link/info/WidgetInfo.h"
#include "model/contracts/IControlFacade.h"
#include "model/contracts/IWidget.h"
#include "model/presets/ControlPreset.h"
#include "model/presets/IControlModelPreset.h"
#include "model/services/LegacyNetworkHelper.h"
#include "network/models/NetworkEntityModel.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "presentation/facades/ControlFacadeFactory.h"
#include "presentation/facades/ControlModelNetworkFactory.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/ControlView.h"
#include "presentation/facades/EntityFacade.h"
#include "presentation/grid/GridDecimal.h"
#include "presentation/facades/GridFacade.h"
#include "presentation/grid/GridHelper.h"
#include "runtime/dynamic/IClipboardControlsSorter.h"

#include <algorithm>
#include <cmath>

namespace PVA::Core::Controllers {

namespace {

using Models::ControlType;
using Models::GSize;
using Role = Control::Dynamic::ControlRole;

constexpr engine::Vector2 NoPlace{-1, -1};
// Limits how deep GetPresetParent looks for another parent: a container at nesting level 3 is
// still considered, one at level 4 is not.
constexpr int DeepestPresetParent = 3;

// A negative coordinate is how a search for free space reports that it found none, so (0, 5) is a
// place and (-1, -1) is not.
bool HasPlace(engine::Vector2 place)
{
    return place.x >= 0 && place.y >= 0;
}

void Toast(Installers::ToastContextType context)
{
    Signals::CreateToastEvent::Invoke(Signals::CreateToastEventSignalData(context));
}

// A null control, a control without a facade and a facade of another type all give null, so
// callers need a single check.
std::shared_ptr<GUI::EntityFacade> FacadeOf(const std::shared_ptr<Models::ControlModel>& control)
{
    return control ? std::dynamic_pointer_cast<GUI::EntityFacade>(control->Facade()) : nullptr;
}

// Returns a separate list rather than the parent's own, so MoveFacade can give children another
// parent while it loops over them. Entries that are not control models are left out.
std::vector<std::shared_ptr<Models::ControlModel>> DirectChildren(const std::shared_ptr<Models::ControlModel>& parent)
{
    std::vector<std::shared_ptr<Models::ControlModel>> children;
    for (const auto& each : parent->GetChildren()) {
        if (auto child = std::dynamic_pointer_cast<Models::ControlModel>(each)) {
            children.push_back(std::move(child));
        }
    }
    return children;
}

// Inside the parent's grid and clear of the siblings that take room there.
bool HoldsItsPlace(const std::shared_ptr<Models::ControlModel>& control, const std::shared_ptr<Models::ControlModel>& parent)
{
    const GSize size = control->OuterSize().Value();
    const engine::Vector2 pos = control->Position().Value();
    GUI::GridHelper::Controls obstacles;
    for (const auto& child : parent->GetVisibleChildren()) {
        // The control is left out because it would collide with itself; a sibling without a facade
        // is not counted as taking room.
        if (child != control && child->Facade()) {
            obstacles.push_back(child);
        }
    }
    return GUI::GridHelper::IsGridFittingInParent(size, pos, parent) && !GUI::GridHelper::IsGridCollideWithSiblings(size, pos, obstacles);
}

GridController::PresetGrid GridOf(const Models::IControlModelPreset& preset)
{
    return {preset.OuterSize(), preset.InnerSize(), preset.Position()};
}

// Gives the model a record of its own, so a change to it does not reach the preset that shares the
// source. A null source stays null.
template <class T>
std::shared_ptr<T> CopyOf(const std::shared_ptr<const T>& source)
{
    return source ? std::make_shared<T>(*source) : nullptr;
}

// A preview of `outer` cells at 100 units a cell, shrunk evenly to the box's width, then to its
// height; the cell size is the fitted width over the inner width. None for a grid without columns.
std::optional<MerrowinLab::Utils::Decimal> PreviewCellSize(GSize outer, GSize inner, engine::Vector2 box)
{
    using GUI::GridDecimal;
    // A control with no grid of its own (a button, a label) spreads its cells over its outer size.
    if (inner.width <= 0) {
        inner = outer;
    }
    // Also keeps the division at the end from dividing by zero when the outer width, used in place
    // of the inner one, is zero as well.
    if (inner.width <= 0) {
        return std::nullopt;
    }
    const GridDecimal hundred = GridDecimal::FromInt(100);
    // For outer 4 by 2, inner 8 by 4 and a box of 200 by 80, the size starts at 400 by 200. The
    // width limit halves it to 200 by 100, the height limit scales that by 0.8 to 160 by 80, and
    // the cell size is 160 / 8 = 20.
    GridDecimal width = GridDecimal::FromFloat(outer.width) * hundred;
    GridDecimal height = GridDecimal::FromFloat(outer.height) * hundred;
    const auto shrinkTo = [&](const GridDecimal& size, float limit) {
        // A negative limit counts as zero, which shrinks the preview to nothing instead of turning
        // its size negative.
        const GridDecimal bound = GridDecimal::FromFloat(std::max(limit, 0.0F));
        if (size > bound) {
            // The factor must be computed before either side changes, because `size` refers to the
            // width or height that is about to be overwritten.
            const GridDecimal kept = bound / size;
            width = width * kept;
            height = height * kept;
        }
    };
    shrinkTo(width, box.x);
    // Looks at the height already reduced by the first call, so the preview is not shrunk for the
    // same excess twice.
    shrinkTo(height, box.y);
    return (width / GridDecimal::FromFloat(inner.width)).ToDecimal2();
}

// Previews show toggles switched on.
void ShowToggleOn(const Models::ControlModel& control)
{
    if (control.GetControlType() != ControlType::Toggle) {
        return;
    }
    // A toggle without the value property or without its boolean attribute is left as it is.
    const auto property = control.GetProperty(Models::PropertyType::Value);
    if (const auto attribute = property ? property->GetAttribute(Models::AttributeType::BooleanValue) : nullptr) {
        attribute->SetValues(std::make_shared<Models::AttributeValue>(Models::DynamicValue(true)), false);
    }
}

// Walks the whole subtree: a facade that is no control facade, or has no grid, is passed over but
// its children are still visited.
void SwitchGridViewsOff(const GUI::EntityFacade& facade)
{
    if (const auto* control = dynamic_cast<const GUI::ControlFacade*>(&facade); control && control->Grid()) {
        control->Grid()->EnableGridView(false);
    }
    for (const auto& child : facade.Children()) {
        SwitchGridViewsOff(*child);
    }
}

} // namespace

// The macrotype catalogue, the facade factory and the clipboard sorter may be null, and their uses
// here check for that; the parameters taken by reference are required.
EditorControlsController::EditorControlsController(GridController& grid, PropertyController& properties,
                                                   GUI::ControlModelNetworkFactory& models,
                                                   Network::ControlMacrotypeDataDistributor* macrotypes, GUI::ControlFacadeFactory* facades,
                                                   Control::Dynamic::IClipboardControlsSorter* clipboard)
    : grid_(grid), helper_(grid.GetGridHelper()), properties_(properties), models_(models), macrotypes_(macrotypes), facades_(facades),
      clipboard_(clipboard)
{
}

// Only a caller that passes the control itself as `sizeForMe` can get the fixed place; a caller
// with just a size gets the normal search.
engine::Vector2 EditorControlsController::FreePlace(GSize size, const ControlPtr& parent, const ControlPtr& sizeForMe) const
{
    const ControlType parentType = parent->GetControlType();
    if (sizeForMe && sizeForMe->GetControlType() == ControlType::Button &&
        (parentType == ControlType::Tabs || parentType == ControlType::ToggleBar)) {
        // A button going back into tabs or a toggle bar gets this place without a search, so it is
        // not refused for lack of room.
        return {2, 2};
    }
    return helper_.GetParentGridFreeSpace_OrExpandScroll(size, parent);
}

// Gives the status as a plain number and passes no control, so the fixed place for buttons does
// not apply here.
int EditorControlsController::GetControlInsertStatus(const Models::IControlModelPreset& preset, const ControlPtr& parent)
{
    return static_cast<int>(GetControlInsertStatus(preset.OuterSize(), parent));
}

EditorControlsController::ControlInsertStatus EditorControlsController::GetControlInsertStatus(GSize outerSize, const ControlPtr& model,
                                                                                              const ControlPtr& sizeForMe)
{
    // The one refusal without a toast; the two below tell the user why the insert failed.
    if (!model || !model->CanHaveChildren()) {
        return ControlInsertStatus::InvalidParentControlType;
    }
    const GSize inner = model->InnerSize().Value();
    // A control exactly as large as the inner grid passes: 10 wide fits into 10, 11 does not. This
    // comes before the search for a place, so free room can't make up for a control that is too
    // large.
    if (outerSize.width > inner.width || outerSize.height > inner.height) {
        Toast(Installers::ToastContextType::ControlInsertToLarge);
        return ControlInsertStatus::ControlTooLarge;
    }
    if (!HasPlace(FreePlace(outerSize, model, sizeForMe))) {
        Toast(Installers::ToastContextType::ControlInsertNoSpace);
        return ControlInsertStatus::NotEnoughSpace;
    }
    return ControlInsertStatus::Ok;
}

EditorControlsController::ControlPtr EditorControlsController::GetPresetParent(GSize size, const ControlPtr& parentModel) const
{
    if (!parentModel) {
        return nullptr;
    }
    // The requested parent is preferred whenever it has room; its descendants are looked at only
    // after that fails.
    if (HasPlace(FreePlace(size, parentModel))) {
        return parentModel;
    }
    std::vector<ControlPtr> ordered;
    for (const auto& each : parentModel->GetChildrenRecursive()) {
        ordered.push_back(each);
    }
    // Puts the shallowest containers first. The sort is stable, so descendants at levels 2, 3, 2
    // are tried as first, third, second.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ControlPtr& a, const ControlPtr& b) { return a->NestingLevel().Value() < b->NestingLevel().Value(); });
    for (const auto& candidate : ordered) {
        // The cheap tests come first, so the search for free space runs only for containers that
        // could be chosen at all.
        if (candidate->CanHaveChildren() && candidate->NestingLevel().Value() <= DeepestPresetParent &&
            HasPlace(FreePlace(size, candidate))) {
            return candidate;
        }
    }
    return nullptr;
}

EditorControlsController::ControlPtr EditorControlsController::CreateModel(const std::shared_ptr<Models::IControlModelPreset>& preset,
                                                                         const ControlPtr& target, bool deep, bool manualInsert)
{
    if (!preset) {
        return nullptr;
    }
    // `deep` marks the calls for a preset's children: they must land in the model just made for
    // their parent, while the top control may be moved to a descendant that has room.
    const ControlPtr parent = deep ? target : GetPresetParent(preset->OuterSize(), target);
    if (!parent) {
        return nullptr;
    }
    // Searched before the model exists, so the new control can't be in its own way. Only a top
    // control that is not inserted by hand is placed near the input.
    const engine::Vector2 place = deep || manualInsert ? helper_.GetParentGridFreeSpace_OrExpandScroll(preset->OuterSize(), parent)
                                                       : helper_.GetParentGridFreeSpaceNearInput(preset->OuterSize(), parent);
    const auto widget = parent->GetParentWidget();
    auto model = models_.GetModel(preset->ControlType(), widget, parent, nullptr, Role::None);
    if (!model) {
        return nullptr;
    }
    // The model is taken off the parent and disposed before null is returned, so a failed insert
    // leaves no child behind.
    if (!HasPlace(place)) {
        parent->RemoveChild(model);
        model->Dispose();
        return nullptr;
    }
    model->Move(place);
    SetControlMacrotypeSource(model, *preset);
    properties_.InitializeControlProperties(model, *preset);
    grid_.InitializePresetControl(model, parent, GridOf(*preset), deep);
    // A control placed by the user's input is positioned again now that its grid has been set up.
    // A manual insert is checked instead and moved only if it no longer fits where it was put.
    if (!deep && !manualInsert) {
        grid_.SetControlPositionToUserInput(model, false, true);
    } else if (!deep && !HoldsItsPlace(model, parent)) {
        // A preset without a size of its own was placed for no size and sized only now.
        const engine::Vector2 sized = helper_.GetParentGridFreeSpace_OrExpandScroll(model->OuterSize().Value(), parent);
        // The second search uses the size the model really has; if that finds no room either, the
        // insert is undone as above.
        if (!HasPlace(sized)) {
            parent->RemoveChild(model);
            model->Dispose();
            return nullptr;
        }
        model->Move(sized);
    }
    // These two flags exist only on a full ControlPreset; with another kind of preset the model
    // keeps its own values.
    if (const auto* full = dynamic_cast<const Models::ControlPreset*>(preset.get())) {
        model->IsCompound = full->IsCompound();
        model->IgnoreChildProperties = full->IgnoreChildProperties();
    }
    // Comes after the grid set-up because the children are placed in this model's grid. The
    // results are not checked: a child without room is left out and the parent stays.
    for (const auto& child : preset->GetChildren()) {
        CreateModel(child, model, true, false);
    }
    model->PresetUid = preset->PresetUid();
    model->SetCanBeParent(preset->IsParent());
    model->IsEditable = preset->IsEditable();
    model->Name = preset->Name();
    model->Description = preset->Description();
    model->SetControlGroup(preset->ControlGroup());
    model->PresetLegacyLayoutData = CopyOf(preset->LegacyLayoutData());
    model->PresetLegacyWidgetData = CopyOf(preset->LegacyWidgetData());
    model->SetParentWidget(widget);
    return model;
}

// Looks the entry up by control type and the preset's UI version. Without a catalogue the source
// is null, and a miss is logged only for version 0.
void EditorControlsController::SetControlMacrotypeSource(const ControlPtr& control, const Models::IControlModelPreset& preset) const
{
    const auto version = preset.GetPresetUiVersion();
    control->CreatedFromMacrotype = macrotypes_ ? macrotypes_->GetControlMacrotype(control->GetControlType(), version) : nullptr;
    // Version 0 is a real one when the catalogue holds the type at 0.
    if (version == 0 && !control->CreatedFromMacrotype) {
        MerrowinLab::Utils::AppLogger::PrintError("Control preset version is 0! Cannot set macrotype source for control: " + control->ToString());
    }
}

void EditorControlsController::MoveFacade(const ControlPtr& control, const ControlPtr& parent, std::optional<engine::Vector2> newPos)
{
    // The old parent and level have to be read before TryChangeGridParent; afterwards the slaves
    // could not be found and the levels not compared.
    const auto oldParent = control->ParentControl();
    const int oldLevel = control->NestingLevel().Value();
    const auto facade = FacadeOf(control);
    const auto parentFacade = FacadeOf(parent);
    // The facade is off its old parent while the model changes, and is attached and redrawn once
    // the control has its new position.
    if (facade) {
        facade->DetachFromParent();
    }
    grid_.TryChangeGridParent(control, parent);
    if (newPos) {
        control->Move(*newPos);
    } else {
        // The second argument tells whether the control went deeper: from level 2 to 3 it is true,
        // from 3 to 2 or within one level it is false.
        grid_.SetControlPositionToUserInput(control, control->NestingLevel().Value() > oldLevel, true);
    }
    if (facade && parentFacade) {
        facade->SetParent(parentFacade);
        parentFacade->AddChild(facade);
        facade->ReDraw();
    }
    // A master takes its slaves along. The calls made for the slaves stop here, so the recursion
    // is one step deep.
    if (control->ControlRole() != Role::Master || !oldParent) {
        return;
    }
    for (const auto& sibling : DirectChildren(oldParent)) {
        if (sibling->ControlRole() != Role::Slave) {
            continue;
        }
        // A slave with a facade goes the full way, to the same position as its master; one without
        // a facade only changes its parent in the model.
        if (FacadeOf(sibling)) {
            MoveFacade(sibling, parent, newPos);
        } else {
            grid_.TryChangeGridParent(sibling, parent);
        }
    }
}

void EditorControlsController::ChangeControlParent(const ControlPtr& control, const ControlPtr& parent, std::optional<engine::Vector2> newPos)
{
    if (!control || !parent) {
        return;
    }
    MoveFacade(control, parent, newPos);
    // Needed after a master's move because its slaves may have been sent to the same position; the
    // sorter spreads them out.
    if (clipboard_ && control->ControlRole() == Role::Master) {
        // The sorter lays the new parent's children out by item number; it needs no cluster.
        clipboard_->SortClipboardControls(parent, control, nullptr);
    }
    // Redrawn last, so the parent shows the order the sorter left.
    if (const auto parentFacade = FacadeOf(parent)) {
        parentFacade->ReDraw();
    }
}

void EditorControlsController::RestoreHiddenControl(const std::shared_ptr<Models::IWidget>& widget, const ControlPtr& realControl)
{
    if (!widget || !realControl) {
        return;
    }
    const auto parent = realControl->ParentControl();
    // The restored control's facades are hung under this one, so without it nothing is changed.
    const auto parentFacade = FacadeOf(parent);
    if (!parentFacade) {
        return;
    }
    // The control itself is passed along, which lets a button return to its tabs or toggle bar
    // without a search. If it is refused for its size or for lack of room, the check has already
    // shown the toast.
    if (GetControlInsertStatus(realControl->OuterSize().Value(), parent, realControl) != ControlInsertStatus::Ok) {
        return;
    }
    grid_.RestoreHiddenControl(realControl);
    // Asked again after the restore: a control that is still hidden gets no facade.
    if (facades_ && !realControl->IsHidden()) {
        facades_->SetFacadeRecursive(realControl, parentFacade);
    }
}

void EditorControlsController::AlignChildren(const ControlPtr& controlParent, const std::function<bool(const ControlPtr&)>& filter,
                                             const std::function<int(const ControlPtr&)>& orderBy)
{
    if (!controlParent) {
        return;
    }
    // True fills rows from left to right and goes on downwards; only a scrollable parent with
    // horizontal orientation fills columns from top to bottom and goes on to the right.
    const bool vertical =
        !GUI::GridHelper::IsGridScrollable(controlParent) || controlParent->ScrollOrientation() != Models::Orientation::Horizontal;
    auto children = DirectChildren(controlParent);
    if (orderBy) {
        const bool ascending = controlParent->DynamicOrderChildByIdAscending;
        // Descending order swaps the operands instead of negating the result, since a comparison
        // that is true for equal items would break the sort. Equal numbers keep their present
        // order in both directions.
        std::stable_sort(children.begin(), children.end(),
                         [&](const ControlPtr& a, const ControlPtr& b) { return ascending ? orderBy(a) < orderBy(b) : orderBy(b) < orderBy(a); });
    }
    const GSize inner = controlParent->InnerSize().Value();
    // Offsets counted from zero; the position adds one, so the first child stands at (1, 1).
    float x = 0;
    float y = 0;
    float columnBase = 0;
    for (const auto& child : children) {
        // A child that is filtered out keeps its position and takes up no room in the new
        // arrangement.
        if (filter && !filter(child)) {
            continue;
        }
        const engine::Vector2 target{x + 1, y + 1};
        if (child->Position().Value() == target) {
            child->MoveForce(target);
        } else {
            child->Move(target);
        }
        const GSize size = child->OuterSize().Value();
        if (vertical) {
            // Asks whether another child of the same width would fit after this one. With an inner
            // width of 10 and children 4 wide, 0 + 8 fits and the next starts at x = 4; there 4 +
            // 8 is too much, so the third starts a new row at x = 0.
            if (x + 2 * size.width > inner.width) {
                x = 0;
                // The row grows by the height of the child that closes it. Fractions are cut off
                // so positions stay on whole cells: 2.5 counts as 2.
                y += std::trunc(size.height);
            } else {
                x += std::trunc(size.width);
            }
        } else if (y + 2 * size.height > inner.height) {
            // The same test turned by 90 degrees: with an inner height of 6 and children 3 high
            // and 4 wide, two stand in a column and the third goes to (5, 1).
            y = 0;
            columnBase += std::trunc(size.width);
            x = columnBase;
        } else {
            y += std::trunc(size.height);
            x = columnBase;
        }
    }
}

EditorControlsController::ControlPtr EditorControlsController::CreateModel(Network::NetworkEntityModel& netModel,
                                                                         const std::shared_ptr<Models::IEntityModel>& parent,
                                                                         const std::shared_ptr<Models::IWidget>& widget)
{
    // A main panel has no control above it, so the given parent is ignored and the widget takes
    // its place.
    if (netModel.ControlType == ControlType::MainPanel) {
        return CreateWidgetMainPanel(netModel, widget);
    }
    auto control = models_.GetModel(netModel.ControlType, widget, parent, &netModel, Role::None);
    if (control) {
        grid_.SetGridModelCells(control, false);
    }
    return control;
}

EditorControlsController::ControlPtr EditorControlsController::CreateWidgetMainPanel(Network::NetworkEntityModel& netModel,
                                                                                   const std::shared_ptr<Models::IWidget>& widget)
{
    // The widget is passed twice, as the owner and as the parent of the panel.
    auto panel = models_.GetModel(netModel.ControlType, widget, widget, &netModel, Role::None);
    if (panel) {
        grid_.SetGridModelCells(panel, false);
    }
    return panel;
}

// With no network model to read from, the panel's sizes are worked out from the widget.
EditorControlsController::ControlPtr EditorControlsController::CreateWidgetMainPanel(const std::shared_ptr<Models::IWidget>& widget)
{
    auto panel = models_.GetModel(ControlType::MainPanel, widget, widget, nullptr, Role::None);
    if (panel) {
        grid_.InitializeMainPanelSizes(panel, widget);
    }
    return panel;
}

EditorControlsController::ControlPtr EditorControlsController::CreateWidgetMainPanel(const std::shared_ptr<Models::IWidget>& widget,
                                                                                   GSize innerSize)
{
    auto panel = CreateWidgetMainPanel(widget);
    if (!panel) {
        return nullptr;
    }
    const GSize inner = panel->InnerSize().Value();
    // Resized only when the wanted size is larger in at least one direction: a 20 by 10 panel
    // stays as it is for 18 by 10 but is recalculated for 18 by 12.
    if (inner.width < innerSize.width || innerSize.height > inner.height) {
        panel->ResizeInner(helper_.CalculateGridInnerSizeBasedOnWidth(panel, innerSize, false));
    }
    grid_.SetGridModelCells(panel, true);
    return panel;
}

// The shared first half of both preset previews. The callers choose the uid and do the final
// sizing, and no free place is searched for.
EditorControlsController::ControlPtr EditorControlsController::MakePreview(const Models::IControlModelPreset& preset, const ControlPtr& parent,
                                                                          std::string uid, bool deep)
{
    auto model = models_.GetModel(preset.ControlType(), nullptr, parent, nullptr, Role::None);
    if (!model) {
        return nullptr;
    }
    model->SetUid(std::move(uid));
    // Marked first: a preset's tabs and toggle bars keep their own inner grid when resized.
    model->SetAsPreset(true);
    model->PresetUid = preset.PresetUid();
    model->PresetLegacyWidgetData = CopyOf(preset.LegacyWidgetData());
    SetControlMacrotypeSource(model, preset);
    properties_.InitializeControlProperties(model, preset);
    grid_.InitializePresetControl(model, parent, GridOf(preset), deep);
    return model;
}

// Used on the top model of a preview only, which callers mark as a preset before they come here.
void EditorControlsController::FitPresetOuterSize(const ControlPtr& model, engine::Vector2 controlSize) const
{
    // Keeps the full box, while the cells get what is left inside the padding: a box of 200 by 100
    // with a padding of 10 by 5 leaves 180 by 90.
    model->PresetOuterSize = GSize(controlSize);
    const engine::Vector2 padding = GUI::GridHelper::GetGridPaddingOffset(model);
    model->SetGridCellSize(helper_.CalculateCellSize(model, GSize(controlSize - padding * 2)));
}

EditorControlsController::ControlPtr EditorControlsController::CreateFakeModel(const std::shared_ptr<Models::IControlModelPreset>& preset,
                                                                             engine::Vector2 controlSize, const ControlPtr& parent, bool deep)
{
    // Each preview gets a new uid, so several previews of one preset can be told apart.
    const auto model = preset ? MakePreview(*preset, parent, Services::LegacyNetworkHelper::GetUId(), deep) : nullptr;
    if (!model) {
        return nullptr;
    }
    // Only the top model is fitted to the box; children keep the sizes MakePreview gave them, and
    // `controlSize` is merely handed down.
    if (!deep) {
        model->ResizeOuter(preset->OuterSize());
        model->ResizeInner(preset->InnerSize());
        if (const auto cell = PreviewCellSize(preset->OuterSize(), preset->InnerSize(), controlSize)) {
            model->SetGridCellSize(*cell);
        }
    }
    for (const auto& child : preset->GetChildren()) {
        CreateFakeModel(child, controlSize, model, true);
    }
    return model;
}

// Works on a clone cut off from the parent, so neither fitting the cells nor later changes to the
// preview's cell size touch the control in the layout.
EditorControlsController::ControlPtr EditorControlsController::CreateFakeModel(const ControlPtr& control, engine::Vector2 parentSize)
{
    auto copy = control ? control->Clone() : nullptr;
    if (!copy) {
        return nullptr;
    }
    copy->SetParent(nullptr);
    copy->PresetUid = control->PresetUid;
    if (const auto cell = PreviewCellSize(control->OuterSize().Value(), control->InnerSize().Value(), parentSize)) {
        copy->SetGridCellSize(*cell);
    }
    return copy;
}

EditorControlsController::ControlPtr EditorControlsController::CreateFakePresetModel(const std::shared_ptr<Models::IControlModelPreset>& preset,
                                                                                   engine::Vector2 controlSize, const ControlPtr& parent, bool deep)
{
    // Here the model carries the preset's own uid, unlike in CreateFakeModel, so previews of the
    // same preset share it.
    const auto model = preset ? MakePreview(*preset, parent, preset->PresetUid(), deep) : nullptr;
    if (!model) {
        return nullptr;
    }
    // Done at each level, not just for the top model as in CreateFakeModel.
    model->ResizeOuter(preset->OuterSize());
    // Listeners are told even when the value stays the same.
    model->IsScrollable().SetValueAndForceNotify(preset->HasCloneableChildren());
    model->ResizeInner(preset->InnerSize());
    if (!deep) {
        FitPresetOuterSize(model, controlSize);
        // A scrollable top model is cut back to the inner grid it would have without scrolling,
        // after its cells have been fitted to the box.
        if (model->IsScrollable().Value()) {
            model->ResizeInner(GUI::GridHelper::GetGridInnerSizeIfScrollDisabled(model));
        }
    }
    for (const auto& child : preset->GetChildren()) {
        CreateFakePresetModel(child, controlSize, model, true);
    }
    return model;
}

// Changes the given model and its subtree in place and makes no copy.
void EditorControlsController::PrepareModelForHiddenMenu(const ControlPtr& model, engine::Vector2 controlSize, bool deep) const
{
    if (!model) {
        return;
    }
    model->SetAsPreset(true);
    model->IsScrollable().SetValueAndForceNotify(model->HasCloneableChildren());
    // Only the top model is cut off from its parent and fitted; the children must stay attached to
    // be drawn with it.
    if (!deep) {
        model->SetParent(nullptr);
        FitPresetOuterSize(model, controlSize);
    }
    for (const auto& child : model->Children()) {
        PrepareModelForHiddenMenu(child, controlSize, true);
    }
}

std::shared_ptr<GUI::EntityFacade> EditorControlsController::CreateFacadeForPopup(const ControlPtr& control,
                                                                                   const std::shared_ptr<GUI::EntityFacade>& parent)
{
    if (!facades_ || !control) {
        return nullptr;
    }
    // Set before the facade is made, so it already holds while the facade is being built.
    control->IsControlForPopup = true;
    // Applies to nested controls only; the top one keeps the cell size it came with, which for a
    // preview was fitted to its box.
    if (parent) {
        grid_.SetGridModelCells(control, true);
    }
    const auto facade = facades_->SetFacadeTo(control, parent);
    if (!facade) {
        return nullptr;
    }
    if (auto* view = dynamic_cast<GUI::ControlView*>(facade->View())) {
        view->SetFontFixerScaleToFit(true);
    }
    // Children are finished first, including their own soft dispose. Hidden children get no
    // facade, and a child whose facade fails is skipped without stopping the rest.
    for (const auto& child : control->GetVisibleChildren()) {
        CreateFacadeForPopup(child, facade);
    }
    // Has to come before the redraw, or the picture would show the toggle in its old state.
    ShowToggleOn(*control);
    // After the draw: an editor-mode draw of a control that is no preset switches its grid on.
    facade->ReDraw();
    SwitchGridViewsOff(*facade);
    // The preview is a picture: it no longer follows the model nor takes input.
    facade->SoftDispose();
    return facade;
}

} // namespace PVA::Core::Controllers
