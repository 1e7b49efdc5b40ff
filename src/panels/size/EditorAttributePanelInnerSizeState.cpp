/*
 * Lets a size panel change a container's inner size one step at a time, by best fit, or back to
 * its default. A press passes the parent lock check, then changes the model through a command or
 * ControlResizer, and UpdateViewState rereads the model for the label and redraws the grid. The
 * panel is rented on entry and given back on exit, and its callbacks capture this state, so they
 * must not outlive it.
 */
#include "panels/size/EditorAttributePanelInnerSizeState.h"

#include "editor/commands/SetControlInnerSizeCommand.h"
#include "editor/commands/SetControlInnerSizeIncrementallyCommand.h"
#include "editor/controllers/GridController.h"
#include "foundation/app/OrientationTools.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/events/ExecuteCommandEvent.h"
#include "network/ToastExtensions.h"
#include "panels/size/SizeEditorPanelView.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/facades/GridFacade.h"
#include "presentation/grid/ControlResizer.h"
#include "presentation/grid/GridHelper.h"
#include "toolkit/ControlPropertyUiSettings.h"

#include <sstream>

namespace PVA::GUI {
namespace {

// Default stream formatting keeps six significant digits and drops trailing zeros, so 4.0f gives
// "4" and 2.5f gives "2.5".
std::string Shortest(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

// Looks at the parent's lock, not the control's own, and shows the toast itself, so call it just
// when the user has asked for a change. A control without a parent counts as unlocked.
bool EditorAttributePanelInnerSizeState::CheckLockState() const
{
    const auto parent = Data().Control ? Data().Control->ParentControl() : nullptr;
    if (parent && Core::Models::ControlModelExtensions::IsLocked(parent)) {
        Network::ToastExtensions::NotifyControlBlockedInnerSizeChange();
        return true;
    }
    return false;
}

std::string EditorAttributePanelInnerSizeState::ValueText() const
{
    if (!Data().Control) {
        return {};
    }
    // Reads the model afresh, so a size of 4 by 6 gives "X: 4, Y: 6" in portrait. Without a
    // control the text is empty.
    const auto size = Data().Control->InnerSize().Value();
    const std::string separator = OrientationTools::SelectOnOrientation(std::string("\n"), std::string(", "));
    return "X: " + Shortest(size.width) + separator + "Y: " + Shortest(size.height);
}

std::string EditorAttributePanelInnerSizeState::ResetTitleName() const
{
    const auto* texts = ControlPropertyUiSettings::Instance();
    return texts != nullptr ? texts->GetPropertyUiText(Core::Models::PropertyType::CellDensity) : std::string();
}

void EditorAttributePanelInnerSizeState::UpdateViewState() const
{
    if (rentedPanel_ != nullptr) {
        rentedPanel_->SetSizeValue(ValueText());
    }
    // The grid is redrawn even when no panel is rented; a missing control, facade or grid just
    // skips this step.
    const auto facade = Data().Control ? ControlFacade::Of(*Data().Control) : nullptr;
    if (auto* grid = facade ? facade->Grid() : nullptr) {
        grid->ReDraw();
    }
}

void EditorAttributePanelInnerSizeState::Step(int modifier)
{
    // The control is tested before the lock, so a press without a control ends silently and shows
    // no toast.
    if (!Data().Control || CheckLockState()) {
        return;
    }
    Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<Core::Commands::SetControlInnerSizeIncrementallyCommand>(Data().Control, modifier)});
    UpdateViewState();
}

void EditorAttributePanelInnerSizeState::OnIncrementSizeClick() { Step(1); }

void EditorAttributePanelInnerSizeState::OnDecrementSizeClick() { Step(-1); }

void EditorAttributePanelInnerSizeState::OnAutoFitSizeClick()
{
    if (!Data().Control || CheckLockState()) {
        return;
    }
    ControlResizer::SetBestFit(Data().Control);
    UpdateViewState();
}

void EditorAttributePanelInnerSizeState::OnResetAccepted()
{
    const auto* grid = Core::Controllers::GridController::Instance();
    if (!Data().Control || grid == nullptr || CheckLockState()) {
        return;
    }
    // The current size goes into the command next to the default, so it has to be read here,
    // before the command runs and replaces it.
    const auto fallback = grid->GetGridHelper().GetControlDefaultInnerSize(Data().Control);
    Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<Core::Commands::SetControlInnerSizeCommand>(
        Data().Control, fallback, Data().Control->InnerSize().Value(), true)});
    UpdateViewState();
}

void EditorAttributePanelInnerSizeState::OnStateEnter(const std::any&)
{
    rentedPanel_ = Rent<SizeEditorPanelView>(AttributeEditorPanelType::SizeEditor);
    if (rentedPanel_ == nullptr) {
        return;
    }
    // No property is named here: the InnerSize mode alone is what makes the panel offer auto-fit,
    // and the hint falls through to the cell-size key.
    rentedPanel_->EnablePanel(Core::Models::PropertyType::None, Core::Models::AttributeType::CellSize, SizePanelMode::InnerSize);
    rentedPanel_->SubscribeToIncrementAction([this] { OnIncrementSizeClick(); });
    rentedPanel_->SubscribeToDecrementAction([this] { OnDecrementSizeClick(); });
    rentedPanel_->SubscribeToAutoFitAction([this] { OnAutoFitSizeClick(); });
    rentedPanel_->SubscribeToResetAction([this] { OnResetSizeClick(); });
    UpdateViewState();
    // The panel lays itself out again on rotation but reuses its cached text, which still holds
    // the old separator. This handler builds the text anew.
    orientation_ = Core::Signals::AppOrientationStateChangedEvent::SubscribeToken(
        [this](const Core::Signals::AppOrientationStateChangedEvent::SignalData&) { UpdateViewState(); });
}

void EditorAttributePanelInnerSizeState::OnStateExit()
{
    // Disposed before the panel goes back, so that a later rotation can't write this control's
    // size into a panel that is no longer held here.
    orientation_.Dispose();
    ReturnPanel(rentedPanel_);
    rentedPanel_ = nullptr;
}

} // namespace PVA::GUI
