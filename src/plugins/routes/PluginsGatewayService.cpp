/*
 * Turns link edits, layout loads and View-mode widget changes into create, enable, disable and
 * delete requests, and keeps the stored gateways' flags in step. Requests go out through the
 * signals_ member, which the three helper members share by reference. The stored gateways are
 * shared state too, held in GatewayParamItemWrapperCollection and keyed by widget uid. Link edits
 * run as timed chains on the scheduler, with the delayed steps kept in pending_. A layout load
 * walks the visible widgets, while a change of active widget arrives as an event and is passed on
 * to the widget helper.
 */
#include "plugins/routes/PluginsGatewayService.h"

#include "model/events/LayoutEvents.h"
#include "link/info/GatewayParamItem.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/GatewayParamItemWrapperExtensions.h"
#include "plugins/GatewayParamItemWrapperValidator.h"
#include "plugins/GatewayParamValidator.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace PVA::Services {

using PVA::Network::GatewayParamItemWrapperCollection;

namespace {

// Returns a copy, so a caller may remove gateways from the store while walking the result, as
// RemoveGhostGateway does. A widget without an entry gives an empty list.
PVA::Network::GatewayList StoredGateways(const std::string& widgetUid)
{
    const auto& store = GatewayParamItemWrapperCollection::GatewayParams();
    const auto found = store.find(widgetUid);
    return found == store.end() ? PVA::Network::GatewayList{} : found->second;
}

// Gives null when no child of the layout has the uid, so the caller has to check the result.
std::shared_ptr<PVA::Core::Models::IWidget> ChildWidget(const PVA::Core::Models::ILayout& layout, const std::string& uid)
{
    for (const auto& widget : layout.Children()) {
        if (widget && widget->Uid() == uid) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

// The helpers bind to the signals_ member, not to the moved-from parameter, so signals_ has to
// stay declared ahead of them. The subscription comes after widgetGateways_, which its callback
// uses. The validator and the scheduler are held by reference and must outlive the service.
PluginsGatewayService::PluginsGatewayService(GatewaySignals signals, const PVA::Network::GatewayParamValidator& validator,
                                             std::function<bool()> isViewMode, engine::Scheduler& scheduler)
    : signals_(std::move(signals)),
      validator_(validator),
      isViewMode_(std::move(isViewMode)),
      widgetGateways_(signals_, validator_),
      linkedGateways_(signals_),
      uidUpdater_(signals_),
      activeWidgetSubscription_(PVA::Core::LayoutActiveWidgetChangedEvent::SubscribeToken(
          [this](const PVA::Core::LayoutActiveWidgetChangedEventData& data) { OnLayoutActiveWidgetChanged(data); })),
      scheduler_(scheduler)
{
}

void PluginsGatewayService::LinkNewGateway(const std::shared_ptr<PVA::Network::GatewayParamItemWrapper>& gateway, bool enable)
{
    if (!gateway || !SendCreateGateway(*gateway) || !enable) {
        return;
    }
    // The flag is set at once, 500 ms ahead of the request. The lambda keeps the wrapper alive and
    // reads its uid only when it fires, so a record replaced in between is enabled under its new
    // uid.
    gateway->Enable();
    pending_.push_back(scheduler_.After(EnableDelay, [this, gateway] { SendEnableGateway(gateway->GatewayItem().GatewayUId().value_or("")); }));
}

void PluginsGatewayService::RelinkGateway(const std::shared_ptr<PVA::Network::GatewayParamItemWrapper>& gateway)
{
    if (!gateway || !SendDeleteGatewayRoute(gateway->GatewayItem().GatewayUId().value_or(""))) {
        return;
    }
    gateway->Enable();
    // A step is scheduled only once the one before it was sent: with the delete at 0 ms, the
    // create goes out at 100 and the enable at 600. A failed create ends the chain.
    pending_.push_back(scheduler_.After(RecreateDelay, [this, gateway] {
        if (SendCreateGateway(*gateway)) {
            pending_.push_back(
                scheduler_.After(EnableDelay, [this, gateway] { SendEnableGateway(gateway->GatewayItem().GatewayUId().value_or("")); }));
        }
    }));
}

bool PluginsGatewayService::SendCreateGateway(const PVA::Network::GatewayParamItemWrapper& gateway) const
{
    // A wrapper without a record reports false and sends nothing.
    return gateway.GatewayItemPtr() && signals_.SendCreate(gateway.GatewayItem());
}

bool PluginsGatewayService::SendEnableGateway(const std::string& gatewayUid) const
{
    return signals_.SendEnable(gatewayUid);
}

bool PluginsGatewayService::SendEnableGateway(const std::string& gatewayUid, const std::string& widgetUid, const std::string& layoutUid) const
{
    return signals_.SendEnable(gatewayUid, GatewaySignals::Uids{widgetUid, layoutUid});
}

bool PluginsGatewayService::SendDisableGateway(const std::string& gatewayUid) const
{
    return signals_.SendDisable(gatewayUid);
}

bool PluginsGatewayService::SendDisableGateway(const std::string& gatewayUid, const std::string& widgetUid, const std::string& layoutUid) const
{
    return signals_.SendDisable(gatewayUid, GatewaySignals::Uids{widgetUid, layoutUid});
}

bool PluginsGatewayService::SendDeleteGatewayRoute(const std::string& gatewayUid) const
{
    return signals_.SendDelete(gatewayUid);
}

void PluginsGatewayService::InitializeLayoutGateways(const PVA::Core::Models::ILayout& layout,
                                                     const std::vector<std::shared_ptr<PVA::Core::Models::IWidget>>& ignoreList) const
{
    for (const auto& widget : layout.GetVisibleWidgets()) {
        const bool ignored = std::any_of(ignoreList.begin(), ignoreList.end(),
                                         [&](const auto& each) { return each && widget && each->Uid() == widget->Uid(); });
        if (!widget || ignored || widget->IsDisposed()) {
            continue;
        }
        for (const auto& gateway : StoredGateways(widget->Uid())) {
            if (WidgetPropertyPluginsGatewayService::IsWidgetStateGateway(*gateway) && validator_.IsRouteBearing(*gateway)) {
                // Gateways for the widget's own properties are only flagged, with no request. For
                // the others the flag waits for a request that went out.
                const bool own = PVA::Network::GatewayParamItemWrapperExtensions::IsGatewayForWidgetProperties(*gateway);
                if (own || SendEnableGateway(gateway->GatewayItem().GatewayUId().value_or(""), widget->Uid(), layout.Uid())) {
                    gateway->Enable();
                }
            }
            // Set whatever the outcome above, so a gateway whose request failed still counts as
            // initialised.
            gateway->IsInitialized = true;
        }
    }
}

void PluginsGatewayService::RemoveGhostGateway(const PVA::Core::Models::ILayout& layout) const
{
    for (const auto& widget : layout.Children()) {
        if (!widget) {
            continue;
        }
        // The widget's uids once, not a walk of its tree for every gateway. Cloneable controls
        // count: a radio group's master radio is one, and its link must outlive every draw.
        std::unordered_set<std::string> uids{widget->Uid()};
        for (const auto& root : widget->Children()) {
            uids.insert(root->Uid());
            for (const auto& control : PVA::Core::Models::ControlModelExtensions::GetAllAllControlsRecursive(root)) {
                uids.insert(control->Uid());
            }
        }
        for (const auto& gateway : StoredGateways(widget->Uid())) {
            const auto controlUid = gateway->GatewayItem().ControlUId().value_or("");
            // A gateway without a control uid is kept. With the uids w, a and b collected, a
            // gateway for control c is removed and one for a stays.
            if (!controlUid.empty() && !uids.contains(controlUid)) {
                GatewayParamItemWrapperCollection::RemoveGatewayParam(gateway);
            }
        }
    }
}

void PluginsGatewayService::OnLayoutActiveWidgetChanged(const PVA::Core::LayoutActiveWidgetChangedEventData& data) const
{
    // Both uids are needed, so going from no active widget to a first one switches nothing. An
    // unset isViewMode_ counts as not being in View mode.
    if (!isViewMode_ || !isViewMode_() || data.ActiveWidgetUid.empty() || data.PreviousWidgetUid.empty() || !data.Layout) {
        return;
    }
    const auto active = ChildWidget(*data.Layout, data.ActiveWidgetUid);
    const auto previous = ChildWidget(*data.Layout, data.PreviousWidgetUid);
    // Going from A to B disables A's gateways before B's are enabled. When both uids name the same
    // widget the disabling is left out, and only its gateways that are off can be enabled.
    if (previous && previous != active) {
        widgetGateways_.DisableWidgetGateways(*previous, data.Layout->Uid());
    }
    if (active) {
        widgetGateways_.EnableWidgetGateways(*active);
    }
}

void PluginsGatewayService::EnableGatewayForLink(const LinkedParamData* link, const std::string& widgetUid, const std::string& layoutUid) const
{
    linkedGateways_.EnableGatewayForLink(link, widgetUid, layoutUid);
}

void PluginsGatewayService::DisableGatewayForLink(const LinkedParamData* link, const std::string& widgetUid, const std::string& layoutUid) const
{
    linkedGateways_.DisableGatewayForLink(link, widgetUid, layoutUid);
}

bool PluginsGatewayService::IsGatewayInitialized(const PVA::Core::Models::ControlModel* control)
{
    return PVA::Network::GatewayParamItemWrapperValidator::IsGatewayInitialized(control);
}

bool PluginsGatewayService::IsGatewayInitialized(const PVA::Core::Models::IWidget* widget)
{
    return PVA::Network::GatewayParamItemWrapperValidator::IsGatewayInitialized(widget);
}

} // namespace PVA::Services
