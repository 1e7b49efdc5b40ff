/*
 * Announces clipboard lists found in dynamic data and realigns dynamic panels. Incoming data is
 * filtered by key and leaves as a receive or a clear event, which the clipboard services listen
 * to. Separately, cluster updates, inner size changes and direct calls from the filtering action
 * all end in SortClipboardControls, which hands the panel to the shared layout. The two paths
 * share no state: the first is static, the second needs the subscriptions made in the constructor.
 */
#include "runtime/clipboard/ClipboardLayoutManager.h"

#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/enums/GridPropType.h"
#include "model/events/ControlEvents.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "presentation/facades/EntityFacade.h"
#include "runtime/clipboard/DynamicDataKeyValidator.h"
#include "runtime/dynamic/DynamicControlCluster.h"
#include "runtime/dynamic/DynamicControlDataModelParser.h"
#include "runtime/dynamic/DynamicControlManager.h"
#include "runtime/dynamic/DynamicControlRawDataReceiver.h"
#include "runtime/dynamic/IDynamicClusterLayout.h"
#include "runtime/dynamic/UpdateDynamicControlEvent.h"
#include "runtime/events/ClipboardEvents.h"

#include <algorithm>

namespace PVA::Clipboard {

using Control::Dynamic::UpdateDynamicControlEvent;
using Core::Models::ControlModel;
using Core::Models::ControlModelExtensions;

namespace {

// A child whose facade was moved out of sight (by the filter) takes no cell; without a facade the
// model decides.
bool Shown(const ControlModel& child)
{
    // The test is the far-away position and not plain visibility, so a child that is invisible for
    // another reason keeps its cell.
    const auto facade = std::dynamic_pointer_cast<GUI::EntityFacade>(child.Facade());
    return !facade || !facade->IsHiddenPositionFarAway();
}

} // namespace

ClipboardLayoutManager::ClipboardLayoutManager(Control::Dynamic::IDynamicClusterLayout& layout) : layout_(layout)
{
    subscriptions_.Add(UpdateDynamicControlEvent::SubscribeToken([this](const UpdateDynamicControlEvent::SignalData& data) {
        // Deletions are skipped, and a cluster without a master gives no panel to align.
        if (data.Mode == UpdateDynamicControlEvent::UpdateMode::Delete || !data.Cluster || !data.Cluster->MasterControlModel()) {
            return;
        }
        // The panel is the master's parent, so the alignment covers its other children as well as
        // this cluster's.
        SortClipboardControls(data.Cluster->MasterControlModel()->ParentControl(), nullptr, nullptr);
    }));
    subscriptions_.Add(Core::Signals::ControlGridPropertyChangedEvent::SubscribeToken(
        [this](const Core::Signals::ControlGridPropertyChangedEvent::SignalData& data) {
            // Other grid properties are ignored, as are controls that are no dynamic parent; only
            // a new inner size of a dynamic panel calls for a new alignment.
            if (data.PropType == Core::Models::GridPropType::InnerSize && ControlModelExtensions::IsDynamicParent(data.Control)) {
                SortClipboardControls(data.Control, nullptr, nullptr);
            }
        }));
}

void ClipboardLayoutManager::CacheClipboardData(const DynamicData& data,
                                                const std::shared_ptr<Network::LegacyNetworkControlPropertyModel>& networkData)
{
    InvokeReceiveClipboardEvents(data, networkData);
}

void ClipboardLayoutManager::InvokeReceiveClipboardEvents(const DynamicData& data,
                                                          const std::shared_ptr<Network::LegacyNetworkControlPropertyModel>& networkData)
{
    for (const auto& [key, items] : data) {
        if (!DynamicDataKeyValidator::IsClipboardClusterId(key)) {
            continue;
        }
        // An empty list under the clipboard key means the history was cleared. It gets its own
        // event, which carries no network data, so listeners empty their lists whatever type they
        // hold.
        if (items.empty()) {
            Core::Signals::ReceiveClearClipboardEvent::Invoke();
        } else {
            Core::Signals::ReceiveClipboardEvent::Invoke(Core::Signals::ReceiveClipboardEventSignalData(items, networkData));
        }
    }
}

// Only the parent matters here. The control and the cluster are part of the sorter interface and
// are ignored, which is why callers may pass null for both; a null parent does nothing.
void ClipboardLayoutManager::SortClipboardControls(const ControlPtr& parent, const ControlPtr&,
                                                   const std::shared_ptr<Control::Dynamic::DynamicControlCluster>&)
{
    if (parent) {
        // Shown is asked about the children during the alignment, so filtering has to be finished
        // before this call.
        layout_.AlignChildren(parent, Shown);
    }
}

int ClipboardLayoutManager::OrderFunction(const ControlPtr& control)
{
    // The control's network id is looked up first, so both overloads take the number from the same
    // parser.
    return OrderFunction(Control::Dynamic::DynamicControlManager::GetDynamicControlNetworkId(control));
}

int ClipboardLayoutManager::OrderFunction(const std::string& dataId)
{
    return Control::Dynamic::DynamicControlDataModelParser::ParseNetworkId(dataId);
}

bool ClipboardLayoutManager::HasClipboardLinks(const ControlPtr& control)
{
    // The catalog may not exist yet, and then the control counts as having no clipboard links.
    const auto* links = Network::NetworkPluginCatalogService::Instance();
    if (!links || !control) {
        return false;
    }
    const auto list = links->GetExistingControlLinks(control->Uid());
    // One matching link is enough; links to other plugins neither help nor hinder.
    return std::any_of(list.begin(), list.end(), [](const auto& link) { return link.PluginUid == Control::Dynamic::DynamicControlRawDataReceiver::ClipboardPluginUid; });
}

} // namespace PVA::Clipboard
