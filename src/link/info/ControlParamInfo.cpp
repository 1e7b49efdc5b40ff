#include "link/info/ControlParamInfo.h"

#include "link/logging/Logger.h"


namespace NetworkCore {

std::optional<ControlParamInfo> ControlParamInfo::Deserialize(
    const google::protobuf::RepeatedPtrField<Pavox::Network::Proto::TcpMessage::ControlParamInfo>* protoControlParams)
{
    if (!protoControlParams) {
        Logger::Log("ControlParamInfo::Deserialize: protoControlParams is null!");
        return std::nullopt;
    }
    // No line per list: a desktop pushing values writes one per message, thousands a minute.
    ControlParamInfo info;
    info.ControlParams.reserve(static_cast<std::size_t>(protoControlParams->size()));
    for (const auto& proto : *protoControlParams) {
        info.AddItem(ControlParamItem::Deserialize(proto));
    }
    return info;
}

} // namespace NetworkCore
