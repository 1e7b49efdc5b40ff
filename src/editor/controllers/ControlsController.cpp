/*
 * Builds a widget's main panel through the control factory, then gives it a uid and an inner grid
 * size that depends on the app's orientation.
 */
#include "editor/controllers/ControlsController.h"

#include "foundation/states/StateManager.h"
#include "foundation/app/ApplicationOrientation.h"
#include "model/contracts/IWidget.h"
#include "model/services/LegacyNetworkHelper.h"
#include "presentation/grid/GridHelper.h"

namespace PVA::Core::Controllers {

// The sizes are kept in GridHelper; a change there also changes the panels created below.
Models::GSize ControlsController::DefaultMainPanelInnerSize(States::ApplicationOrientation orientation)
{
    return GUI::GridHelper::MainPanelDefaultInnerSize(orientation);
}

std::shared_ptr<Models::ControlModel> ControlsController::CreateWidgetMainPanel(Models::ControlModel::Factory& factory,
                                                                               const std::shared_ptr<Models::IWidget>& widget)
{
    auto panel = factory.Create(Models::ControlType::MainPanel, widget, widget, Control::Dynamic::ControlRole::None);
    panel->SetUid(Services::LegacyNetworkHelper::GetUId());
    // L is the landscape value, so an unknown orientation gives a grid of 17 x 5.
    panel->ResizeInner(DefaultMainPanelInnerSize(StateManager::GetAppOrientation().value_or(States::ApplicationOrientation::L)));
    return panel;
}

} // namespace PVA::Core::Controllers
