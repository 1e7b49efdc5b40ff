#pragma once

#include "plugins/catalog/NetworkPluginEntity.h"

namespace PVA::Network {

// One value type a plugin exchanges in one direction; an array type contains "[".
class NetworkPluginParamFilterModel : public NetworkPluginEntity {
public:
    PluginParamDirection Direction() const { return GetDirection(ValueTypeDirectionFlag); }

    std::string PluginUID;
    std::string PluginParamValueType;
    std::string ValueTypeDirectionFlag;
};

} // namespace PVA::Network
