#pragma once

#include <memory>
#include <optional>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Network {

class ControlMacrotypeManager;

// Local gateways from attributes, and the macrotype uids that name compound children.
class AttributeGatewayConverter {
public:
    // The uid of the child slot the control fills in its compound base control: empty text
    // outside a compound control (or when the base's macrotype is missing), none when the
    // control has no parent or fills no slot.
    static std::optional<std::string> FindControlMacrotypeUidInCompoundChildren(const ControlMacrotypeManager& manager,
                                                                               const std::shared_ptr<PVA::Core::Models::ControlModel>& control);
};

} // namespace PVA::Network
