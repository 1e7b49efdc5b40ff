/*
 * Walks the stored gateways of one widget and sends a disable or enable request for those that
 * qualify, changing a gateway's flag only after its request went out. A gateway is judged by its
 * control when that is found in the widget, otherwise by the widget uid in its record. The two
 * walks are not mirror images: disabling leaves General Enabled, Focused and Hidden alone, whereas
 * enabling passes over General Enabled only.
 */
#include "plugins/routes/WidgetPropertyPluginsGatewayService.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/services/AttributeHelper.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/GatewayParamValidator.h"

namespace PVA::Services {

using PVA::Core::Models::AttributeType;
using PVA::Core::Models::PropertyType;
using PVA::Network::GatewayParamItemWrapperCollection;

namespace {

// A snapshot: sending may not change the store, but a copy keeps the walk safe if it does.
PVA::Network::GatewayList GatewaysOf(const PVA::Core::Models::IWidget& widget)
{
    const auto& store = GatewayParamItemWrapperCollection::GatewayParams();
    const auto found = store.find(widget.Uid());
    return found == store.end() ? PVA::Network::GatewayList{} : found->second;
}

std::shared_ptr<PVA::Core::Models::ControlModel> ControlOf(const PVA::Core::Models::IWidget& widget, const std::string& controlUid)
{
    // An empty uid is settled first, so a gateway without a control cannot match a control whose
    // uid is empty as well.
    if (controlUid.empty()) {
        return nullptr;
    }
    for (const auto& control : widget.GetAllControls()) {
        if (control && control->Uid() == controlUid) {
            return control;
        }
    }
    return nullptr;
}

bool WidgetEnabled(const PVA::Core::Models::IWidget& widget)
{
    for (const auto& property : widget.Properties()) {
        // The first General property decides. A missing Enabled attribute or value reads as off,
        // and so does a widget without such a property.
        if (property->GetPropertyType() == PropertyType::General) {
            const auto enabled = property->GetAttribute(AttributeType::Enabled);
            return enabled && enabled->GetValue() && PVA::Core::Services::AttributeHelper::GetBooleanValue(enabled->GetValue()->Value);
        }
    }
    return false;
}

} // namespace

bool WidgetPropertyPluginsGatewayService::IsWidgetStateGateway(const PVA::Network::GatewayParamItemWrapper& gateway)
{
    return gateway.PropertyType == PropertyType::General &&
           (gateway.AttributeType == AttributeType::Enabled || gateway.AttributeType == AttributeType::Focused ||
            gateway.AttributeType == AttributeType::Hidden);
}

void WidgetPropertyPluginsGatewayService::DisableWidgetGateways(const PVA::Core::Models::IWidget& widget, const std::string& layoutUid) const
{
    for (const auto& gateway : GatewaysOf(widget)) {
        if (!gateway || !gateway->GatewayItemPtr() || IsWidgetStateGateway(*gateway)) {
            continue;
        }
        const auto controlUid = gateway->GatewayItem().ControlUId().value_or("");
        const bool own = ControlOf(widget, controlUid) || gateway->GatewayItem().WidgetUId().value_or("") == widget.Uid();
        // The request comes last in the chain, so it goes out only when the other tests pass. If
        // it fails the flag stays on, and the next switch away tries again.
        if (own && gateway->IsEnabled() && validator_.IsRouteBearing(*gateway) &&
            signals_.SendDisable(gateway->GatewayItem().GatewayUId().value_or(""), GatewaySignals::Uids{widget.Uid(), layoutUid})) {
            gateway->Disable();
        }
    }
}

void WidgetPropertyPluginsGatewayService::EnableWidgetGateways(const PVA::Core::Models::IWidget& widget) const
{
    const bool widgetEnabled = WidgetEnabled(widget);
    for (const auto& gateway : GatewaysOf(widget)) {
        // Gateways whose flag is already on get no second request.
        if (!gateway || !gateway->GatewayItemPtr() || gateway->IsEnabled()) {
            continue;
        }
        if (gateway->PropertyType == PropertyType::General && gateway->AttributeType == AttributeType::Enabled) {
            continue;
        }
        // A control's gateway needs that control enabled, and widgetEnabled is not consulted for
        // it. A control uid that is not found in the widget falls to the second branch, where the
        // record's widget uid and widgetEnabled decide.
        if (const auto control = ControlOf(widget, gateway->GatewayItem().ControlUId().value_or(""))) {
            if (!control->IsEnabled().Value() || control->IsDisabledRecursive()) {
                continue;
            }
        } else if (gateway->GatewayItem().WidgetUId().value_or("") != widget.Uid() || !widgetEnabled) {
            continue;
        }
        if (validator_.IsRouteBearing(*gateway) && signals_.SendEnable(gateway->GatewayItem().GatewayUId().value_or(""))) {
            gateway->Enable();
        }
    }
}

} // namespace PVA::Services
