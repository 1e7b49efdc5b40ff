/*
 * Listens to app state, app mode and editor widget changes and redraws the dynamic clusters when
 * one of the last two calls for it. The app state only feeds the launched_ flag, which holds back
 * redraws on mode changes during start-up.
 */
#include "app/editing/ClusterRedrawTrigger.h"

#include "editor/events/EditorEvents.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "model/contracts/IWidget.h"
#include "runtime/dynamic/DynamicControlCluster.h"
#include "runtime/dynamic/DynamicControlDataProvider.h"
#include "runtime/dynamic/DynamicControlDataStore.h"
#include "runtime/dynamic/DynamicControlManager.h"

#include <algorithm>

namespace PVA::Control::Dynamic {

using Core::States::AppModeType;
using Core::States::ApplicationStateType;

ClusterRedrawTrigger::ClusterRedrawTrigger(Core::Controllers::AppModeStateController& modes, DynamicControlManager& clusters)
    : clusters_(clusters)
{
    appState_ = Core::Signals::AppStateChangedEvent::SubscribeToken([this](const Core::Signals::AppStateChangedEventSignalData& data) {
        // Latches: Default and Launching leave it false, the first other state sets it, and a
        // later return to Launching does not clear it.
        launched_ = launched_ || (data.CurrentAppState != ApplicationStateType::Default && data.CurrentAppState != ApplicationStateType::Launching);
    });
    appMode_ = modes.OnStateChanged().Subscribe([this](AppModeType mode) {
        if (mode == AppModeType::View && launched_) {
            clusters_.RedrawAllDynamicClusters();
        }
    });
    editorWidget_ = Core::Signals::EditorWidgetChangedEvent::SubscribeToken([this](const Core::Signals::EditorWidgetChangedEventSignalData& data) {
        const auto& widget = data.NextLoadedWidget;
        if (!widget) {
            return;
        }
        // Clusters without a master are skipped. The search stops at the first match, so a widget
        // holding three masters still causes one redraw, which covers all clusters.
        const auto all = DynamicControlDataProvider::Store().GetAllClusters();
        if (std::any_of(all.begin(), all.end(), [&widget](const auto& cluster) {
                return cluster && cluster->MasterControlModel() && widget->HasControl(cluster->MasterControlModel());
            })) {
            clusters_.RedrawAllDynamicClusters();
        }
    });
}

} // namespace PVA::Control::Dynamic
