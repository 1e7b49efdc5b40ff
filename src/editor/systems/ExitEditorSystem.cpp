/*
 * Ends a widget editing session when the exit command arrives. The preset editor, if enabled,
 * takes the exit over; otherwise a dirty widget brings up a dialog whose buttons finish the job
 * later, and a clean one is reverted at once. Saving, deleting and reverting are published as GUI
 * controller events rather than done here, and the widget is looked up anew at each step through
 * the editor's instance.
 */
#include "editor/systems/ExitEditorSystem.h"

#include "editor/controllers/EditorController.h"
#include "editor/events/EditorEvents.h"
#include "editor/states/PresetEditorState.h"
#include "editor/states/PresetEditorStateController.h"
#include "editor/systems/ISaveWidgetDialogPresenter.h"
#include "editor/systems/ISimpleDialogPresenter.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/app/AppModeType.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/states/StateManager.h"
#include "link/info/LayoutInfo.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/enums/EntityLifetimeState.h"
#include "network/events/NetworkEvents.h"

namespace PVA::Core::Controllers {

namespace {

using MerrowinLab::Utils::AppLogger;
using Type = Signals::GUIControllerEventSignalType;

std::shared_ptr<Models::IWidget> EditedWidget()
{
    const auto* editor = EditorController::Instance();
    return editor ? editor->CurrentWidgetModel() : nullptr;
}

bool PresetEditorEnabled()
{
    const auto* presets = PresetEditorStateController::Instance();
    const auto* state = presets ? dynamic_cast<const States::PresetEditorState*>(presets->CurrentState()) : nullptr;
    return state && state->StateType() == States::PresetEditorStateType::Enable;
}

void Publish(Type type, std::function<void()> callback = {})
{
    Signals::GUIControllerEventSignalData data;
    data.Type = type;
    data.Callback = std::move(callback);
    Signals::GUIControllerEvent::Invoke(data);
}

} // namespace

void ExitEditorSystem::Initialize()
{
    // The handler captures this, so the subscription must not outlive the system.
    subscription_ = Signals::ActionCommandEvent::SubscribeToken([this](const Signals::ActionCommandEventSignalData& data) { OnActionCommand(data); });
}

void ExitEditorSystem::Dispose() { subscription_ = {}; }

void ExitEditorSystem::OnActionCommand(const Signals::ActionCommandEventSignalData& data)
{
    if (data.CommandObject.CommandType == Network::ActionCommandParser::CommandType::ExitEditor) {
        ExitEditor();
    }
}

bool ExitEditorSystem::HasChanges()
{
    const auto widget = EditedWidget();
    return widget && widget->IsDirty();
}

void ExitEditorSystem::ExitEditor()
{
    // Checked first because preset editing has its own exit; the widget checks below are then
    // skipped.
    if (PresetEditorEnabled()) {
        presetExit_.ExitPresetEditor();
        return;
    }
    if (OfferSaving()) {
        return;
    }
    // View mode is set inside the callback, so the switch waits until the revert reports back.
    RevertEditor([](bool) { StateManager::AppModeStateController().SetAppModeState(States::AppModeType::View); });
}

bool ExitEditorSystem::OfferSaving()
{
    const auto widget = EditedWidget();
    if (!widget || !widget->IsDirty()) {
        return false;
    }
    // A pinned widget gets the plain two-button dialog; an unpinned one gets the save dialog,
    // which also takes the layout's hash.
    if (widget->IsPinned()) {
        auto* dialogs = ISimpleDialogPresenter::Instance();
        if (!dialogs) {
            // Leaving without asking would drop the edits: stay in the editor.
            AppLogger::PrintError("No dialog to offer saving the widget; the editor stays open");
            // True although no dialog is up: false would let ExitEditor go on and revert the
            // widget.
            return true;
        }
        States::BinaryDialogData dialog;
        dialog.Type = States::SimpleDialogType::ExitEditor;
        // Both handlers are static and hold no pointer to this system, so a late answer does not
        // depend on its lifetime.
        dialog.OnAcceptClick = &ExitEditorSystem::Save;
        dialog.OnCancelClick = &ExitEditorSystem::Discard;
        dialogs->ShowSimpleDialog(dialog);
        return true;
    }
    auto* dialogs = ISaveWidgetDialogPresenter::Instance();
    if (!dialogs) {
        AppLogger::PrintError("No dialog to offer saving the widget; the editor stays open");
        return true;
    }
    States::SaveWidgetDialogData dialog;
    const auto layout = widget->GetLayout();
    const auto& record = layout ? layout->LegacyData() : nullptr;
    // Stays empty when the widget has no layout, the layout no record or the record no hash.
    dialog.LayoutHash = record ? record->PassportHash().value_or("") : std::string();
    dialog.OnAcceptClick = &ExitEditorSystem::Save;
    dialog.OnCancelClick = &ExitEditorSystem::Discard;
    dialogs->ShowSaveWidgetDialog(dialog);
    return true;
}

// The desktop's answer ends the exit.
void ExitEditorSystem::Save() { Publish(Type::SaveLayout); }

void ExitEditorSystem::Discard()
{
    const auto widget = EditedWidget();
    const auto state = widget ? widget->EntityLifetimeState() : Models::EntityLifetimeState::Default;
    // A New or TemporaryCloned widget is deleted rather than reverted. With no widget at all the
    // state counts as Default, so the revert is taken.
    if (state == Models::EntityLifetimeState::New || state == Models::EntityLifetimeState::TemporaryCloned) {
        Publish(Type::DeleteWidget);
    } else {
        RevertEditor({});
    }
    // Runs straight after publishing, without waiting for a callback, unlike the clean exit in
    // ExitEditor.
    StateManager::AppModeStateController().ToggleAppMode();
}

void ExitEditorSystem::RevertEditor(std::function<void(bool)> done)
{
    Publish(Type::RevertLayout, [done = std::move(done)] {
        // Discard passes an empty function, and calling one would throw std::bad_function_call.
        if (done) {
            done(true);
        }
    });
}

} // namespace PVA::Core::Controllers
