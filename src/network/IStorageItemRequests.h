#pragma once

#include <string>

namespace PVA::Network {

// Asks the desktop for one stored item in base64 encoding; the answer reaches
// LocalStorageService::AddBase64StorageItem. Bound to the network controller by the app.
class IStorageItemRequests {
public:
    virtual ~IStorageItemRequests() = default;
    virtual void GetPvwStorageItem(const std::string& id) = 0;
};

} // namespace PVA::Network
