#pragma once

#include "model/attributes/AttributeFactory.h"
#include "model/enums/ControlType.h"
#include "model/properties/PropertyFactory.h"
#include "plugins/GatewayParamIndex.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace NetworkCore {
class LayoutInfo;
class WidgetInfo;
} // namespace NetworkCore

namespace PVA::Network {
class OpenOnPcValueCheck;
class ControlMacrotype;
class GatewayParamItemWrapperClearer;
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
        // Handed each gateway record of a widget; may be null.
        const Network::GatewayParamItemWrapperClearer* clearer = nullptr;
    };

    explicit NetworkLayoutConverter(Collaborators collaborators) : c_(collaborators) {}

    // One layout's build, a control at a time, so that a caller may spread it over frames. The
    // records and the converter must outlive it.
    class LayoutBuild {
    public:
        // Makes at most one widget or control; false once the layout is complete. Errors of the
        // steps propagate.
        bool Step();
        // The layout, complete once Step has given false.
        const std::shared_ptr<Models::ILayout>& Layout() const { return layout_; }

    private:
        friend class NetworkLayoutConverter;
        // A control whose children are being made.
        struct Open {
            Network::NetworkEntityModel* record;
            std::shared_ptr<Models::ControlModel> control;
            std::shared_ptr<Network::ControlMacrotype> macrotype;
            const Network::ControlMacrotypeStructureObject* description;
            std::size_t next = 0;
            std::map<Models::ControlType, std::size_t> seen;
        };
        LayoutBuild(NetworkLayoutConverter& converter, std::vector<Network::NetworkWidgetModel>& models,
                    std::shared_ptr<Models::ILayout> layout);
        void BeginWidget();
        void EndWidget();
        void OpenControl(Network::NetworkEntityModel& record, const std::shared_ptr<Models::IEntityModel>& parent,
                         const Network::ControlMacrotypeStructureObject* description);

        NetworkLayoutConverter& converter_;
        std::vector<Network::NetworkWidgetModel>& models_;
        std::shared_ptr<Models::ILayout> layout_;
        std::size_t widget_ = 0;
        std::shared_ptr<Models::IWidget> currentWidget_;
        std::shared_ptr<NetworkCore::WidgetInfo> currentInfo_;
        std::optional<Network::GatewayParamIndex> gateways_;
        std::size_t topRecord_ = 0;
        std::vector<std::shared_ptr<Models::ControlModel>> top_;
        std::vector<Open> open_;
    };

    // Throws LayoutDecodeException when there is no widget; errors of the steps propagate.
    std::shared_ptr<Models::ILayout> ConvertToLayout_Gateways(std::vector<Network::NetworkWidgetModel>& models,
                                                              const std::shared_ptr<NetworkCore::LayoutInfo>& info);
    // The same conversion, not yet run; throws LayoutDecodeException when there is no widget.
    LayoutBuild StartLayout(std::vector<Network::NetworkWidgetModel>& models, const std::shared_ptr<NetworkCore::LayoutInfo>& info);

private:
    // A property (and its sub-properties) with its attributes under owner, each attribute linked
    // to its gateway among the widget's.
    void CreateProperty(const Network::NetworkEntityModelProperty& record, const std::shared_ptr<Models::IEntityWithProperties>& owner,
                        const Network::GatewayParamIndex& gateways);
    void UnbindRefusedOpenOnPcValue(Models::IAttribute& attribute, const Network::GatewayParamIndex& gateways) const;
    void CreateAttributes(const Network::NetworkEntityModelProperty& record, const std::shared_ptr<Models::IProperty>& property,
                          const std::shared_ptr<Models::IEntityWithProperties>& owner, const Network::GatewayParamIndex& gateways);

    Collaborators c_;
};

} // namespace PVA::Core::Controllers
