#include "link/info/ControlParamInfo.h"

#include "link/logging/Logger.h"

#include <string>

namespace NetworkCore {

std::optional<ControlParamInfo> ControlParamInfo::Deserialize(
    const google::protobuf::RepeatedPtrField<Pavox::Network::Proto::TcpMessage::ControlParamInfo>* protoControlParams)
{
    if (!protoControlParams) {
        Logger::Log("ControlParamInfo::Deserialize: protoControlParams is null!");
        return std::nullopt;
    }
    Logger::Log("ControlParamInfo::Deserialize: protoControlParams size: " + std::to_string(protoControlParams->size()));
    ControlParamInfo info;
    info.ControlParams.reserve(static_cast<std::size_t>(protoControlParams->size()));
    for (const auto& proto : *protoControlParams) {
        info.AddItem(ControlParamItem::Deserialize(proto));
    }
    return info;
}

} // namespace NetworkCore
