#pragma once

#include "foundation/controllers/Singleton.h"

#include <string>

namespace PVA::Network {

// The network client's widget requests and wait indicator, reached through its static instance.
class INetworkWidgetRequests : public Core::Controllers::Singleton<INetworkWidgetRequests> {
public:
    virtual ~INetworkWidgetRequests() = default;

    // Starts the desktop wait indicator unless it already runs.
    virtual void StartNetworkPreloader() = 0;
    // Asks the desktop for the widget's content.
    virtual void SendToPvwEventGetWidget(const std::string& widgetUid, const std::string& layoutUid) = 0;
};

} // namespace PVA::Network
