/*
 * Opens one widget for editing and takes the editing down again. Entering looks the widget up by
 * uid in the active layout, hands it to AppModeStateController and EditorController, starts the
 * zoom and lets the editor state machine pick its first state. A uid that finds nothing ends the
 * entry early, but exit still runs in full, so its steps cannot assume that a widget was loaded.
 * widget_ is not cleared on exit; the next entry replaces it.
 */
#include "editor/states/AppModeEditorState.h"

#include "editor/controllers/ControlsController.h"
#include "editor/controllers/EditorAccessController.h"
#include "editor/controllers/EditorController.h"
#include "editor/events/EditorEvents.h"
#include "editor/states/EditorStateController.h"
#include "engine/loop/Scheduler.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/states/StateManager.h"
#include "foundation/view/IPVAController.h"
#include "link/info/LayoutInfo.h"
#include "link/info/WidgetInfo.h"
#include "link/session/IProtocol.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/enums/EntityLifetimeState.h"
#include "model/events/ControlEvents.h"
#include "model/presets/ControlPresetsProvider.h"
#include "network/INetworkWidgetRequests.h"
#include "network/NetworkController.h"

#include <chrono>

namespace PVA::Core::States {

namespace {

void ShowNavigationBar(bool show)
{
    ChangeNativeAndroidUiEventSignalData data;
    data.Element = AndroidNativeUiElement::Navigation;
    data.Attribute = AndroidNativeUiElementAttribute::Visibility;
    data.Show = show;
    ChangeNativeAndroidUiEvent::Invoke(data);
}

// Searches the direct children of the active layout only. An empty uid is refused up front, since
// it would otherwise match a widget whose own uid is empty.
std::shared_ptr<Models::IWidget> FindInActiveLayout(const std::string& uid)
{
    auto* pva = Controllers::IPVAController::Instance();
    const auto layout = pva ? pva->GetActiveLayoutModel() : nullptr;
    if (!layout || uid.empty()) {
        return nullptr;
    }
    for (const auto& widget : layout->Children()) {
        if (widget && widget->Uid() == uid) {
            return widget;
        }
    }
    return nullptr;
}

void GiveMainPanelItsDefaultSize(const Models::IWidget& widget)
{
    const auto panel = widget.GetMainPanel();
    const auto orientation = StateManager::GetAppOrientation();
    if (!panel || !orientation || !panel->OrientationProperties()) {
        return;
    }
    // Only a size still at its default is replaced, and only for the current orientation, so a
    // size chosen earlier survives and the other orientation keeps its value.
    if (panel->OrientationProperties()->IsSizeDataDefault(*orientation)) {
        panel->OrientationProperties()->SetInnerSize(Controllers::ControlsController::DefaultMainPanelInnerSize(*orientation), *orientation);
    }
}

} // namespace

void AppModeEditorState::OnStateEnter(const std::any& args)
{
    // These two steps come before the widget check, so they take effect even when the entry ends
    // early.
    Controllers::EditorAccessController::SetEnteringEditor(false);
    ShowNavigationBar(true);
    // The pointer form of any_cast gives null instead of throwing, and it matches std::string
    // exactly: a string literal stored in the any counts as no uid.
    const auto* uid = std::any_cast<std::string>(&args);
    widget_ = uid ? FindInActiveLayout(*uid) : nullptr;
    if (!widget_) {
        MerrowinLab::Utils::AppLogger::PrintError("No widget to edit in the active layout: " + (uid ? *uid : std::string()));
        return;
    }
    GiveMainPanelItsDefaultSize(*widget_);
    if (auto* appMode = Controllers::AppModeStateController::Instance()) {
        appMode->SetCurrentEditingWidgetUiVersion(widget_);
    }
    if (auto* editor = Controllers::EditorController::Instance()) {
        editor->Activate(widget_, true);
        editor->LoadWidget(widget_);
    }
    zoom_.Start();
    StateManager::EditorStateController().ResetToDefaultStateInAppMode();
    if (auto* scheduler = engine::Scheduler::Current()) {
        // The callback holds the widget weakly, so a pending timer does not keep a closed widget
        // alive.
        std::weak_ptr<Models::IWidget> weak = widget_;
        dirtyTimer_ = scheduler->After(std::chrono::milliseconds(NewWidgetDirtyDelayMs), [weak] {
            try {
                // The lifetime state is read when the timer fires, not on entry: a widget that
                // stops being New within the 200 ms is left unmarked.
                if (const auto widget = weak.lock(); widget && widget->EntityLifetimeState() == Models::EntityLifetimeState::New) {
                    widget->SetDirty(true);
                }
            } catch (...) {
                // Swallowed: a widget torn down meanwhile simply stays as it is.
            }
        });
    }
    Signals::EditorLayoutLoadedEvent::Invoke();
}

// Tells the desktop that editing has ended, naming the layout and widget EditorController
// currently holds rather than widget_. If either is absent, nothing is sent.
void AppModeEditorState::SendEditEnd() const
{
    auto* editor = Controllers::EditorController::Instance();
    const auto layout = editor ? editor->CurrentLayoutModel() : nullptr;
    const auto widget = editor ? editor->CurrentWidgetModel() : nullptr;
    auto* network = Network::NetworkController::Instance();
    auto* protocol = network ? network->Protocol() : nullptr;
    // Without a session there is nothing the desktop locked; uids from an older session would
    // unlock the wrong widget.
    if (!layout || !widget || !protocol) {
        return;
    }
    const auto& record = widget->LegacyData();
    // The version in the legacy record wins when there is one; UiVersion is the fallback. A record
    // with version 3 sends 3 even if UiVersion is 4, and a record without a version sends 4.
    const auto version = record && record->Version() ? *record->Version() : widget->UiVersion();
    protocol->SendLayoutEventEditEnd(layout->Uid(), widget->Uid(), version);
}

void AppModeEditorState::OnStateExit()
{
    dirtyTimer_ = {};
    ShowNavigationBar(false);
    // Has to precede UnloadDefaultLayout, because the message takes its uids from the layout and
    // widget the editor still has loaded.
    SendEditEnd();
    if (auto* editor = Controllers::EditorController::Instance()) {
        editor->UnloadDefaultLayout();
    }
    zoom_.Stop();
    Signals::DynamicControlHighlightEvent::Invoke({nullptr, false, true});
    if (auto* appMode = Controllers::AppModeStateController::Instance()) {
        appMode->SetCurrentEditingWidgetUiVersion(nullptr);
    }
    // The same event as at the end of a completed entry, so listeners hear it on leaving too and
    // cannot read it as entry alone.
    Signals::EditorLayoutLoadedEvent::Invoke();
    if (auto* presets = Services::ControlPresetsProvider::Instance()) {
        presets->ResetPresetsRecievedFlag();
    }
    if (auto* requests = Network::INetworkWidgetRequests::Instance()) {
        requests->StartNetworkPreloader();
    }
}

} // namespace PVA::Core::States
