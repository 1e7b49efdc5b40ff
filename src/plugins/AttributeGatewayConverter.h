#pragma once

#include "engine/container/Inject.h"
#include "model/enums/AttributeType.h"

#include <memory>
#include <optional>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {
class ControlPropertyMacrotypeData;
} // namespace PVA::Core::Services

namespace PVA::Network {

class ControlMacrotypeManager;
class GatewayParamItemWrapper;

// Local gateways, which carry a saved widget's attribute values that no plugin route carries,
// and the macrotype uids that name compound children.
class AttributeGatewayConverter {
public:
    using Inject = engine::Inject<ControlMacrotypeManager&>;

    static constexpr const char* LocalServiceOutCode = "DMY";
    static constexpr const char* LocalAttributeParamUid = "";

    explicit AttributeGatewayConverter(const ControlMacrotypeManager& manager) : manager_(manager) {}

    // A new local gateway, or the stored one with the attribute's current value written; none
    // when a route carries the value, the value is unchanged, or the catalogue has no entry.
    std::shared_ptr<GatewayParamItemWrapper> CreteOrUpdateLocalGateway(const PVA::Core::Models::IAttribute& attribute) const;
    // The same for a preset's control, starting from the preset's own gateway records. Throws
    // PVA::Services::GatewayException when the attribute has no catalogue entry.
    std::shared_ptr<GatewayParamItemWrapper> CreteOrUpdateLocalPresetGateway(const PVA::Core::Models::IAttribute& attribute) const;

    // The uid of the child slot the control fills in its compound base control: empty text
    // outside a compound control (or when the base's macrotype is missing), none when the
    // control has no parent or fills no slot.
    static std::optional<std::string> FindControlMacrotypeUidInCompoundChildren(const ControlMacrotypeManager& manager,
                                                                               const std::shared_ptr<PVA::Core::Models::ControlModel>& control);

private:
    std::shared_ptr<GatewayParamItemWrapper> GenerateLocalGateway(const std::string& widgetUid, const std::shared_ptr<PVA::Core::Models::ControlModel>& control,
                                                                  const PVA::Core::Services::ControlPropertyMacrotypeData* entry,
                                                                  const PVA::Core::Models::IAttribute& attribute) const;
    // Steps shared by every stored gateway: none when it carries a route, holds the value or
    // serves a menu; else the value written on its direction.
    static std::shared_ptr<GatewayParamItemWrapper> UpdateStored(const std::shared_ptr<GatewayParamItemWrapper>& gateway,
                                                                 const std::string& value, PVA::Core::Models::AttributeType attributeType);

    const ControlMacrotypeManager& manager_;
};

} // namespace PVA::Network
