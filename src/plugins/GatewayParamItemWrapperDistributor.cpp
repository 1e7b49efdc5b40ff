/*
 * Answers lookups over the live and pending maps of GatewayParamItemWrapperCollection without
 * changing them. A query first finds the widget's list by uid and then filters it in stored order,
 * so a search for one gateway returns the first match, or null if there is none. Filtered results
 * are new lists sharing the same gateways. The overloads that return a list by reference expose
 * the stored list itself, which changes with the store.
 */
#include "plugins/GatewayParamItemWrapperDistributor.h"

#include "model/attributes/behaviour/AttributeExtensions.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "plugins/GatewayParamConstValues.h"
#include "plugins/GatewayParamItemWrapper.h"

#include <algorithm>

namespace PVA::Network {

using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::PropertyType;
using Gateway = std::shared_ptr<GatewayParamItemWrapper>;

namespace {

// Null stands for both an empty uid and a widget without an entry. It uses find because indexing
// the map would create an entry. The pointer is good until that entry is erased.
const GatewayList* ListOf(const GatewayMap& map, const std::string& widgetUid)
{
    if (widgetUid.empty()) {
        return nullptr;
    }
    const auto entry = map.find(widgetUid);
    return entry == map.end() ? nullptr : &entry->second;
}

// Gives the functions that return a reference something lasting to refer to when the widget has no
// list.
const GatewayList& EmptyList()
{
    static const GatewayList empty;
    return empty;
}

std::string ControlUidOf(const GatewayParamItemWrapper& gateway)
{
    return gateway.GatewayItem().ControlUId().value_or("");
}

// Control and property must match in any case. If an action type is given it decides alone and the
// attribute type is ignored; with None the attribute type decides. A gateway named "4.17" carries
// 17 as both, so the caller's choice of argument settles which field is compared.
bool Matches(const GatewayParamItemWrapper& gateway, const std::string& controlUid, PropertyType propertyType,
             AttributeType attributeType, ActionType actionType)
{
    if (ControlUidOf(gateway) != controlUid || gateway.PropertyType != propertyType) {
        return false;
    }
    return actionType != ActionType::None ? gateway.ActionType == actionType : gateway.AttributeType == attributeType;
}

// The predicate gets the wrapper by reference, not the pointer. As later additions go to the end
// of the list, the gateway stored longest wins among several matches.
template <class Predicate>
Gateway FirstOf(const std::string& widgetUid, Predicate predicate)
{
    const auto* list = ListOf(GatewayParamItemWrapperCollection::GatewayParams(), widgetUid);
    if (!list) {
        return nullptr;
    }
    const auto it = std::find_if(list->begin(), list->end(), [&](const auto& each) { return predicate(*each); });
    return it == list->end() ? nullptr : *it;
}

// Appends without clearing, so callers can gather several controls into one list; the order of
// their calls is the order of the result.
void AppendControlGateways(GatewayList& out, const GatewayList& list, const std::string& controlUid, bool dynamicOnly)
{
    for (const auto& gateway : list) {
        if (ControlUidOf(*gateway) == controlUid && (!dynamicOnly || gateway->IsDynamicDataGateway())) {
            out.push_back(gateway);
        }
    }
}

} // namespace

const GatewayMap& GatewayParamItemWrapperDistributor::GatewayParams()
{
    return GatewayParamItemWrapperCollection::GatewayParams();
}

const GatewayMap& GatewayParamItemWrapperDistributor::GatewayParamsToRemove()
{
    return GatewayParamItemWrapperCollection::GatewayParamsToRemove();
}

Gateway GatewayParamItemWrapperDistributor::GetGatewayParam(const std::string& widgetUid, const std::string& controlUid,
                                                            PropertyType propertyType, AttributeType attributeType, ActionType actionType)
{
    return FirstOf(widgetUid, [&](const auto& each) { return Matches(each, controlUid, propertyType, attributeType, actionType); });
}

// Takes the same match as the single lookup above but returns each hit, in stored order.
std::vector<Gateway> GatewayParamItemWrapperDistributor::GetGatewayParams(const std::string& widgetUid, const std::string& controlUid,
                                                                          PropertyType propertyType, AttributeType attributeType,
                                                                          ActionType actionType)
{
    GatewayList found;
    if (const auto* list = ListOf(GatewayParams(), widgetUid)) {
        std::copy_if(list->begin(), list->end(), std::back_inserter(found),
                     [&](const auto& each) { return Matches(*each, controlUid, propertyType, attributeType, actionType); });
    }
    return found;
}

// The attribute's owner decides the search. With a control, the control's parent widget supplies
// the list and the control uid must match; a control without a parent widget gives an empty uid,
// which finds nothing. Only an attribute with no control falls back to its parent widget. A null
// attribute or one without a property gives null.
Gateway GatewayParamItemWrapperDistributor::GetGatewayParam(const PVA::Core::Models::IAttribute* attribute)
{
    const auto property = attribute ? attribute->GetProperty() : nullptr;
    if (!property) {
        return nullptr;
    }
    if (const auto control = attribute->Control()) {
        const auto widget = control->GetParentWidget();
        return GetGatewayParam(widget ? widget->Uid() : std::string(), control->Uid(), property->GetPropertyType(),
                               attribute->GetAttributeType(), attribute->GetActionType());
    }
    if (const auto widget = attribute->ParentWidget()) {
        return GetWidgetGatewayParam(widget->Uid(), property->GetPropertyType(), attribute->GetAttributeType());
    }
    return nullptr;
}

// Compares property and attribute only; the control uid plays no part in the match.
Gateway GatewayParamItemWrapperDistributor::GetWidgetGatewayParam(const std::string& widgetUid, PropertyType propertyType,
                                                                  AttributeType attributeType)
{
    return FirstOf(widgetUid, [&](const auto& each) { return each.PropertyType == propertyType && each.AttributeType == attributeType; });
}

Gateway GatewayParamItemWrapperDistributor::GetGatewayParam(const std::string& widgetUid, const std::string& controlUid,
                                                            const std::string& controlParamUid)
{
    return FirstOf(widgetUid, [&](const auto& each) { return ControlUidOf(each) == controlUid && each.ControlParamUid() == controlParamUid; });
}

// Finds a gateway that names no control, with an absent and an empty control uid treated alike.
// The name is compared with IParamName whatever the direction is.
Gateway GatewayParamItemWrapperDistributor::GetGatewayParam(const std::string& widgetUid, const PVA::Core::Models::IAttribute& attribute)
{
    const auto name = PVA::Core::Models::AttributeExtensions::GetAttributeParamName(attribute);
    return FirstOf(widgetUid, [&](const auto& each) {
        return ControlUidOf(each).empty() && each.GatewayItem().IParamName().value_or("") == name;
    });
}

GatewayList GatewayParamItemWrapperDistributor::GetGatewayParams(const std::string& widgetUid, const std::string& controlUid)
{
    GatewayList found;
    if (const auto* list = ListOf(GatewayParams(), widgetUid)) {
        AppendControlGateways(found, *list, controlUid, false);
    }
    return found;
}

// Returns the stored list, not a copy. A caller that adds or removes gateways of this widget while
// looping over it must copy it first, since those calls change the vector underneath.
const GatewayList& GatewayParamItemWrapperDistributor::GetGatewayParams(const std::string& widgetUid)
{
    const auto* list = ListOf(GatewayParams(), widgetUid);
    return list ? *list : EmptyList();
}

GatewayList GatewayParamItemWrapperDistributor::GetGatewayParamsForPreset(const std::string& widgetUid,
                                                                          const PVA::Core::Models::ControlModel& mainControl)
{
    GatewayList found;
    const auto* list = ListOf(GatewayParams(), widgetUid);
    if (!list) {
        return found;
    }
    // The descendants at every depth come first and the main control's own gateways last.
    for (const auto& control : mainControl.GetChildrenRecursive()) {
        AppendControlGateways(found, *list, control->Uid(), false);
    }
    AppendControlGateways(found, *list, mainControl.Uid(), false);
    return found;
}

// Tries the preset uid as a widget key first, and an entry found that way is the answer even if
// its list is empty. Otherwise it scans the whole pending map for preset gateways whose original
// belongs to that uid: one queued under widget W with an original whose widget uid is P is found
// by asking for P.
GatewayList GatewayParamItemWrapperDistributor::GetGatewayParamsForPresetToRemove(const std::string& presetUid)
{
    const auto& pending = GatewayParamsToRemove();
    if (const auto entry = pending.find(presetUid); entry != pending.end()) {
        return entry->second;
    }
    GatewayList found;
    for (const auto& [widget, list] : pending) {
        for (const auto& gateway : list) {
            const auto& original = gateway->OriginalPresetGateway;
            // Both tests are needed, as the original is read on the next line and may be null.
            if (gateway->IsPresetGateway && original) {
                const auto& uid = original->GatewayItem().WidgetUId();
                if (uid && *uid == presetUid) {
                    found.push_back(gateway);
                }
            }
        }
    }
    return found;
}

const GatewayList& GatewayParamItemWrapperDistributor::GetGatewayParamsToRemove(const std::string& widgetUid)
{
    const auto* list = ListOf(GatewayParamsToRemove(), widgetUid);
    return list ? *list : EmptyList();
}

// No value means there was nothing to search: no control, no parent widget, or no live entry for
// it. An empty list means the widget has an entry but no array-typed gateway for these controls.
// Only the control and its direct children are covered, unlike the recursive preset lookup.
std::optional<GatewayList> GatewayParamItemWrapperDistributor::GetAllDynamicGatewaysFor(const PVA::Core::Models::ControlModel* control)
{
    const auto widget = control ? control->GetParentWidget() : nullptr;
    const auto* list = widget ? ListOf(GatewayParams(), widget->Uid()) : nullptr;
    if (!list) {
        return std::nullopt;
    }
    GatewayList found;
    AppendControlGateways(found, *list, control->Uid(), true);
    for (const auto& child : control->Children()) {
        AppendControlGateways(found, *list, child->Uid(), true);
    }
    return found;
}

// Two kinds of "nothing" are kept apart: a null attribute gives no value, and an attribute type
// without a control uid of its own gives an empty string.
std::optional<std::string> GatewayParamItemWrapperDistributor::GetWidgetControlUid(const PVA::Core::Models::IAttribute* attribute)
{
    if (!attribute) {
        return std::nullopt;
    }
    return GatewayParamConstValues::TryGetWidgetPropertyControlUid(attribute->GetAttributeType()).value_or(std::string());
}

// Builds a new record carrying just the gateway uid and the widget uid, leaving the given wrapper
// untouched. With a non-empty uid the result equals the original under Equals, so it can stand for
// it in searches by uid.
Gateway GatewayParamItemWrapperDistributor::CreateGatewayForDeletion(const GatewayParamItemWrapper& wrapper)
{
    const auto& item = wrapper.GatewayItem();
    return std::make_shared<GatewayParamItemWrapper>(std::make_shared<NetworkCore::GatewayParamItem>(item.GatewayUId(), item.WidgetUId()));
}

} // namespace PVA::Network
