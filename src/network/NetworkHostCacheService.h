#pragma once

namespace PVA::Network {

// The cached-host service of the network client: the cached host itself is kept and read by the
// connection controller, so this one has none and says so.
class NetworkHostCacheService {
public:
    bool HasCachedConnections() const { return false; }
};

} // namespace PVA::Network
