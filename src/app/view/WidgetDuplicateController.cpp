/*
 * Gathers a widget's identity and versions into one message and hands it to the link's protocol,
 * without waiting for a reply.
 */
#include "app/view/WidgetDuplicateController.h"

#include "link/info/WidgetDuplicateInfo.h"
#include "link/info/WidgetInfo.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "network/NetworkController.h"

namespace PVA::Core::Controllers {

bool WidgetDuplicateController::TryDuplicateWidget(const std::shared_ptr<Models::IWidget>& activeWidget)
{
    const auto& record = activeWidget ? activeWidget->LegacyData() : nullptr;
    const auto* network = Network::NetworkController::Instance();
    auto* protocol = network ? network->Protocol() : nullptr;
    // A null widget also ends here, since its record is null, so activeWidget can be dereferenced
    // below.
    if (!record || !protocol) {
        return false;
    }
    const auto layout = activeWidget->GetLayout();
    const NetworkCore::WidgetDuplicateInfo info(record->UIVersionPVA(), layout ? layout->Uid() : std::string(),
                                                activeWidget->Uid(), record->Version(), activeWidget->WidgetMetadataUid());
    // The info is a local, so this pointer is valid only until the function returns.
    protocol->SendWidgetDuplicate(&info);
    return true;
}

} // namespace PVA::Core::Controllers
