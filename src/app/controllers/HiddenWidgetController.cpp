#include "app/controllers/HiddenWidgetController.h"

#include "model/events/LayoutEvents.h"
#include "network/events/NetworkEvents.h"
#include "foundation/logging/AppLogger.h"
#include "app/view/PVAController.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "network/INetworkWidgetRequests.h"

namespace PVA::Core::Controllers {

// A second Initialize replaces the subscription: the command is answered once.
void HiddenWidgetController::Initialize()
{
    commands_ = Signals::ActionCommandEvent::SubscribeToken([this](const auto& data) { OnActionCommandSignal(data); });
}

void HiddenWidgetController::Dispose() { commands_.Dispose(); }

void HiddenWidgetController::OnActionCommandSignal(const Signals::ActionCommandEventSignalData& data)
{
    if (data.CommandObject.CommandType != Network::ActionCommandParser::CommandType::DisplayHiddenWidgets) {
        return;
    }
    SetDisplayHiddenWidgets(!DisplayHiddenWidgets());
    if (auto* network = Network::INetworkWidgetRequests::Instance()) {
        network->StartNetworkPreloader();
    }
    if (DisplayHiddenWidgets()) {
        Signals::LayoutRefreshEvent::Invoke();
    } else {
        RequestFirstPinnedWidget();
    }
}

void HiddenWidgetController::RequestFirstPinnedWidget()
{
    auto* pva = PVAController::Instance();
    const auto layout = pva ? pva->GetActiveLayoutModel() : nullptr;
    std::shared_ptr<Models::IWidget> pinned;
    if (layout) {
        for (const auto& widget : layout->GetVisibleWidgets()) {
            if (widget->IsPinned()) {
                pinned = widget;
                break;
            }
        }
    }
    auto* network = Network::INetworkWidgetRequests::Instance();
    if (!pinned || pinned->Uid().empty() || !network) {
        MerrowinLab::Utils::AppLogger::PrintError(NoWidgetError);
        // Nothing to ask for would leave the hidden widgets drawn under a wait that never ends:
        // the layout is sent again instead and drawn without them.
        if (layout) {
            Signals::LayoutRefreshEvent::Invoke();
        }
        return;
    }
    network->SendToPvwEventGetWidget(pinned->Uid(), layout->Uid());
}

} // namespace PVA::Core::Controllers
