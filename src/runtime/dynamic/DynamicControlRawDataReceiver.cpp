/*
 * Filters incoming pushes and queues the usable ones as raw records. A push with a control is
 * filed by that control; one without is kept only for the clipboard widget.
 */
#include "runtime/dynamic/DynamicControlRawDataReceiver.h"

#include "network/models/LegacyNetworkControlPropertyModel.h"
#include "runtime/dynamic/DynamicControlDataModelParser.h"
#include "runtime/dynamic/DynamicControlNetworkData.h"
#include "runtime/dynamic/DynamicControlRawDataStorage.h"

namespace PVA::Control::Dynamic {

DynamicControlRawDataReceiver::DynamicControlRawDataReceiver(DynamicControlRawDataStorage& storage, ClipboardLinkTest hasClipboardLinks)
    : dynamicControlManager_(storage), hasClipboardLinks_(std::move(hasClipboardLinks))
{
}

void DynamicControlRawDataReceiver::AddToRawDataQueue(const ControlPtr& control,
                                                      const std::shared_ptr<PVA::Network::LegacyNetworkControlPropertyModel>& data)
{
    if (!data) {
        return;
    }
    const auto value = DynamicControlDataModelParser::ValueOf(*data);
    // Only the exact text [] counts as an empty list here. Such pushes are dropped, so they never
    // reach the queue to clear a cluster.
    if (!value || value->empty() || *value == "[]") {
        return;
    }
    if (control) {
        // Without a link test the order is ascending.
        const bool ascending = !(hasClipboardLinks_ && hasClipboardLinks_(control));
        dynamicControlManager_.AddDynamicDataToQue(std::make_shared<DynamicControlNetworkData>(control, data, ascending));
        return;
    }
    // No control means no master to attach, so the record is keyed by the push's own control uid.
    if (data->LegacyParamItem && data->LegacyParamItem->WidgetUId() == ClipboardWidgetUid) {
        dynamicControlManager_.AddDynamicDataToQue(std::make_shared<DynamicControlNetworkData>(data, false));
    }
}

} // namespace PVA::Control::Dynamic
