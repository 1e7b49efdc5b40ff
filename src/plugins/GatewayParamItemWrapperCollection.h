#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PVA::Network {

class GatewayParamItemWrapper;

using GatewayList = std::vector<std::shared_ptr<GatewayParamItemWrapper>>;
using GatewayMap = std::map<std::string, GatewayList>;

// The process-wide store of live gateways by widget uid, and the gateways removed in the editor
// whose deletion the desktop has still to be told. Main thread only.
// Tests fill it with AddGatewayParam and empty it with ClearGatewayParams and
// ClearGatewayParamsToRemove.
class GatewayParamItemWrapperCollection {
public:
    static const GatewayMap& GatewayParams();
    static GatewayMap& GatewayParamsToRemove();

    // Replaces a stored gateway of the same uid (taking over its enabled flag) and appends.
    static void AddGatewayParam(const std::string& widgetUid, const std::shared_ptr<GatewayParamItemWrapper>& param);
    // Each as AddGatewayParam adds it, in order, in one pass over the widget's stored list (a
    // layout's thousands of gateways in linear time); the added-gateway events follow once all
    // are stored.
    static void ReplaceOrAddGatewayParams(const std::string& widgetUid, const GatewayList& params);
    // With deleteExisting, first removes (and returns) the gateway the new one stands in for.
    static std::shared_ptr<GatewayParamItemWrapper> AddGatewayParamForContextMenu(
        const std::shared_ptr<GatewayParamItemWrapper>& gateway, bool deleteExisting);
    // Registers a whole list under a widget that has no entry yet; throws std::invalid_argument
    // when it has one.
    static void AddGatewayParams(const std::string& widgetUid, const GatewayList& gateways);
    // Moves every gateway of oldUid to newUid, merged into an entry newUid may already have (a
    // gateway of the same uid is replaced), and points each moved record at newUid. No events.
    static void MoveGatewayParams(const std::string& oldUid, const std::string& newUid);
    // Removes the gateway and queues it for deletion on the desktop.
    static void RemoveGatewayParam(const std::shared_ptr<GatewayParamItemWrapper>& param);
    // Removes the gateway without queuing a deletion.
    static void RemoveGatewayParamLocal(const std::shared_ptr<GatewayParamItemWrapper>& param);
    // Forgets the gateway in every live and pending list, without events.
    static void RemoveGatewayPermanent(const std::string& gatewayUid);
    static void RemoveGatewaysFromParamsToRemove(const std::string& widgetUid);
    static void RemoveGatewaysFromParams(const std::string& widgetUid);
    // Empties the live map only.
    static void ClearGatewayParams();
    // Empties the pending map only.
    static void ClearGatewayParamsToRemove();
};

} // namespace PVA::Network
