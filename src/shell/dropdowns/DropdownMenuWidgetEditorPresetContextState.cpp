/*
 * Offers info, edit and delete for a preset in the editor. BuildMenu keeps the preset in target_,
 * and OnCommand sends each command to its own path. Deleting and editing both finish later, in
 * callbacks that run after a confirmation or an access answer, so these hold the preset themselves
 * instead of relying on this state. Closing the menu or switching the dropdown state comes last on
 * each path.
 */
#include "shell/dropdowns/DropdownMenuWidgetEditorPresetContextState.h"

#include "editor/commands/DeletePresetCommand.h"
#include "editor/controllers/EditorAccessController.h"
#include "editor/states/EditorStateController.h"
#include "foundation/commands/BinaryDialogData.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/utils/EnumText.h"
#include "link/info/LayoutInfo.h"
#include "link/info/WidgetInfo.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/presets/IControlModelPreset.h"
#include "network/events/NetworkEvents.h"
#include "shell/IDialogMenuStateController.h"
#include "shell/IDropdownMenuStateController.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorPresetContextData.h"
#include "shell/dropdowns/IWidgetContextMenuController.h"
#include "toolkit/theme/MenuThemeEnums.h"

namespace PVA::GUI {

using Command = Network::ActionCommandParser::CommandType;

DropdownMenuWidgetEditorPresetContextState::DropdownMenuWidgetEditorPresetContextState(const MenuLayerViewParts& view,
                                                                                       IDropdownMenuStateController& dropdowns,
                                                                                       Collaborators services)
    : DropdownMenuFadeState(DropdownMenuStateType::WidgetEditorPresetContext, view, dropdowns, true), services_(services)
{
}

bool DropdownMenuWidgetEditorPresetContextState::BuildMenu(const std::any& args)
{
    const auto* data = std::any_cast<DropdownMenuWidgetEditorPresetContextData>(&args);
    // Returns before anything is stored, so a refused entry leaves the earlier arguments and
    // target as they were.
    if (!data || !data->PresetModel) {
        return false;
    }
    // Keeps the arguments in the base state, with the preset and the press position together.
    SetArgs(args);
    target_ = data->PresetModel;
    if (services_.Menu) {
        services_.Menu->UpdateEditorContextDropdownMenu(*data);
    }
    return true;
}

void DropdownMenuWidgetEditorPresetContextState::OnCommand(const Core::Signals::ActionCommandEventSignalData& data)
{
    if (data.CommandObject.CommandType == Command::EditorControlContext) {
        // Compares with the option's text, so a numeric value doesn't match here. Other options of
        // this command type are ignored and leave the menu open.
        if (data.CommandObject.Value == Core::Models::EnumText(EditorControlContextOptionType::ControlInfo)) {
            ShowPreviewInfo();
        }
        return;
    }
    if (data.CommandObject.CommandType == Command::DeletePreset) {
        Core::States::BinaryDialogData dialog;
        dialog.Type = Core::States::SimpleDialogType::DeletePreset;
        // Copies the pointer, because the answer may come when this state holds another preset.
        // Nothing is deleted unless the dialog is accepted.
        dialog.OnAcceptClick = [preset = target_] {
            Core::Signals::ExecuteCommandEvent::Invoke(
                Core::Signals::ExecuteCommandEventSignalData{std::make_shared<Core::Commands::DeletePresetCommand>(preset)});
        };
        services_.Dialogs.SetState(DialogMenuStateType::Simple, dialog);
        Close();
        return;
    }
    if (data.CommandObject.CommandType != Command::EditPreset) {
        return;
    }
    // Only starts the request. The presets popup is hidden and the menu closed without waiting for
    // the answer, and also when EditPreset gives up early.
    EditPreset();
    Core::Signals::ShowPopupEventSignalData hide;
    hide.Type = Core::Signals::PopupType::PresetsMenu;
    hide.Show = false;
    Core::Signals::ShowPopupEvent::Invoke(hide);
    // Last: closing the menu ends this state.
    Close();
}

void DropdownMenuWidgetEditorPresetContextState::ShowPreviewInfo()
{
    // A missing callback and a callback that finds no preview are treated alike: a warning is
    // logged and the menu stays open.
    auto preview = services_.PreviewOf ? services_.PreviewOf(target_) : nullptr;
    if (!preview) {
        MerrowinLab::Utils::AppLogger::PrintWarning("[PresetInfo] the presets panel shows no preview of the preset - " + target_->PresetUid());
        return;
    }
    // Last: the sheet takes this menu's place.
    Dropdowns().SetState(DropdownMenuStateType::LayoutEntityInfo, preview);
}

void DropdownMenuWidgetEditorPresetContextState::EditPreset()
{
    auto* access = Core::Controllers::EditorAccessController::Instance();
    const auto& layout = target_->LegacyLayoutData();
    const auto& widget = target_->LegacyWidgetData();
    // Edit access is asked for with both records, so one alone is not enough: a preset with layout
    // data but no widget data stops here. A missing access controller takes the same way out, with
    // the same message.
    if (!access || !layout || !widget) {
        MerrowinLab::Utils::AppLogger::PrintError("[EditPreset] the preset has no desktop records to ask edit access for - " + target_->PresetUid());
        return;
    }
    // The answer comes after the menu has closed: the callback holds the preset, not this state.
    access->TryEnterPresetEditor(*layout, *widget,
                                 [&editor = services_.Editor, preset = target_](bool granted, const Core::Controllers::EditorAccessRequestData&) {
                                     // A refusal changes nothing here. The editor is captured by
                                     // reference and must therefore outlive the request, while the
                                     // preset is kept alive by the captured pointer.
                                     if (granted) {
                                         editor.SetStateType(Core::States::EditorStateType::PresetEdit, preset);
                                     }
                                 });
}

} // namespace PVA::GUI
