#pragma once

#include "TcpMessage.pb.h"
#include "network/ILegacyLayoutEncoder.h"
#include "network/models/NetworkEntityModel.h"
#include "network/models/NetworkWidgetModel.h"

#include <functional>
#include <memory>
#include <optional>

namespace PVA::Core::Models {
class ControlModel;
class IProperty;
} // namespace PVA::Core::Models

namespace PVA::Network {
class AttributeGatewayConverter;
class ControlMacrotypeManager;
class GatewayParamItemWrapperFixer;
class GatewayParamValidator;
class NetworkControlParametersSystem;
} // namespace PVA::Network

namespace PVA::Core::Controllers {

class GridController;

// Writes the edited widget as one desktop layout record: its compact JSON with the gateways to
// save and to delete. Keeps no state between calls.
class LegacyLayoutEncoder final : public Network::ILegacyLayoutEncoder {
public:
    struct Collaborators {
        const Network::ControlMacrotypeManager& catalogue;
        const Network::AttributeGatewayConverter& localGateways;
        const Network::GatewayParamValidator& validator;
        const Network::GatewayParamItemWrapperFixer& fixer;
        // Drops widget-property gateways at their default; may be empty.
        std::function<void(const Models::IWidget&, GatewayList& save, GatewayList& remove)> stripWidgetProperties;
        // The widget's stored control parameters, sent with it; may be null.
        const Network::NetworkControlParametersSystem* controlParams = nullptr;
        // Writes a scroll grid's inner size as the desktop stores it; may be null.
        const GridController* grid = nullptr;
        // The widget's image archive as a record to send with it, none without images; may be empty.
        std::function<std::optional<Pavox::Network::Proto::TcpMessage::AssetInfo>(const Models::IWidget&)> widgetAsset;
    };
    explicit LegacyLayoutEncoder(Collaborators collaborators) : c_(std::move(collaborators)) {}

    NetworkCore::LayoutInfo Encode(const Models::IWidget& widget, GatewayList gateways, const GatewayList& gatewaysForDeletion) override;

    // The widget's structure; its controls' local gateways are appended to `local`.
    Network::NetworkWidgetModel ConvertWidgetToNetwork_Gateways(const Models::IWidget& widget, GatewayList& local) const;

private:
    std::optional<Network::NetworkEntityModel> ParseModel(const Models::ControlModel& control, GatewayList& local) const;
    void CollectLocalGateways(const std::vector<std::shared_ptr<Models::IProperty>>& properties, GatewayList& local) const;

    Collaborators c_;
};

} // namespace PVA::Core::Controllers
