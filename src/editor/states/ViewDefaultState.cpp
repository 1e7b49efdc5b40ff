/*
 * Handles the focus command while this state is current. Entering subscribes OnCommand and leaving
 * drops the subscription; the handler is static and finds the layout and the network client
 * through their instances each time.
 */
#include "editor/states/ViewDefaultState.h"

#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/view/IPVAController.h"
#include "model/contracts/ILayout.h"
#include "network/INetworkWidgetRequests.h"
#include "network/events/NetworkEvents.h"

namespace PVA::Core::States {

void ViewDefaultState::OnStateEnter(const std::any& /*args*/)
{
    commands_ = Signals::ActionCommandEvent::SubscribeToken(&ViewDefaultState::OnCommand);
}

void ViewDefaultState::OnCommand(const Signals::ActionCommandEventSignalData& data)
{
    if (data.CommandObject.CommandType != Network::ActionCommandParser::CommandType::SetFocusToWidget) {
        return;
    }
    const auto& widgetUid = data.CommandObject.Value;
    auto* pva = Controllers::IPVAController::Instance();
    const auto layout = pva ? pva->GetActiveLayoutModel() : nullptr;
    // The layout is tested first, since the last check uses it; a missing controller, an empty uid
    // and an unknown one (negative index) all end in the same toast.
    if (!layout || widgetUid.empty() || layout->GetWidgetIndex(widgetUid) < 0) {
        Signals::CreateToastEvent::Invoke(Signals::CreateToastEventSignalData(
            Installers::ToastContextType::GeneralWarning, "Widget with uid " + widgetUid + " not found in active"));
        return;
    }
    if (auto* network = Network::INetworkWidgetRequests::Instance()) {
        network->SendToPvwEventGetWidget(widgetUid, layout->Uid());
    }
}

} // namespace PVA::Core::States
