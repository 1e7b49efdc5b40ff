/*
 * Turns the commands of a control's context menu into editor commands, toasts, dialogs and changes
 * of menu state. BuildMenu resolves the control the menu stands for and keeps it in target_;
 * OnCommand then acts on that control alone or, for cut, copy, hide and delete, on the whole
 * selection that Chosen returns. Changes to the model go out through ExecuteCommandEvent instead
 * of being made here. An option that is carried out ends by closing the menu, except the info
 * option, which moves to another dropdown state.
 */
#include "shell/dropdowns/DropdownMenuWidgetEditorControlContextState.h"

#include "editor/commands/IControlTransferService.h"
#include "editor/commands/AddToFavouriteCommand.h"
#include "editor/commands/CloneControlByPasteCommand.h"
#include "editor/commands/DeleteControlCommand.h"
#include "editor/commands/SetAttributeValueCommand.h"
#include "editor/events/EditorEvents.h"
#include "engine/loop/Scheduler.h"
#include "foundation/app/OrientationTools.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/utils/EnumUtils.h"
#include "model/controls/ControlModel.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/events/ControlEvents.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/values/AttributeValue.h"
#include "network/events/NetworkEvents.h"
#include "shell/IDialogMenuStateController.h"
#include "shell/IDropdownMenuStateController.h"
#include "shell/dialogs/AddToFavouriteDialogData.h"
#include "shell/dropdowns/IWidgetContextMenuController.h"
#include "toolkit/theme/MenuThemeEnums.h"

namespace PVA::GUI {

namespace {

using Option = EditorControlContextOptionType;
using Installers::ToastContextType;
constexpr const char* LockedPanelWarning = "Panel locked. Unlock panel to remove controls.";

// Wraps the command in the event that asks for its execution; ownership moves into the event data.
void Execute(std::shared_ptr<Core::Models::ICommand> command)
{
    Core::Signals::ExecuteCommandEvent::Invoke(Core::Signals::ExecuteCommandEventSignalData{std::move(command)});
}

} // namespace

DropdownMenuWidgetEditorControlContextState::DropdownMenuWidgetEditorControlContextState(const MenuLayerViewParts& view,
                                                                                         IDropdownMenuStateController& dropdowns,
                                                                                         Collaborators services)
    : DropdownMenuFadeState(DropdownMenuStateType::WidgetEditorControlContext, view, dropdowns, true), services_(std::move(services))
{
}

// Goes up one step only: if the master itself has a master, that one is not followed. A master
// without a parent leaves target_ null, which is why BuildMenu checks for null after this call and
// not before it.
void DropdownMenuWidgetEditorControlContextState::ReplaceSlaveToParentOfMaster()
{
    if (target_ && target_->MasterControl()) {
        target_ = target_->MasterControl()->ParentControl();
    }
}

bool DropdownMenuWidgetEditorControlContextState::BuildMenu(const std::any& args)
{
    const auto* control = std::any_cast<ControlPtr>(&args);
    // The cast matches only a ControlPtr exactly. Other arguments clear the target, so a control
    // from an earlier opening can't receive this menu's commands.
    target_ = control ? *control : nullptr;
    ReplaceSlaveToParentOfMaster();
    if (!target_) {
        return false;
    }
    services_.Menu.UpdateEditorContextDropdownMenu(target_);
    return true;
}

// A selection counts only from two controls up. With A alone selected and the menu opened on B,
// the result is {B}; with A and B selected it is {A, B}, even if the menu was opened on C. Without
// the SelectedControls callback it is the target alone.
std::vector<DropdownMenuWidgetEditorControlContextState::ControlPtr> DropdownMenuWidgetEditorControlContextState::Chosen() const
{
    auto selected = services_.SelectedControls ? services_.SelectedControls() : std::vector<ControlPtr>{};
    return selected.size() > 1 ? selected : std::vector<ControlPtr>{target_};
}

void DropdownMenuWidgetEditorControlContextState::Hide(const ControlPtr& control)
{
    // A control without a General property or a Hidden attribute is left as it is, with no command
    // and no message.
    const auto general = control->GetProperty(Core::Models::PropertyType::General);
    if (auto hidden = general ? general->GetAttribute(Core::Models::AttributeType::Hidden) : nullptr) {
        Execute(std::make_shared<Core::Commands::SetAttributeValueCommand>(
            std::move(hidden), std::make_shared<Core::Models::AttributeValue>(Core::Models::DynamicValue(true)), false));
    }
}

// Decides for one control at a time, so in a multiple selection a locked control raises its own
// toast and is skipped while the others are still processed.
void DropdownMenuWidgetEditorControlContextState::DeleteOrHide(const ControlPtr& control)
{
    if (Core::Models::ControlModelExtensions::IsLocked(control)) {
        Core::Signals::CreateToastEvent::Invoke(Core::Signals::CreateToastEventSignalData(ToastContextType::GeneralWarning, LockedPanelWarning));
        return;
    }
    using Core::States::ApplicationOrientation;
    // The orientation not in use now: L while the current one is P, and P in every other case.
    const auto other = OrientationTools::Current() == ApplicationOrientation::P ? ApplicationOrientation::L : ApplicationOrientation::P;
    const auto& orientations = control->OrientationProperties();
    // Placed in the other orientation too: hidden here rather than deleted there.
    if (control->IsHideOnDeleteInEditor() && orientations && !orientations->IsDataDefault(other)) {
        Hide(control);
    } else {
        Execute(std::make_shared<Core::Commands::DeleteControlCommand>(control));
    }
}

void DropdownMenuWidgetEditorControlContextState::OnCommand(const Core::Signals::ActionCommandEventSignalData& data)
{
    // Commands of other types are ignored, and so is everything while no target is set.
    if (data.CommandObject.CommandType != Network::ActionCommandParser::CommandType::EditorControlContext || !target_) {
        return;
    }
    // A value that can't be parsed becomes None, which ends in the default branch.
    const auto option = MerrowinLab::EnumUtils::TryParseNameOrNumber<Option>(data.CommandObject.Value).value_or(Option::None);
    // A local copy keeps the control alive and the same through the events below, whatever happens
    // to target_ meanwhile.
    const auto target = target_;
    switch (option) {
    case Option::Cut:
        // Copied first, then deleted as Delete does.
        if (services_.Copy) {
            services_.Copy(Chosen());
        }
        // The loop walks the vector Chosen returned, so a selection that changes as controls are
        // deleted doesn't disturb it. A locked control has been copied by now but stays in place.
        for (const auto& control : Chosen()) {
            DeleteOrHide(control);
        }
        if (services_.ReturnToEditorDefaults) {
            services_.ReturnToEditorDefaults();
        }
        break;
    case Option::Copy: {
        if (services_.Copy) {
            services_.Copy(Chosen());
        }
        Core::Signals::CreateToastEvent::Invoke(Core::Signals::CreateToastEventSignalData(ToastContextType::CopyControl));
        break;
    }
    case Option::Paste: Execute(std::make_shared<Core::Commands::CloneControlByPasteCommand>(target, services_.Transfer)); break;
    case Option::AddToFavourite: {
        AddToFavouriteDialogData dialog;
        // The dialog and its callback each hold the control themselves, so accepting works after
        // this menu has closed.
        dialog.Target = target;
        // One undoable step: the entered name and description, the Favourites group and the preset.
        dialog.OnAcceptClick = [target](const std::string& name, const std::string& description) {
            Execute(std::make_shared<Core::Commands::AddToFavouriteCommand>(target, name, description));
        };
        services_.Dialogs.SetState(DialogMenuStateType::AddToFavourite, dialog);
        break;
    }
    case Option::Select:
        Core::Signals::MultipleControlSelectionSelectInDropDownPanelEvent::Invoke(
            Core::Signals::MultipleControlSelectionSelectInDropDownPanelEventSignalData(target));
        break;
    case Option::SelectParent:
        // After the menu has closed.
        nextFrame_ = services_.Scheduler.NextFrame([parent = target->ParentControl()] {
            Core::Signals::ControlEditorClickEvent::Invoke(Core::Signals::ControlEditorClickEventSignalData(parent));
        });
        break;
    // Returns without Close(), since the change of state already replaces this menu.
    case Option::ControlInfo: Dropdowns().SetState(DropdownMenuStateType::LayoutEntityInfo, target); return;
    case Option::AddToHidden:
        for (const auto& control : Chosen()) {
            Hide(control);
        }
        break;
    case Option::Delete:
        // Works on the same choice as Cut, but leaves the clipboard alone.
        for (const auto& control : Chosen()) {
            DeleteOrHide(control);
        }
        if (services_.ReturnToEditorDefaults) {
            services_.ReturnToEditorDefaults();
        }
        break;
    default: return; // the menu stays open
    }
    Close();
}

} // namespace PVA::GUI
