/*
 * Keeps a weak list of control facades and answers selection queries by filtering it on each call,
 * so the selection marks live on the facades and only one selected control is remembered here. The
 * queries and bulk actions go through RegisteredControls, which prunes first and hands out strong
 * pointers. Taps are routed by the editor machine's current state: into the multi-selection, out
 * of it, or on to a plain click event. Drags and resizes are passed to the grid machine, whose
 * state changes come back through a subscription that refreshes the resize handles.
 */
#include "editor/services/ControlInputManager.h"

#include "editor/events/EditorEvents.h"
#include "editor/states/EditorState.h"
#include "editor/states/EditorStateController.h"
#include "editor/states/GridState.h"
#include "editor/states/GridResizeStateArgs.h"
#include "editor/states/GridStateController.h"
#include "model/controls/ControlHelper.h"
#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/events/ControlEvents.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/facades/GridFacade.h"

#include <algorithm>

namespace PVA::Core::Services {

using Models::ControlType;
using States::EditorStateType;
using States::GridStateType;

// The callback uses this, so its subscription is kept as a member: the last one declared, hence
// the first destroyed, ahead of the registry that the callback reads.
ControlInputManager::ControlInputManager(Controllers::GridStateController& gridStates, Controllers::EditorStateController* editor)
    : gridStates_(gridStates), editor_(editor)
{
    // A drag or a resize hides the resize handle; the rest places it again.
    gridStateChanges_ = Controllers::GridStateController::OnStateChanged().Subscribe([this](const GridStateType&) {
        for (const auto& facade : GetSelectedControlsFacades()) {
            facade->EnableResize(facade->IsSelected);
        }
    });
}

// Const because the read-only queries call it; the list and its size mark are mutable for that
// reason. A disposed facade may still be held by someone else, so an expired pointer is not the
// only ground for removal.
void ControlInputManager::Prune() const
{
    std::erase_if(registered_, [](const std::weak_ptr<GUI::ControlFacade>& weak) {
        const auto facade = weak.lock();
        return !facade || facade->IsDisposed();
    });
    // The baseline from which Register measures the doubling.
    prunedSize_ = registered_.size();
}

std::vector<ControlInputManager::FacadePtr> ControlInputManager::RegisteredControls() const
{
    Prune();
    std::vector<FacadePtr> live;
    live.reserve(registered_.size());
    for (const auto& weak : registered_) {
        // Prune has just removed the expired entries, so lock gives a facade here and callers
        // dereference the results without a null check.
        live.push_back(weak.lock());
    }
    return live;
}

// With 10 facades left by the last prune the floor of 16 applies and the next prune comes at 32
// entries; with 40 left it comes at 80. Duplicates are not looked for: a facade registered twice
// is listed and counted twice.
void ControlInputManager::Register(const FacadePtr& facade)
{
    if (!facade) {
        return;
    }
    // The gone ones are pruned each time the registry has doubled, so it does not grow with every
    // re-render and a layout of many controls registers in linear time.
    if (registered_.size() >= 2 * std::max<std::size_t>(prunedSize_, 16)) {
        Prune();
    }
    registered_.push_back(facade);
}

// A disposed facade reads as no selection even while something else keeps it alive.
ControlInputManager::FacadePtr ControlInputManager::SelectedControl() const
{
    auto facade = selected_.lock();
    return facade && !facade->IsDisposed() ? facade : nullptr;
}

// Does not deselect what was selected before, so the multi-selection can add facades one at a
// time; a caller that wants a single selection deselects the old one itself.
void ControlInputManager::SelectControl(const FacadePtr& facade)
{
    const auto& control = facade ? facade->Control() : nullptr;
    if (!control) {
        return;
    }
    const auto parent = control->ParentControl();
    // A direct child of a radio button group is not selectable by itself. The return comes before
    // any change, so the present selection and the grids stay as they were.
    if (parent && parent->GetControlType() == ControlType::RadioButtonGroup) {
        return;
    }
    // Runs before the target is resolved, so the grids are switched even when a slave turns out to
    // have no master facade to select.
    RegisteredControlsDisableGridButAllowRaycast([](const GUI::ControlFacade& each) {
        return each.Control() && each.Control()->GetControlType() != ControlType::MainPanel;
    });
    FacadePtr target = facade;
    // A slave hands the selection to its master, so the facade remembered and marked below can
    // differ from the one passed in.
    if (control->ControlRole() == Control::Dynamic::ControlRole::Slave) {
        const auto master = Models::ControlModelExtensions::GetMasterControl(control);
        target = master ? GUI::ControlFacade::Of(*master) : nullptr;
    }
    if (!target) {
        return;
    }
    // Set before the scroll and Select, so code that these calls reach and that asks for
    // SelectedControl already gets the new one.
    selected_ = target;
    GUI::ControlHelper::TryScrollToControl(target->Control());
    target->Select();
}

// Matches by address. A null facade matches none, yet the remembered control is still cleared.
void ControlInputManager::DeselectControl(const FacadePtr& facade)
{
    RegisteredControlsDeselect([&facade](const GUI::ControlFacade& each) { return &each == facade.get(); });
}

void ControlInputManager::DeselectAllControls()
{
    RegisteredControlsDeselect([](const GUI::ControlFacade& each) { return each.IsSelected; });
}

void ControlInputManager::RegisteredControlsDeselect(const Filter& filter)
{
    // The loop runs over its own list of strong pointers, so a facade that registers or goes away
    // during Deselect cannot invalidate it.
    for (const auto& facade : RegisteredControls()) {
        if (filter(*facade)) {
            facade->Deselect();
        }
    }
    selected_.reset();
}

void ControlInputManager::ExitSelectedState()
{
    // The machine leaves its state first, while the select-mode marks are still set; they are
    // cleared afterwards on every registered facade. Without an editor only the marks are cleared.
    if (editor_) {
        editor_->ResetToDefaultStateInAppMode();
    }
    for (const auto& facade : RegisteredControls()) {
        facade->SetSelectMode(false);
    }
}

void ControlInputManager::RegisteredControlsDisableGridButAllowRaycast(const Filter& filter)
{
    for (const auto& facade : RegisteredControls()) {
        // The grid is tested first, so the filter is not asked about facades without one.
        if (facade->Grid() && filter(*facade)) {
            facade->Grid()->DisableGridButAllowRaycast();
        }
    }
}

// True when nothing is marked, which is how the first tap of a multi-selection is accepted
// whatever the control's type.
bool ControlInputManager::IsTrueForAllSelectedInSelectModeRegisteredControls(const Filter& filter) const
{
    const auto selected = GetAllSelectedInSelectMode();
    return std::all_of(selected.begin(), selected.end(), [&filter](const FacadePtr& facade) { return filter(*facade); });
}

int ControlInputManager::CountSelectedInSelectModeRegisteredControls(const Filter& filter) const
{
    const auto selected = GetAllSelectedInSelectMode();
    return static_cast<int>(std::count_if(selected.begin(), selected.end(), [&filter](const FacadePtr& facade) { return filter(*facade); }));
}

std::vector<ControlInputManager::FacadePtr> ControlInputManager::GetAllSelectedInSelectMode() const
{
    auto facades = RegisteredControls();
    std::erase_if(facades, [](const FacadePtr& facade) { return !facade->SelectedInSelectMode; });
    return facades;
}

std::vector<ControlInputManager::FacadePtr> ControlInputManager::GetSelectedControlsFacades() const
{
    auto facades = RegisteredControls();
    std::erase_if(facades, [](const FacadePtr& facade) { return !facade->IsSelected; });
    return facades;
}

std::vector<ControlInputManager::FacadePtr> ControlInputManager::GetSelectedControlsFromInput() const
{
    auto multi = GetAllSelectedInSelectMode();
    return multi.empty() ? GetSelectedControlsFacades() : multi;
}

// Matches GetSelectedControlsFacades entry for entry; a facade without a control gives a null
// entry.
std::vector<ControlInputManager::ControlPtr> ControlInputManager::GetSelectedControls() const
{
    std::vector<ControlPtr> controls;
    for (const auto& facade : GetSelectedControlsFacades()) {
        controls.push_back(facade->Control());
    }
    return controls;
}

// Without an editor or a current state no type matches, so the multi-selection and disconnected
// checks both read false.
bool ControlInputManager::IsEditorState(EditorStateType type) const
{
    const States::EditorState* state = editor_ ? editor_->CurrentState() : nullptr;
    return state && state->StateType() == type;
}

// With two controls of one type marked in the SelectControls state, a tap on a third of that type
// raises the toggle event, while a tap on another type ends the multi-selection. Either way the
// tap is used up and no click event follows. A slave's tap skips this branch and goes out as a
// click on mainModel.
void ControlInputManager::OnEditorTap(const ControlPtr& control, const ControlPtr& mainModel, bool isSlaveInEditorMode)
{
    const bool selecting = IsEditorState(EditorStateType::SelectControls);
    if (selecting && !isSlaveInEditorMode) {
        const ControlType type = control->GetControlType();
        if (!IsTrueForAllSelectedInSelectModeRegisteredControls(
                [type](const GUI::ControlFacade& facade) { return facade.Control() && facade.Control()->GetControlType() == type; })) {
            ExitSelectedState();
        } else {
            Signals::SelectControlInMultipleSelectionStateEvent::Invoke(Signals::SelectControlInMultipleSelectionStateEventSignalData(control));
        }
        return;
    }
    // Outside the SelectControls state, several marks can only be left over, so they are cleared
    // before the click is announced. A single mark is left alone.
    if (!selecting && GetAllSelectedInSelectMode().size() > 1) {
        ExitSelectedState();
    }
    Signals::ControlEditorClickEvent::Invoke(Signals::ControlEditorClickEventSignalData(mainModel));
}

// The state is tested before the exit changes it; false means nothing was touched.
bool ControlInputManager::TryExitSelectControls()
{
    if (!IsEditorState(EditorStateType::SelectControls)) {
        return false;
    }
    ExitSelectedState();
    return true;
}

bool ControlInputManager::IsEditorDisconnected() const { return IsEditorState(EditorStateType::Disconnect); }

// A missing state counts as default here but not as dragging below. The two are not opposites:
// during a resize both are false.
bool ControlInputManager::IsGridDefault() const
{
    const States::GridState* state = gridStates_.CurrentGridState();
    return !state || state->StateType() == GridStateType::Default;
}

bool ControlInputManager::IsGridDragging() const
{
    const States::GridState* state = gridStates_.CurrentGridState();
    return state && state->StateType() == GridStateType::Dragging;
}

void ControlInputManager::StartDragging(const ControlPtr& control) { gridStates_.SetState(GridStateType::Dragging, control); }

void ControlInputManager::StartResizeControl(const ControlPtr& control, GUI::GridHelper::GridPositionAnchor direction)
{
    gridStates_.SetState(GridStateType::Resize, States::GridResizeStateArgs{control, direction});
}

} // namespace PVA::Core::Services
