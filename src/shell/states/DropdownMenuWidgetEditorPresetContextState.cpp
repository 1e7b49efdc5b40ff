/*
 * Handles the edit command of a preset's context menu. Entry stores the preset and starts
 * listening to action commands; the edit command sends an access request, hides the presets popup
 * and closes the dropdown. The answer arrives through a callback that works without this state.
 */
#include "shell/states/DropdownMenuWidgetEditorPresetContextState.h"

#include "editor/controllers/EditorAccessController.h"
#include "editor/states/EditorStateController.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"
#include "link/info/LayoutInfo.h"
#include "link/info/WidgetInfo.h"
#include "model/presets/IControlModelPreset.h"
#include "network/events/NetworkEvents.h"
#include "shell/IDropdownMenuStateController.h"
#include "shell/states/DropdownMenuWidgetEditorPresetContextData.h"

namespace PVA::GUI {

using Command = Network::ActionCommandParser::CommandType;

DropdownMenuWidgetEditorPresetContextState::DropdownMenuWidgetEditorPresetContextState(Core::Controllers::EditorStateController& editor,
                                                                                       IDropdownMenuStateController& dropdowns)
    : DropdownMenuState(DropdownMenuStateType::WidgetEditorPresetContext), editor_(editor), dropdowns_(dropdowns)
{
}

void DropdownMenuWidgetEditorPresetContextState::OnStateEnter(const std::any& args)
{
    const auto* data = std::any_cast<DropdownMenuWidgetEditorPresetContextData>(&args);
    // Returning here leaves no subscription, so no command reaches this state and EditPreset can
    // count on target_ being set.
    if (!data || !data->PresetModel) {
        return;
    }
    SetArgs(args);
    target_ = data->PresetModel;
    commands_ = Core::Signals::ActionCommandEvent::SubscribeToken([this](const Core::Signals::ActionCommandEventSignalData& command) {
        OnCommand(command);
    });
}

void DropdownMenuWidgetEditorPresetContextState::OnCommand(const Core::Signals::ActionCommandEventSignalData& data)
{
    // The event carries every action command, so the others are passed over.
    if (data.CommandObject.CommandType != Command::EditPreset) {
        return;
    }
    // Runs while target_ is still certain to exist. If it cannot send the request, the popup and
    // the menu are closed all the same.
    EditPreset();
    Core::Signals::ShowPopupEventSignalData hide;
    hide.Type = Core::Signals::PopupType::PresetsMenu;
    hide.Show = false;
    Core::Signals::ShowPopupEvent::Invoke(hide);
    // Last: closing the menu ends this state.
    dropdowns_.SetState(DropdownMenuStateType::Default);
}

void DropdownMenuWidgetEditorPresetContextState::EditPreset()
{
    auto* access = Core::Controllers::EditorAccessController::Instance();
    const auto& layout = target_->LegacyLayoutData();
    const auto& widget = target_->LegacyWidgetData();
    // The access request needs both records, so a preset lacking either one is logged and not
    // opened.
    if (!access || !layout || !widget) {
        MerrowinLab::Utils::AppLogger::PrintError("[EditPreset] the preset has no desktop records to ask edit access for - " + target_->PresetUid());
        return;
    }
    // The answer comes after the menu has closed: the callback holds the preset, not this state.
    access->TryEnterPresetEditor(*layout, *widget,
                                 [&editor = editor_, preset = target_](bool granted, const Core::Controllers::EditorAccessRequestData&) {
                                     // A refusal changes nothing: the editor stays in the state it
                                     // was in.
                                     if (granted) {
                                         editor.SetStateType(Core::States::EditorStateType::PresetEdit, preset);
                                     }
                                 });
}

} // namespace PVA::GUI
