#pragma once

#include "foundation/controllers/Singleton.h"
#include "network/NetworkDependencyType.h"

#include <functional>
#include <string>

namespace NetworkCore {
class IProtocol;
} // namespace NetworkCore

namespace PVA::Network {

// The plugin catalog and plugin parameter requests to the desktop. Nothing is sent without the
// account's GetPluginCatalog right: the user sees the sign-in toast instead. Main thread.
class PluginCatalogRequests : public Core::Controllers::Singleton<PluginCatalogRequests> {
public:
    using ProtocolSource = std::function<NetworkCore::IProtocol*()>;

    // The network controller's protocol when no source is given.
    explicit PluginCatalogRequests(ProtocolSource protocol = {});

    // Asks for the catalog; the callback, when given, waits for `dependency`. True when the
    // request went out; when it did not (no right, no link, a refused send) the callback runs at once.
    bool RequestPluginCatalog(std::function<void()> callback, NetworkDependencyType dependency);
    // Asks for one plugin's parameters; true when the request went out.
    bool RequestPluginParameter(const std::string& pluginUid);

    static bool HasCatalogRight();

private:
    // The protocol to send on, or none (with the toast when the right is missing).
    NetworkCore::IProtocol* Permitted() const;

    ProtocolSource protocol_;
};

} // namespace PVA::Network
