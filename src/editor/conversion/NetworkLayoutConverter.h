#pragma once

#include "model/attributes/AttributeFactory.h"
#include "model/properties/PropertyFactory.h"

#include <memory>
#include <vector>

namespace NetworkCore {
class LayoutInfo;
class WidgetInfo;
} // namespace NetworkCore

namespace PVA::Network {
class OpenOnPcValueCheck;
class ControlMacrotypeManager;
class ControlMacrotypeStructureObject;
class GatewayParamAssigner;
class INetworkAttributeParser;
class NetworkEntityModel;
class NetworkEntityModelProperty;
class NetworkWidgetModel;
} // namespace PVA::Network

namespace PVA::Core::Models {
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

class IRecordControlMaker;
class LayoutController;
class WidgetController;

// Builds layout, widget, control, property and attribute models from the desktop's widget
// records, completing each control from the macrotype catalogue. Keeps no state between calls.
class NetworkLayoutConverter {
public:
    struct Collaborators {
        LayoutController& layouts;
        WidgetController& widgets;
        // Makes each control of its record.
        IRecordControlMaker& controls;
        Models::Property::CustomFactory& properties;
        Models::Attribute::CustomFactory& attributes;
        const Network::INetworkAttributeParser& attributeParser;
        const Network::ControlMacrotypeManager& catalogue;
        const Network::GatewayParamAssigner& gateways;
        // Refuses open-on-PC values that fail their kind's check; may be null.
        const Network::OpenOnPcValueCheck* openOnPc = nullptr;
    };

    explicit NetworkLayoutConverter(Collaborators collaborators) : c_(collaborators) {}

    // Throws LayoutDecodeException when there is no widget; errors of the steps propagate.
    std::shared_ptr<Models::ILayout> ConvertToLayout_Gateways(std::vector<Network::NetworkWidgetModel>& models,
                                                              const std::shared_ptr<NetworkCore::LayoutInfo>& info);

private:
    void ParseNetworkWidgetModel_Gateways(Network::NetworkWidgetModel& model, const std::shared_ptr<Models::ILayout>& layout);
    std::shared_ptr<Models::ControlModel> ParseNetworkModel_Gateways(
        Network::NetworkEntityModel& record, const std::shared_ptr<Models::IEntityModel>& parent,
        const std::shared_ptr<Models::IWidget>& widget, const NetworkCore::WidgetInfo& info,
        const Network::ControlMacrotypeStructureObject* parentDescription);
    // A property (and its sub-properties) with its attributes under owner, each attribute linked
    // to its gateway among the widget's.
    void CreateProperty(const Network::NetworkEntityModelProperty& record, const std::shared_ptr<Models::IEntityWithProperties>& owner,
                        const NetworkCore::WidgetInfo& info);
    void UnbindRefusedOpenOnPcValue(Models::IAttribute& attribute, const NetworkCore::WidgetInfo& info) const;
    void CreateAttributes(const Network::NetworkEntityModelProperty& record, const std::shared_ptr<Models::IProperty>& property,
                          const std::shared_ptr<Models::IEntityWithProperties>& owner, const NetworkCore::WidgetInfo& info);

    Collaborators c_;
};

} // namespace PVA::Core::Controllers
