#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace NetworkCore {
class GatewayParamItem;
} // namespace NetworkCore

namespace PVA::Network {

// One widget's gateway records, found without a walk of the list: by the control (or, for a
// record without a control, the widget) that owns them and their control-side parameter uid, and
// by gateway uid. Each finds the first such record in list order. The list must outlive the index.
class GatewayParamIndex {
public:
    explicit GatewayParamIndex(const std::vector<NetworkCore::GatewayParamItem>& records);

    const NetworkCore::GatewayParamItem* ForControl(const std::string& controlUid, const std::string& controlParamUid) const;
    const NetworkCore::GatewayParamItem* ForWidget(const std::string& widgetUid, const std::string& controlParamUid) const;
    const NetworkCore::GatewayParamItem* ByGatewayUid(const std::string& gatewayUid) const;

private:
    using Map = std::unordered_map<std::string, const NetworkCore::GatewayParamItem*>;
    // Owner, then control-side uid: a lookup builds no key.
    using OwnerMap = std::unordered_map<std::string, Map>;
    static const NetworkCore::GatewayParamItem* Get(const Map& map, const std::string& key);
    static const NetworkCore::GatewayParamItem* Get(const OwnerMap& map, const std::string& owner, const std::string& controlParamUid);

    OwnerMap byControl_;
    OwnerMap byWidget_;
    Map byGateway_;
};

} // namespace PVA::Network
