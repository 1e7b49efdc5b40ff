#pragma once

#include "model/enums/ActionType.h"
#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"
#include "plugins/GatewayParamItemWrapperCollection.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Network {

// Read-only queries over the gateway store. Text comparisons are ordinal.
class GatewayParamItemWrapperDistributor {
public:
    static const GatewayMap& GatewayParams();
    static const GatewayMap& GatewayParamsToRemove();

    // The first gateway of the widget matching control uid, property type and the action type
    // (when not None) or else the attribute type; null when the widget has no entry.
    static std::shared_ptr<GatewayParamItemWrapper> GetGatewayParam(const std::string& widgetUid, const std::string& controlUid,
                                                                    PVA::Core::Models::PropertyType propertyType,
                                                                    PVA::Core::Models::AttributeType attributeType,
                                                                    PVA::Core::Models::ActionType actionType);
    // All gateways matching that key, in store order; empty when the widget has no entry.
    static std::vector<std::shared_ptr<GatewayParamItemWrapper>> GetGatewayParams(const std::string& widgetUid, const std::string& controlUid,
                                                       PVA::Core::Models::PropertyType propertyType,
                                                       PVA::Core::Models::AttributeType attributeType,
                                                       PVA::Core::Models::ActionType actionType);
    // The gateway of a control's or a widget's attribute.
    static std::shared_ptr<GatewayParamItemWrapper> GetGatewayParam(const PVA::Core::Models::IAttribute* attribute);
    static std::shared_ptr<GatewayParamItemWrapper> GetWidgetGatewayParam(const std::string& widgetUid,
                                                                          PVA::Core::Models::PropertyType propertyType,
                                                                          PVA::Core::Models::AttributeType attributeType);
    static std::shared_ptr<GatewayParamItemWrapper> GetGatewayParam(const std::string& widgetUid, const std::string& controlUid,
                                                                    const std::string& controlParamUid);
    // The first widget-level gateway whose input name is the attribute's parameter name.
    static std::shared_ptr<GatewayParamItemWrapper> GetGatewayParam(const std::string& widgetUid,
                                                                    const PVA::Core::Models::IAttribute& attribute);
    // A new list of the control's gateways; empty when the widget has no entry.
    static GatewayList GetGatewayParams(const std::string& widgetUid, const std::string& controlUid);
    // The widget's live list itself, or an empty list.
    static const GatewayList& GetGatewayParams(const std::string& widgetUid);
    // The gateways of mainControl's descendants, then of mainControl.
    static GatewayList GetGatewayParamsForPreset(const std::string& widgetUid, const PVA::Core::Models::ControlModel& mainControl);
    static GatewayList GetGatewayParamsForPresetToRemove(const std::string& presetUid);
    // The widget's pending list itself, or an empty list.
    static const GatewayList& GetGatewayParamsToRemove(const std::string& widgetUid);
    // Dynamic-data gateways of the control and its direct children; absent without a store entry.
    static std::optional<GatewayList> GetAllDynamicGatewaysFor(const PVA::Core::Models::ControlModel* control);
    // The pseudo control uid of the attribute's type, empty when it has none; absent without attribute.
    static std::optional<std::string> GetWidgetControlUid(const PVA::Core::Models::IAttribute* attribute);
    // A new wrapper over a record holding only the gateway uid and widget uid.
    static std::shared_ptr<GatewayParamItemWrapper> CreateGatewayForDeletion(const GatewayParamItemWrapper& wrapper);

};

} // namespace PVA::Network
