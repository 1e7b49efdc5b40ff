/*
 * Answers questions about gateways from the shared store and changes nothing in it.
 * HasExternalGateways looks up one gateway by widget, control, property, attribute and action and
 * lets GatewayParamValidator judge its route. The two IsGatewayInitialized overloads instead scan
 * one widget's list through AnyInitialized, each with its own match on the record's uids.
 */
#include "plugins/GatewayParamItemWrapperValidator.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamValidator.h"

#include <algorithm>

namespace PVA::Network {

namespace {

// The flag is tested before match, so match sees initialised gateways only. A widget uid the store
// does not hold gives false.
template <class Match>
bool AnyInitialized(const std::string& widgetUid, Match match)
{
    const auto& store = GatewayParamItemWrapperCollection::GatewayParams();
    const auto found = store.find(widgetUid);
    return found != store.end() &&
           std::any_of(found->second.begin(), found->second.end(), [&](const auto& gateway) { return gateway->IsInitialized && match(*gateway); });
}

} // namespace

bool GatewayParamItemWrapperValidator::HasExternalGateways(const PVA::Core::Models::ControlModel& control,
                                                           const PVA::Core::Models::IProperty& property,
                                                           const PVA::Core::Models::IAttribute& attribute) const
{
    const auto widget = control.GetParentWidget();
    // A control outside a widget is looked up under an empty widget uid rather than refused.
    const auto gateway = GatewayParamItemWrapperDistributor::GetGatewayParam(widget ? widget->Uid() : std::string(), control.Uid(),
                                                                             property.GetPropertyType(), attribute.GetAttributeType(),
                                                                             attribute.GetActionType());
    // The record is tested first because IsRouteBearing would still go on to its context-menu test
    // for a wrapper without one.
    return gateway && gateway->GatewayItemPtr() && validator_.IsRouteBearing(*gateway);
}

bool GatewayParamItemWrapperValidator::IsGatewayInitialized(const PVA::Core::Models::IWidget* widget)
{
    return widget && AnyInitialized(widget->Uid(), [&](const GatewayParamItemWrapper& gateway) {
               // A missing control uid reads as empty, which marks a widget-level record: for
               // widget w1, a record with w1 and no control matches, one with w1 and control c7
               // does not.
               return gateway.GatewayItem().ControlUId().value_or("").empty() && gateway.GatewayItem().WidgetUId().value_or("") == widget->Uid();
           });
}

bool GatewayParamItemWrapperValidator::IsGatewayInitialized(const PVA::Core::Models::ControlModel* control)
{
    const auto widget = control ? control->GetParentWidget() : nullptr;
    return widget && AnyInitialized(widget->Uid(), [&](const GatewayParamItemWrapper& gateway) {
               const auto controlUid = gateway.GatewayItem().ControlUId().value_or("");
               // Without the empty test, a control with an empty uid would match the widget-level
               // gateways.
               return !controlUid.empty() && controlUid == control->Uid();
           });
}

} // namespace PVA::Network
