/*
 * Handles a turn in one of three ways: a widget with nothing for the new orientation is hidden
 * with a toast, a connected app hides the controls and requests the widget anew, and otherwise the
 * present controls are shown and refitted locally. MoveToOrientation checks the widget and its
 * main panel first; the two helpers dereference both without a check and rely on that.
 */
#include "editor/orientation/ViewOrientationStrategy.h"

#include "editor/controllers/GridController.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/states/StateManager.h"
#include "link/session/IProtocol.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "network/NetworkController.h"
#include "network/states/NetworkStateType.h"

#include <algorithm>

namespace PVA::Core::Services {

using Message = Pavox::Network::Proto::TcpMessage;
using States::ApplicationOrientation;

ViewOrientationStrategy::ViewOrientationStrategy(std::shared_ptr<Models::ILayout> layout, std::shared_ptr<Models::IWidget> widget,
                                                 Controllers::GridController& grid, Network::NetworkController* network)
    : layout_(std::move(layout)), widget_(std::move(widget)), grid_(grid), network_(network)
{
}

void ViewOrientationStrategy::MoveToOrientation(ApplicationOrientation newOrientation, ApplicationOrientation current)
{
    const auto panel = widget_ ? widget_->GetMainPanel() : nullptr;
    if (!panel) {
        return;
    }
    // Tested before the connection, so no request is sent for an orientation that has no placed
    // controls.
    if (IsEmptyFor(newOrientation)) {
        SetChildrenVisible(false);
        auto* account = User::UserAccountData::Instance();
        // Without an account the user counts as not allowed to edit. A turn to P then says
        // "Portrait widget not available", while a user with the right reads "Portrait widget can
        // be created in Edit mode".
        const bool mayEdit = account && account->Privileges.CanEditWidget(widget_->Uid());
        const std::string name = newOrientation == ApplicationOrientation::P ? "Portrait" : "Horizontal";
        Signals::CreateToastEvent::Invoke(Signals::CreateToastEventSignalData(
            Installers::ToastContextType::GeneralSuccess, name + (mayEdit ? " widget can be created in Edit mode" : " widget not available")));
        return;
    }
    auto* protocol = network_ ? network_->Protocol() : nullptr;
    if (protocol && layout_ && StateManager::GetNetworkStateType() == Network::NetworkStateType::Connected) {
        SetChildrenVisible(false);
        // Recorded before the request goes out, so that it is already set when the answer is
        // handled.
        OrientationBeforeRequest = current;
        protocol->SendWidgetEvent(Message::WidgetGet, layout_->Uid(), widget_->Uid(), std::string(),
                                  newOrientation == ApplicationOrientation::P ? "P" : "L");
        return;
    }
    SetChildrenVisible(true);
    grid_.SetGridModelCellsRecursive(panel, true);
}

bool ViewOrientationStrategy::IsEmptyFor(ApplicationOrientation orientation) const
{
    // The explicit empty test matters because std::all_of is true for an empty range: a widget
    // without children does not count as empty here and is still requested. One direct child
    // placed for the orientation is enough to make the result false.
    const auto& children = widget_->GetMainPanel()->Children();
    return !children.empty() && std::all_of(children.begin(), children.end(), [orientation](const std::shared_ptr<Models::ControlModel>& child) {
        return child->OrientationProperties()->IsDataDefault(orientation);
    });
}

void ViewOrientationStrategy::SetChildrenVisible(bool visible) const
{
    // Hiding applies to every direct child, but showing respects the Hidden attribute: with
    // visible true, a child whose Hidden is true still gets false.
    for (const auto& child : widget_->GetMainPanel()->Children()) {
        const bool hiddenByAttribute = child->GetAttributeValueBool(Models::PropertyType::General, Models::AttributeType::Hidden, false);
        child->SetVisibility(visible && !hiddenByAttribute);
    }
}

} // namespace PVA::Core::Services
