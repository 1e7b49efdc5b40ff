#pragma once

#include "link/info/ControlParamInfo.h"
#include "model/enums/ActionType.h"
#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"

#include <memory>
#include <string_view>

namespace PVA::Network {

class LegacyNetworkControlPropertyModel;
class NetworkControlParametersSystem;

// Records each control parameter the desktop pushed and announces it as a NetworkEvent of type
// ReceivePropertyData. Main thread only.
class ControlPropertyDataReceiver {
public:
    // The control-parameter name grammar; it belongs to the macrotype catalogue, bound by the
    // composition root.
    struct NameGrammar {
        Core::Models::PropertyType (*Property)(std::string_view name) = nullptr;
        Core::Models::AttributeType (*Attribute)(std::string_view name) = nullptr;
        Core::Models::ActionType (*Action)(std::string_view name) = nullptr;
    };

    ControlPropertyDataReceiver(NetworkControlParametersSystem& parameters, NameGrammar grammar);

    void ControlPropertyDataReceived(const NetworkCore::ControlParamInfo& info);
    void ControlPropertyDataReceived(const NetworkCore::ControlParamItem& item);

    // The parsed form of one pushed item.
    std::shared_ptr<LegacyNetworkControlPropertyModel> BuildModel(const NetworkCore::ControlParamItem& item) const;

private:
    NetworkControlParametersSystem& parameters_;
    NameGrammar grammar_;
};

} // namespace PVA::Network
