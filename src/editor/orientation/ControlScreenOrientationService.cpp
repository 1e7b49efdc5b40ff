/*
 * Reacts to a device turn by choosing the widget concerned and handing the move to the strategy
 * for the current app mode. The service keeps no orientation of its own: old and new values arrive
 * with the event, and widgets and controllers are looked up afresh each time. A preset widget,
 * when there is one, is moved after the main layout.
 */
#include "editor/orientation/ControlScreenOrientationService.h"

#include "editor/controllers/EditorController.h"
#include "editor/orientation/EditorOrientationStrategy.h"
#include "editor/orientation/PresetEditorOrientationStrategy.h"
#include "editor/orientation/ViewOrientationStrategy.h"
#include "foundation/app/AppModeType.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/states/StateManager.h"
#include "foundation/view/IPVAController.h"
#include "model/contracts/IWidget.h"
#include "network/NetworkConnectionUtils.h"

namespace PVA::Core::Services {

using States::AppModeType;
using States::ApplicationOrientation;

ControlScreenOrientationService::ControlScreenOrientationService(Services services) : services_(std::move(services))
{
    // The callback captures this, so the subscription must not outlive the service.
    subscription_ = Signals::AppOrientationStateChangedEvent::SubscribeToken(
        [this](const Signals::AppOrientationStateChangedEvent::SignalData& data) { OnOrientationChanged(data.Orientation, data.PreviousOrientation); });
    linkStatus_ = Network::NetworkConnectionUtils::SubscribeToNetTransportStatusChanged([](Network::NetworkConnectionStatus status) {
        // Any status but Connected drops the remembered orientation, so one saved before a lost
        // link is not applied after reconnecting.
        if (status != Network::NetworkConnectionStatus::Connected) {
            ViewOrientationStrategy::OrientationBeforeRequest.reset();
        }
    });
}

void ControlScreenOrientationService::OnOrientationChanged(ApplicationOrientation orientation, ApplicationOrientation previous)
{
    const auto* pva = Controllers::IPVAController::Instance();
    auto* editor = Controllers::EditorController::Instance();
    const auto mode = StateManager::AppModeStateType();
    const auto preset = services_.presetWidget ? services_.presetWidget() : nullptr;
    auto widget = pva ? pva->GetCurrentWidget() : nullptr;
    // Only the editor falls back, first to the preset's widget and then to its own current one. In
    // View mode a widget can therefore come only from pva, which is why pva is used below without
    // a null check.
    if (!widget && mode == AppModeType::Editor) {
        widget = preset ? preset : editor ? editor->CurrentWidgetModel() : nullptr;
    }
    // The bar spans the screen: it is placed again for the new width on every screen, with or
    // without a widget (the connection screen has none).
    if (services_.redrawActionBar) {
        services_.redrawActionBar();
    }
    // Without a main panel there is nothing to move, and the preset step is skipped as well.
    if (!widget || !widget->GetMainPanel()) {
        return;
    }
    // A turn comes from the device, so an unknown mode is logged rather than thrown at the frame loop.
    if (mode == AppModeType::View) {
        ViewOrientationStrategy(pva->GetActiveLayoutModel(), widget, services_.grid, services_.network).MoveToOrientation(orientation, previous);
    } else if (mode == AppModeType::Editor) {
        EditorOrientationStrategy(editor, services_.editorStates, services_.grid).MoveToOrientation(orientation, previous);
    } else {
        MerrowinLab::Utils::AppLogger::PrintError("Orientation change without a known app mode");
        return;
    }
    // Runs in either known mode, in addition to the move above. In the editor the preset may
    // itself be the widget chosen earlier.
    if (preset && preset->GetMainPanel()) {
        PresetEditorOrientationStrategy(preset->GetMainPanel(), editor, services_.grid).MoveToOrientation(orientation, previous);
    }
}

} // namespace PVA::Core::Services
