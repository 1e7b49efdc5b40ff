#pragma once

#include "link/info/ControlParamItem.h"

#include "TcpMessage.pb.h"

#include <optional>
#include <vector>

namespace NetworkCore {

// Control-parameter values received together.
class ControlParamInfo {
public:
    std::vector<ControlParamItem> ControlParams;

    // Appends without checks: duplicates and empty items are kept.
    void AddItem(ControlParamItem item) { ControlParams.push_back(std::move(item)); }

    // Nothing for no list.
    static std::optional<ControlParamInfo> Deserialize(
        const google::protobuf::RepeatedPtrField<Pavox::Network::Proto::TcpMessage::ControlParamInfo>* protoControlParams);
};

} // namespace NetworkCore
