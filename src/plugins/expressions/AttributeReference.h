#pragma once

#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Network {

// An attribute named by catalogue uids, searched from a control.
struct AttributeReference {
    std::string ControlMacrotypeUid;
    std::string PropertyMacrotypeUid;
    std::shared_ptr<PVA::Core::Models::ControlModel> Root;

    std::string ToString() const { return "ControlMacrotypeUid: " + ControlMacrotypeUid + ", PropertyMacrotypeUid: " + PropertyMacrotypeUid; }
};

} // namespace PVA::Network
