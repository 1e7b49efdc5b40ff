/*
 * Drives the icon picker's tabs from action commands. Initialize subscribes OnActionCommandSignal,
 * which turns a command into a tab type and passes it to SetState; that drops a request for the
 * current type, and Switch does the rest. Switch builds the state, hands it to the base controller
 * and then announces the type, so listeners run after the base call. Tab states are built from the
 * attached services, so Attach has to come before a tab can open.
 */
#include "shell/states/IconPickerStateController.h"

#include "foundation/commands/BinaryDialogData.h"
#include "foundation/utils/EnumUtils.h"
#include "network/events/NetworkEvents.h"
#include "shell/IDialogMenuStateController.h"
#include "shell/IDropdownMenuStateController.h"
#include "shell/iconpicker/AppIconPickerMenuController.h"

namespace PVA::GUI {

using Command = Network::ActionCommandParser::CommandType;
using Tab = ToolBarAppIconPickerTabActionType;

AppIconPickerState* IconPickerStateController::CurrentState() const
{
    return dynamic_cast<AppIconPickerState*>(StateController::CurrentState());
}

AppIconPickerStateType IconPickerStateController::CurrentType() const
{
    const auto* state = CurrentState();
    return state ? state->StateType() : AppIconPickerStateType::Default;
}

void IconPickerStateController::SetState(AppIconPickerStateType type, const std::any& args)
{
    if (const auto* current = CurrentState(); current && current->StateType() == type) {
        return;
    }
    Switch(type, args);
}

void IconPickerStateController::Switch(AppIconPickerStateType type, const std::any& args)
{
    std::unique_ptr<AppIconPickerState> state;
    // Default needs no services, so the picker can be closed before Attach. A tab type without
    // services leaves the pointer null, and CurrentType then reports Default.
    if (type == AppIconPickerStateType::Default) {
        state = std::make_unique<AppIconPickerDefaultState>();
    } else if (services_) {
        state = std::make_unique<AppIconPickerTabState>(type, services_->Sheet, services_->Tabs);
    }
    StateController::SetState(std::move(state), args);
    onStateChanged_.Execute(type);
}

void IconPickerStateController::ReloadCurrentState()
{
    auto* current = CurrentState();
    if (!current) {
        return;
    }
    // Type and arguments are copied out first, because Switch replaces the state they belong to.
    const auto type = current->StateType();
    const std::any args = current->Args();
    // Must precede Switch, which takes the old state out. Switch is called directly since SetState
    // would return early: the type is by definition the current one.
    current->SkipExit();
    Switch(type, args);
}

void IconPickerStateController::Initialize()
{
    commands_ = Core::Signals::ActionCommandEvent::SubscribeToken([this](const auto& data) { OnActionCommandSignal(data); });
}

void IconPickerStateController::Dispose()
{
    // The handler captures this, so the subscription is dropped before the base is disposed.
    commands_ = {};
    StateController::Dispose();
}

void IconPickerStateController::OnActionCommandSignal(const Core::Signals::ActionCommandEventSignalData& data)
{
    if (data.CommandObject.CommandType == Command::EditWidgetIcon) {
        // The dropdown layer goes back to Default before the picker opens; without a dropdown
        // controller the picker opens all the same.
        if (services_ && services_->Dropdowns) {
            services_->Dropdowns->SetState(DropdownMenuStateType::Default);
        }
        SetState(AppIconPickerStateType::Icons);
        return;
    }
    if (data.CommandObject.CommandType != Command::ToolbarAppIconPickerAction) {
        return;
    }
    const auto tab = MerrowinLab::EnumUtils::TryParseNameOrNumber<Tab>(data.CommandObject.Value);
    // A value that does not parse counts as Back, which has no case of its own and ends in the
    // default branch, closing the picker.
    switch (tab.value_or(Tab::Back)) {
    case Tab::Icons: SetState(AppIconPickerStateType::Icons); break;
    case Tab::Clipboard: SetState(AppIconPickerStateType::Clipboard); break;
    case Tab::Browse: SetState(AppIconPickerStateType::BrowseNative); break;
    case Tab::Color: SetState(AppIconPickerStateType::Color); break;
    case Tab::Reset: {
        // Without a dialog layer nothing can be confirmed, so the icon and the open tab stay as
        // they are.
        if (!services_ || !services_->Dialogs) {
            return;
        }
        Core::States::BinaryDialogData dialog;
        dialog.Type = Core::States::SimpleDialogType::Reset;
        // Runs after this method has returned, hence the capture of this rather than of locals.
        // The icon is reset while the picker's state is still current, then the picker closes.
        dialog.OnAcceptClick = [this] {
            services_->Tabs.Menu.ResetWidgetIcon();
            SetState(AppIconPickerStateType::Default);
        };
        // Cancelling leads to the Icons tab, whichever tab was open; if that is Icons already,
        // SetState does nothing.
        dialog.OnCancelClick = [this] { SetState(AppIconPickerStateType::Icons); };
        services_->Dialogs->SetState(DialogMenuStateType::Simple, dialog);
        break;
    }
    default: SetState(AppIconPickerStateType::Default); break;
    }
}

} // namespace PVA::GUI
