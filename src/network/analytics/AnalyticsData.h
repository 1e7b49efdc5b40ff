#pragma once

#include "engine/loop/Clock.h"
#include "link/device/DeviceFacts.h"
#include "network/analytics/HttpClient.h"

#include <string>

namespace PVA::Network {

// The device description that the analytics and support forms carry.
class AnalyticsData {
public:
    struct Device {
        NetworkCore::DeviceFacts Facts;
        std::string LocalIp;          // empty when unknown
        std::string AppVersion;       // the network form
        std::string InstalledDate;    // empty when none
        std::string OperatingSystem;
        std::string OperatingSystemFamily;
    };
    enum class Form { Analytics, Support };

    // This machine, now.
    static Device Read(const engine::IClock& clock);
    // The description's fields in their order, each value URI-escaped. The support form's session
    // fields are sent empty: the session token is not for a third party.
    static MultipartForm Describe(const Device& device, Form form);
};

} // namespace PVA::Network
