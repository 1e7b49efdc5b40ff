#pragma once

#include <functional>
#include <optional>
#include <string>

namespace NetworkCore {
class GatewayParamItem;
class IProtocol;
} // namespace NetworkCore

namespace PVA::Services {

// Builds and sends the desktop's route actions (request 56); no answer is awaited. Each send
// reports whether it went out: without a link, or without an active layout and widget when
// their uids must be looked up, nothing is sent.
class GatewaySignals {
public:
    struct Uids {
        std::string WidgetUid;
        std::string LayoutUid;
    };
    using ProtocolSource = std::function<NetworkCore::IProtocol*()>;
    // The active widget's and layout's uids; none without an active layout or widget.
    using ActiveUidsSource = std::function<std::optional<Uids>()>;

    GatewaySignals(ProtocolSource protocol, ActiveUidsSource activeUids);
    // The link of NetworkController and the active layout of PVAController.
    static GatewaySignals FromApp();

    bool SendCreate(const NetworkCore::GatewayParamItem& record) const;
    bool SendEnable(const std::string& gatewayUid, const std::optional<Uids>& uids = std::nullopt) const;
    bool SendDisable(const std::string& gatewayUid, const std::optional<Uids>& uids = std::nullopt) const;
    bool SendDelete(const std::string& gatewayUid) const;

private:
    // The protocol and the uids to send with; none when the request cannot go out.
    std::optional<std::pair<NetworkCore::IProtocol*, Uids>> Target(const std::optional<Uids>& given) const;

    ProtocolSource protocol_;
    ActiveUidsSource activeUids_;
};

} // namespace PVA::Services
