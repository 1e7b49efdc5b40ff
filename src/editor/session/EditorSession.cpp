/*
 * Runs the editing of one widget: loads it with its layout and facades, turns editor events into
 * inserts, saves, reverts and deletions, and matches the desktop's answers to the saves sent. The
 * constructor subscribes the handlers, which share the edited widget, its layout, the pending flag
 * and the queue of unanswered saves. Save sends and queues a record; the answer arrives through
 * OnWidgetSaved, while a timeout or lost link makes RefuseSave answer instead. A confirmed pending
 * save leaves the editor, a refused or late one keeps it open. Save and Revert need LoadWidget
 * first, and another layout loads only after UnloadDefaultLayout.
 */
#include "editor/session/EditorSession.h"

#include "editor/commands/EditorUndoRedoStackService.h"
#include "network/DesktopInputLimits.h"
#include "engine/loop/Scheduler.h"
#include "engine/log/LogTextCut.h"
#include <string_view>
#include "editor/commands/CreateControlCommand.h"
#include "editor/controllers/LayoutController.h"
#include "editor/services/ControlInputManager.h"
#include "presentation/facades/ControlFacade.h"
#include "editor/session/IPresetControlMaker.h"
#include "editor/states/GridDraggingStateArgs.h"
#include "editor/states/GridStateController.h"
#include "editor/states/GridStateType.h"
#include "link/info/WidgetInfo.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/presets/IControlModelPreset.h"
#include "plugins/PluginLinkEditing.h"
#include "engine/scene/SceneObject.h"
#include "editor/events/EditorEvents.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/account/UserPrivilegeType.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/app/AppModeType.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/states/StateManager.h"
#include "foundation/utils/SaveLayoutException.h"
#include "link/info/EventInfo.h"
#include "link/info/LayoutInfo.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/contracts/IControlFacade.h"
#include "model/enums/EntityLifetimeState.h"
#include "model/events/LayoutEvents.h"
#include "model/values/ActionAttributeValue.h"
#include "network/IDynamicControlRawDataReceiver.h"
#include "network/INetworkAttributeParser.h"
#include "network/NetworkConnectionStatus.h"
#include "network/models/LegacyNetworkControlPropertyModel.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "network/NetworkConnectionUtils.h"
#include "network/NetworkController.h"
#include "runtime/dynamic/DynamicControlManager.h"
#include "network/events/NetworkEvents.h"
#include "plugins/UiVersionService.h"
#include "presentation/images/AssetDataFileManager.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/facades/EntityFacade.h"
#include "presentation/facades/LayoutFacade.h"
#include "presentation/facades/WidgetFacade.h"

#include <exception>

namespace PVA::Core::Controllers {

namespace {

using MerrowinLab::Utils::AppLogger;
using Message = Pavox::Network::Proto::TcpMessage;

void Toast(Installers::ToastContextType context, std::string text = {})
{
    Signals::CreateToastEvent::Invoke(Signals::CreateToastEventSignalData(context, std::move(text)));
}

// What a confirmed save tells the user; `laterChanges`: edits made since it was sent stay unsaved.
void ToastSaved(const Models::IWidget& widget, bool laterChanges)
{
    const std::string later = laterChanges ? "; your later changes are not saved yet" : "";
    if (widget.IsPinned()) {
        // A pinned widget with no later changes passes an empty text, so the toast carries nothing
        // but its context; with later changes the text reads "Widget saved; your later changes are
        // not saved yet".
        Toast(Installers::ToastContextType::WidgetSaved, later.empty() ? std::string() : "Widget saved" + later);
        return;
    }
    const auto layout = widget.GetLayout();
    const auto& record = layout ? layout->LegacyData() : nullptr;
    const std::string name = record ? record->Name().value_or("") : std::string();
    Toast(Installers::ToastContextType::WidgetSaved, "Widget linked to " + name + " and saved" + later);
}

void TellDesktopControlDeleted(const std::shared_ptr<Models::ControlModel>& control)
{
    Signals::NetworkEvent::Invoke(Signals::NetworkEventSignalData(Signals::AnyObject(control), Signals::NetworkEventSignalType::DeleteControl));
}

} // namespace

// The handlers capture this, so their tokens go into subscriptions_, which the destructor disposes
// first. The stack is held by reference and the other three as raw pointers: the session owns none
// of them, and they must outlive it.
EditorSession::EditorSession(Services::EditorUndoRedoStackService& stack, LayoutController* layouts, engine::SceneObject* view,
                             const Network::INetworkAttributeParser* parser)
    : stack_(stack), layouts_(layouts), view_(view), parser_(parser)
{
    subscriptions_.Add(Signals::NetworkEvent::SubscribeToken([this](const Signals::NetworkEventSignalData& data) {
        if (data.Type != Signals::NetworkEventSignalType::ReceivePropertyData || !InEditorMode()) {
            return;
        }
        // The event carries an untyped payload, so both a payload of another type and an empty
        // pointer are filtered out here; OnPushedValue dereferences its argument without a check.
        if (const auto* model = data.Data.Get<std::shared_ptr<Network::LegacyNetworkControlPropertyModel>>(); model && *model) {
            OnPushedValue(*model);
        }
    }));
    subscriptions_.Add(Signals::GUIControllerEvent::SubscribeToken([this](const Signals::GUIControllerEventSignalData& data) { OnGuiControllerEvent(data); }));
    subscriptions_.Add(Network::NetworkConnectionUtils::SubscribeToNetTransportStatusChanged(
        [this](Network::NetworkConnectionStatus status) { OnTransportStatusChanged(status); }));
    // A counter rather than a dirty flag, so that several saves in flight can each be compared
    // with the state they were sent from. An undo raises it too: an edit followed by its undo
    // counts as two changes.
    subscriptions_.Add(stack_.OnStackUpdated().Subscribe([this] { ++edits_; }));
}

EditorSession::~EditorSession()
{
    // Unsubscribing comes before the facade is disposed, so that an event raised during the
    // disposal does not reach a half-destroyed session.
    subscriptions_.Dispose();
    if (layoutFacade_) {
        layoutFacade_->Dispose();
    }
}

// A missing mode controller or a missing current state counts as not being in the editor.
bool EditorSession::InEditorMode()
{
    const auto* modes = AppModeStateController::Instance();
    const auto* state = modes ? modes->CurrentState() : nullptr;
    return state && state->GetAppModeType() == States::AppModeType::Editor;
}

void EditorSession::Activate(const std::shared_ptr<Models::IWidget>& widget, bool active)
{
    // The edit begins only when the widget differs from the last one. Activating the same widget
    // again leaves its running edit, and the snapshot Revert goes back to, alone.
    if (widget_ != widget) {
        widget_ = widget;
        if (widget_) {
            widget_->BeginEdit();
        }
    }
    if (view_) {
        view_->SetActive(active);
    }
    // In the editor each list's master is the first entry, the one the user edits.
    if (auto* dynamic = Control::Dynamic::DynamicControlManager::Instance(); active && dynamic) {
        dynamic->SortClusterControlsByCloneableRules();
    }
    if (!active || !widget_) {
        return;
    }
    // The presets are asked for once per app UI version; a widget made here always asks.
    const auto& record = widget_->LegacyData();
    // The version comes from the widget's record, or from the application when there is no record.
    // With a record, a second activation under the same version skips the request; lastUiVersion_
    // starts empty, so the first activation always gets past this check.
    const std::string version = std::to_string(record ? record->UIVersionPVA() : Network::UiVersionService::UiVersion());
    if (!record || lastUiVersion_ != version) {
        if (auto* network = Network::NetworkController::Instance()) {
            network->RequestPresetCatalog([] {
                if (auto* account = User::UserAccountData::Instance()) {
                    account->Privileges.SetWidgetsPrivelegesDeprecated(false);
                }
            });
        }
        lastUiVersion_ = version;
    }
}

void EditorSession::LoadWidget(const std::shared_ptr<Models::IWidget>& widget)
{
    if (!widget) {
        return;
    }
    // Cleared even when the method returns just below. The timeout callback tests this flag, so a
    // save of the previous widget can no longer be refused into the new session; its entry stays
    // in sentSaves_, and its answer goes to OnLateAnswer.
    pendingForSave_ = false;
    const auto layout = widget->GetLayout();
    // A layout already loaded makes this a no-op: the caller has to unload it before another
    // widget can take its place.
    if (!layout || layout_) {
        return;
    }
    // Has to run before widget_ is replaced, because it ends the edit of whatever widget_ still
    // holds. That may be this same widget, if Activate began its edit earlier.
    UnloadDefaultLayout();
    layout_ = layout;
    if (layouts_) {
        layoutFacade_ = layouts_->EditorCreateFacade(layout, widget, view_);
    }
    // Unloading ended the previous edit: the snapshot is taken anew.
    widget_ = widget;
    widget_->BeginEdit();
}

// Ends the edit without cancelling it, so the changes stay in the model. Clearing layout_ is what
// lets LoadWidget accept the next widget and makes Save and Revert treat the session as empty.
void EditorSession::UnloadDefaultLayout()
{
    if (widget_) {
        widget_->EndEdit();
    }
    if (layoutFacade_) {
        layoutFacade_->Dispose();
        layoutFacade_.reset();
    }
    stack_.Reset();
    layout_.reset();
}

std::shared_ptr<Models::ControlModel> EditorSession::GetCurrentLayoutMainPanel() const
{
    return widget_ ? widget_->GetMainPanel() : nullptr;
}

void EditorSession::CreateControlFacade(const std::shared_ptr<Models::ControlModel>& control)
{
    if (!control) {
        return;
    }
    if (layouts_) {
        const auto parent = control->ParentControl();
        // The parent's facade is null for a control without a parent, or when the parent has no
        // entity facade yet.
        const auto parentFacade = parent ? std::dynamic_pointer_cast<GUI::EntityFacade>(parent->Facade()) : nullptr;
        layouts_->CreateFacadeRecursive(control, parentFacade);
    }
    // The control joins the edit and is marked dirty even when there is no layout controller to
    // draw it.
    control->BeginEdit();
    control->SetDirty(true);
}

void EditorSession::DisposeFacadeOf(const std::shared_ptr<Models::ControlModel>& control)
{
    // The facade registered in the loaded layout is preferred; the control's own link is the
    // fallback when no layout facade exists or it does not know the control.
    std::shared_ptr<GUI::EntityFacade> facade = layoutFacade_ ? layoutFacade_->GetFacadeByModel(control) : nullptr;
    if (!facade) {
        facade = std::dynamic_pointer_cast<GUI::EntityFacade>(control->Facade());
    }
    if (facade) {
        facade->DetachFromParent();
        facade->Dispose();
    }
}

// Removes the control in a fixed order: the desktop is told and the facade dropped while the
// control still hangs in the tree, then the parent lets go of it, and the model is deleted last. A
// control outside any widget is ignored, so a repeated call on a detached control does nothing.
void EditorSession::DeleteControl(const std::shared_ptr<Models::ControlModel>& control)
{
    const auto widget = control ? control->GetParentWidget() : nullptr;
    if (!widget) {
        return;
    }
    // A slave's removal is not reported to the desktop; it disappears from the editor alone.
    if (control->ControlRole() != Control::Dynamic::ControlRole::Slave) {
        TellDesktopControlDeleted(control);
    }
    DisposeFacadeOf(control);
    if (const auto parent = control->ParentControl()) {
        parent->RemoveChild(control);
    } else {
        // Without a parent link the control is looked up by uid among the widget's controls, and
        // the parent of the first match is asked to remove it. The search stops at that match even
        // if it has no parent either.
        for (const auto& candidate : widget->GetAllControls()) {
            if (candidate && candidate->Uid() == control->Uid()) {
                if (const auto found = candidate->ParentControl()) {
                    found->RemoveChild(control);
                }
                break;
            }
        }
    }
    control->Delete();
}

// Unlike DeleteControl, this reports a control of any role, looks for the facade in the loaded
// layout alone, and leaves the parent's child list as it is.
void EditorSession::PartialDeleteControl(const std::shared_ptr<Models::ControlModel>& control)
{
    if (!control || !control->GetParentWidget()) {
        return;
    }
    TellDesktopControlDeleted(control);
    if (const auto facade = layoutFacade_ ? layoutFacade_->GetFacadeByModel(control) : nullptr) {
        facade->DetachFromParent();
        facade->Dispose();
    }
}

// Both ways of inserting share this path: the target is chosen and checked, the model is made and
// marked as new, links and images are copied, and only then does the command run. Every return
// before that point leaves the widget without the new control.
void EditorSession::CreateControlFromPreset(const Signals::GUIControllerEventSignalData& data, bool drag)
{
    const auto* carried = data.Data.Get<std::shared_ptr<Models::IControlModelPreset>>();
    const auto preset = carried ? *carried : nullptr;
    const auto panel = GetCurrentLayoutMainPanel();
    if (!preset || !panel) {
        return;
    }
    auto* maker = IPresetControlMaker::Instance();
    if (!maker) {
        MerrowinLab::Utils::AppLogger::PrintWarning("No controls controller: the preset is not inserted");
        return;
    }
    // A preset keeps its sizes per orientation: the current one's are the ones the control takes,
    // whichever list it was tapped in.
    preset->SyncOrientationPropertiesFromPropertyToPreset();
    // The control selected now, not the one last cached: after a deletion the editor is back at the
    // widget, and the preset goes into the main panel.
    const auto* input = Services::ControlInputManager::Instance();
    const auto facade = input ? input->SelectedControl() : nullptr;
    const auto selected = facade ? facade->Control() : nullptr;
    // A selection from another widget does not count: the preset then goes into the main panel of
    // the edited one.
    const auto parent = selected && selected->GetParentWidget() == widget_ ? selected : panel;
    if (maker->GetControlInsertStatus(*preset, parent) != 0) {
        return;
    }
    // The last argument marks a manual insert: true for a click, false for a drag.
    const auto model = maker->CreateModel(preset, parent, false, !drag);
    if (!model) {
        return;
    }
    // The new control belongs to the widget, not to the preset it was made from.
    for (const auto& control : model->GetChildrenAndSelfRecursive()) {
        control->PresetLegacyLayoutData.reset();
        control->PresetLegacyWidgetData.reset();
    }
    model->BeginEdit();
    model->SetDirty(true);
    // The New state lasts until a save is confirmed; OnWidgetSaved and OnLateAnswer then turn it
    // into Default.
    model->SetEntityLifetimeState(Models::EntityLifetimeState::New);
    const auto& presetRecord = preset->LegacyWidgetData();
    if (auto* links = Network::PluginLinkEditing::Instance(); links && presetRecord) {
        links->CopyPluginsFromPresetToControl(model, presetRecord->UId().value_or(""));
    }
    if (auto* files = GUI::AssetDataFileManager::Instance()) {
        std::string error;
        // A failed copy does not stop the insert: the user gets a toast, and the control is added
        // with whatever images arrived.
        if (!files->CopyAssetsFromPresetToWidget(*model, *preset, error)) {
            AppLogger::PrintWarning("The preset's images were not all copied: " + error);
            Toast(Installers::ToastContextType::GeneralError, "Some images of the preset could not be copied");
        }
    }
    const auto create = std::make_shared<Commands::CreateControlCommand>(model, model);
    Signals::ExecuteCommandEvent::Invoke({create});
    if (drag) {
        Signals::ShowPopupEventSignalData hide;
        hide.Type = Signals::PopupType::PresetsMenu;
        hide.Show = false;
        Signals::ShowPopupEvent::Invoke(hide);
        // The dragging state receives the very command that was just executed, so the drag and the
        // insert refer to one and the same command object.
        StateManager::Get<GridStateController>().SetState(States::GridStateType::Dragging, States::GridDraggingStateArgs{model, true, create});
    }
    for (const auto& control : model->GetChildrenAndSelfRecursive()) {
        if (const auto facade = GUI::ControlFacade::Of(*control)) {
            facade->HideGrid();
        }
    }
}

void EditorSession::OnGuiControllerEvent(const Signals::GUIControllerEventSignalData& data)
{
    using Type = Signals::GUIControllerEventSignalType;
    switch (data.Type) {
    case Type::SaveLayout: Save(); break;
    case Type::RevertLayout: Revert(data); break;
    case Type::DeleteWidget:
        // The mode is checked for deletion alone; Save and Revert rely on a loaded layout and
        // widget instead.
        if (InEditorMode()) {
            DeleteWidget();
        }
        break;
    case Type::CreateControlFromPresetByDrag: CreateControlFromPreset(data, true); break;
    case Type::CreateControlFromPresetByClick: CreateControlFromPreset(data, false); break;
    default: break;
    }
}

void EditorSession::Save()
{
    if (!layout_ || !widget_) {
        AppLogger::PrintException(SaveLayoutException(NoLayoutError));
        return;
    }
    // The flag and the record uid are set before the event goes out, so code running inside the
    // event already sees the save as pending. The catch below takes the flag back when sending
    // throws.
    pendingForSave_ = true;
    // The record goes out under the layout the widget is pinned to, else its own layout's.
    const auto& pinned = widget_->PinnedLayoutUid();
    // A widget pinned to layout "A" inside layout "B" is sent as "A"; with no pinned uid, or an
    // empty one, it is sent as "B". The answer is matched against this value.
    savedRecordUid_ = pinned && !pinned->Value().empty() ? pinned->Value() : layout_->Uid();
    try {
        Signals::SaveLayoutEvent::Invoke(Signals::SaveLayoutEventSignalData{layout_, widget_});
    } catch (const std::exception& e) {
        // Nothing reached the desktop: say so and keep editing.
        pendingForSave_ = false;
        AppLogger::PrintError(std::string("The widget could not be sent: ") + e.what());
        Toast(Installers::ToastContextType::GeneralError, std::string("The widget could not be saved: ") + e.what());
        return;
    }
    // Queued only after the event returned without throwing, so a save that failed to go out is
    // never owed an answer. The edit count is stored with it: sent at 7 and answered at 9 means
    // two later changes.
    sentSaves_.push_back(SentSave{savedRecordUid_, widget_, edits_});
    // A desktop that never answers must not hold the editor: the save then counts as refused.
    if (auto* scheduler = engine::Scheduler::Current()) {
        // Unscaled time keeps the thirty seconds real whatever the engine's time scale. The
        // callback tests the flag and the mode again, since the save may have been answered or the
        // editor left meanwhile.
        saveTimeout_ = scheduler->After(
            SaveAnswerTimeout,
            [this] {
                if (pendingForSave_ && InEditorMode()) {
                    RefuseSave(NoAnswerInfo);
                }
            },
            engine::TimeKind::Unscaled);
    }
    // A save while the link is down fails at once instead of waiting for an answer.
    OnTransportStatusChanged(Network::NetworkConnectionUtils::CurrentStatus());
}

void EditorSession::OnTransportStatusChanged(Network::NetworkConnectionStatus status)
{
    if (status != Network::NetworkConnectionStatus::NotConnected) {
        return;
    }
    // A link that comes back is a new one: nothing owed on the old one will be answered.
    sentSaves_.clear();
    if (pendingForSave_ && InEditorMode()) {
        RefuseSave(DisconnectedInfo);
    }
}

// Builds the refusal the desktop would have sent and passes it through the network controller, so
// it takes the same route as a real answer. If that route leads back to OnWidgetSaved,
// answeringHere_ keeps it from using up a queued save.
void EditorSession::RefuseSave(const std::string& info)
{
    NetworkCore::EventInfo refusal(Message::LayoutEvent, Message::LayoutSave, Message::LayoutApplication, NetworkCore::InfoText(savedRecordUid_),
                                   NetworkCore::InfoText(info), false, std::nullopt);
    answeringHere_ = true;
    if (auto* network = Network::NetworkController::Instance()) {
        network->ReceivePvwRequestConfirmation(refusal);
    }
    answeringHere_ = false;
    // Nobody reported it: end the wait here so the save never stays pending.
    if (pendingForSave_) {
        pendingForSave_ = false;
        saveTimeout_.Dispose();
        KeepEditing(info);
    }
}

std::optional<std::string> EditorSession::RefusedUid(const std::string& uid) const
{
    // The uid comes from outside, so its length is checked before it is compared or stored.
    if (const auto tooLong = Network::DesktopInputLimits::CheckId("the saved widget's uid", uid)) {
        return tooLong;
    }
    if (layout_) {
        for (const auto& other : layout_->Children()) {
            // The edited widget itself is skipped, so a confirmation that repeats its present uid
            // passes. Another child with the same uid would make lookups by uid ambiguous.
            if (other && other != widget_ && other->Uid() == uid) {
                return std::string("the desktop named another widget's uid");
            }
        }
    }
    return std::nullopt;
}

void EditorSession::KeepEditing(const std::string& reason)
{
    AppLogger::PrintWarning("The widget was not saved: " + reason + "; the editor stays open");
    // Avoids doubled punctuation: "disconnected!" gives "Not saved: disconnected! Your changes are
    // kept.", "the desktop did not answer" gets a full stop added, and an empty reason gives "Not
    // saved. Your changes are kept."
    const bool ended = !reason.empty() && std::string_view(".!?").find(reason.back()) != std::string_view::npos;
    Toast(Installers::ToastContextType::GeneralError,
          "Not saved" + (reason.empty() ? std::string() : ": " + reason) + (ended ? " " : ". ") + "Your changes are kept.");
}

// Needs a non-null widget_, which both callers check. The change is announced while the widget
// still has its old uid, so listeners can find it under either; the rights are set even when the
// uid stays the same.
void EditorSession::TakeSavedUid(const std::string& newUid)
{
    if (newUid != widget_->Uid()) {
        Signals::WidgetUidChangedEvent::Invoke(Signals::WidgetUidChangedEventSignalData{widget_->Uid(), newUid, nullptr});
    }
    if (auto* account = User::UserAccountData::Instance()) {
        for (const auto type : {User::UserPrivilegeType::ViewWidget, User::UserPrivilegeType::ModifyWidget, User::UserPrivilegeType::DeleteWidget}) {
            account->Privileges.SetWidgetPrivilege(type, newUid);
        }
    }
    widget_->SetUid(newUid);
}

void EditorSession::OnWidgetSaved(const NetworkCore::EventInfo& info)
{
    const std::string answered = info.LayoutUId.value_or("");
    if (answeringHere_) {
        // The session's own answer to the pending save: the desktop may still answer it later.
        if (pendingForSave_ && answered == savedRecordUid_) {
            pendingForSave_ = false;
            saveTimeout_.Dispose();
            KeepEditing(info.Info.value_or(""));
        }
        return;
    }
    // The desktop answers saves in turn: this answer is its word on the oldest save it owes, even
    // when it names another record. Once none is owed, only the pending save's record is taken.
    std::optional<SentSave> sent;
    // The entry is taken off the queue before the uid is compared, so an answer naming the wrong
    // record still uses up its save and the following answers stay aligned.
    if (!sentSaves_.empty()) {
        sent = std::move(sentSaves_.front());
        sentSaves_.pop_front();
    }
    // The pending save is the last in the queue, so the answer is its own only if nothing remains
    // after the pop. With two saves of one record under way, the first answer leaves one entry and
    // goes to OnLateAnswer; the second empties the queue and completes the pending save.
    const bool forPending = pendingForSave_ && sentSaves_.empty() && answered == savedRecordUid_;
    // A mismatch leaves the pending flag and the timeout running: the save can still be completed
    // by an answer naming its record, or be refused when the time is up.
    if (!forPending && (!sent || answered != sent->recordUid)) {
        AppLogger::PrintWarning("A save answer for layout \"" + engine::CutLogText(answered, Network::DesktopInputLimits::MaxIdLength) +
                                "\" is not for a save sent; it is ignored");
        return;
    }
    if (!forPending) {
        OnLateAnswer(info, *sent);
        return;
    }
    pendingForSave_ = false;
    saveTimeout_.Dispose();
    // A confirmation without a uid leaves the widget its own: an empty uid would match nothing.
    const std::string newUid = !widget_ || info.WidgetUId.value_or("").empty() ? (widget_ ? widget_->Uid() : std::string()) : *info.WidgetUId;
    // The uid is examined only for a confirmation; a refusal goes on to KeepEditing with the
    // desktop's own reason.
    const auto refusedUid = info.Result && widget_ ? RefusedUid(newUid) : std::nullopt;
    if (!info.Result || !widget_ || refusedUid) {
        // The desktop has not stored the widget, or its answer cannot be taken: keep editing it,
        // so nothing is lost, and say so over the editor.
        KeepEditing(refusedUid ? *refusedUid : info.Info.value_or(""));
        return;
    }
    ToastSaved(*widget_, false);
    widget_->EndEdit();
    TakeSavedUid(newUid);
    for (const auto& control : widget_->GetAllControls()) {
        if (control && control->EntityLifetimeState() == Models::EntityLifetimeState::New) {
            control->SetEntityLifetimeState(Models::EntityLifetimeState::Default);
        }
    }
    // Comes last: by the time the mode changes, the edit has ended and the widget has its final
    // uid and rights.
    StateManager::AppModeStateController().SetAppModeState(States::AppModeType::View);
}

void EditorSession::OnLateAnswer(const NetworkCore::EventInfo& info, const SentSave& sent)
{
    const auto widget = sent.widget.lock();
    // The weak pointer is empty if the widget is gone. Otherwise the answer touches the editor
    // only if that same widget is still loaded and the editor is the current mode.
    const bool editing = widget && widget == widget_ && layout_ && InEditorMode();
    if (!info.Result) {
        // Outside the editor the network client says it.
        if (editing) {
            KeepEditing(info.Info.value_or(""));
        }
        return;
    }
    if (!editing) {
        // The page shows what the desktop sends; the user learns why it holds the edit.
        AppLogger::Print("The desktop saved the widget after the editor stopped waiting");
        if (widget) {
            ToastSaved(*widget, false);
        }
        return;
    }
    const std::string newUid = info.WidgetUId.value_or("").empty() ? widget_->Uid() : *info.WidgetUId;
    if (const auto refusedUid = RefusedUid(newUid)) {
        KeepEditing(*refusedUid);
        return;
    }
    // The user stays where they are: what they did since the save is still only in the editor.
    const bool changedSince = edits_ != sent.editsAtSend;
    AppLogger::Print(std::string("The desktop saved the widget late; the editor stays open") + (changedSince ? " with later changes" : ""));
    ToastSaved(*widget_, changedSince);
    TakeSavedUid(newUid);
    // The desktop holds the widget now: discarding later changes must not delete it.
    const auto state = widget_->EntityLifetimeState();
    if (state == Models::EntityLifetimeState::New || state == Models::EntityLifetimeState::TemporaryCloned) {
        widget_->SetEntityLifetimeState(Models::EntityLifetimeState::Default);
    }
    // With later changes the old snapshot and the New marks stay. Taking a new snapshot here would
    // make the unsaved changes part of the state that Revert returns to.
    if (changedSince) {
        return;
    }
    // Nothing changed since: what the editor holds is what the desktop stored, so leaving asks
    // nothing. The undo stack stays: an undo now is an edit of the saved widget.
    widget_->EndEdit();
    widget_->BeginEdit();
    for (const auto& control : widget_->GetAllControls()) {
        if (control && control->EntityLifetimeState() == Models::EntityLifetimeState::New) {
            control->SetEntityLifetimeState(Models::EntityLifetimeState::Default);
        }
    }
}

void EditorSession::Revert(const Signals::GUIControllerEventSignalData& data)
{
    if (!layout_ || !widget_) {
        // Nothing to undo: the caller still goes on (leaving the editor must never hang here).
        AppLogger::PrintError(NoLayoutError);
        if (data.Callback) {
            data.Callback();
        }
        return;
    }
    try {
        // The commands are undone first, then the widget goes back to its snapshot, which also
        // covers changes made outside the stack. The callback is handed on with the event rather
        // than called here.
        stack_.EditorUndoAll();
        widget_->CancelEdit();
        Signals::EditorCheckWidgetDeletionEvent::Invoke(Signals::EditorCheckWidgetDeletionEventSignalData{data.Callback, widget_});
    } catch (const std::exception& e) {
        AppLogger::PrintError(std::string("Reverting the widget failed: ") + e.what());
    }
}

void EditorSession::OnPushedValue(const std::shared_ptr<Network::LegacyNetworkControlPropertyModel>& data)
{
    const auto& record = data->LegacyParamItem;
    // Values for other widgets, or without a record, are dropped; a missing uid reads as empty.
    if (!widget_ || !record || record->WidgetUId().value_or("") != widget_->Uid()) {
        return;
    }
    const auto control = std::dynamic_pointer_cast<Models::ControlModel>(widget_->FindChildByUID(data->ControlUID));
    if (!control) {
        return;
    }
    // Array data bypasses the property lookup and waits in the receiver's queue, so it needs no
    // parser.
    if (data->ControlAttributeType == Network::ControlAttributeType::Array) {
        if (auto* receiver = Network::IDynamicControlRawDataReceiver::Instance()) {
            receiver->AddToRawDataQueue(control, data);
        }
        return;
    }
    const auto property = control->GetProperty(data->PropertyType);
    if (!property || !parser_) {
        return;
    }
    const auto value = parser_->ParseNetworkAttribute(data->NetworkEntityModelAttribute);
    if (data->PropertyType != Models::PropertyType::Action) {
        if (const auto attribute = property->GetAttribute(data->AttributeType)) {
            attribute->SetValue(value, false);
        }
        return;
    }
    const auto action = std::dynamic_pointer_cast<Models::ActionAttributeValue>(value);
    if (!action || action->ActionType == Models::ActionType::None) {
        return;
    }
    // Action values are matched by action type instead of attribute type. The first attribute of
    // that type takes the value; with no match the value is dropped.
    for (const auto& attribute : property->GetAttributes()) {
        if (attribute && attribute->GetActionType() == action->ActionType) {
            attribute->SetValue(action, false);
            return;
        }
    }
}

// Only announces the deletion: the session's widget, layout and facades stay as they are until
// something unloads them.
void EditorSession::DeleteWidget()
{
    if (widget_) {
        Signals::WidgetDeleteEvent::Invoke(Signals::WidgetDeleteEventSignalData{widget_});
    }
}

} // namespace PVA::Core::Controllers
