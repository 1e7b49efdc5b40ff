#pragma once

#include "link/info/WidgetInfo.h"
#include "network/models/NetworkEntityModel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PVA::Network {

// The structure of one widget as the desktop keeps it: its top-level controls. The other members
// live in memory only.
class NetworkWidgetModel {
public:
    std::vector<NetworkEntityModel> Children;
    // The desktop record the model was read from.
    std::shared_ptr<const NetworkCore::WidgetInfo> LegacyData;
    std::string UiVersion;
    bool IsEditable = false;

    // Every control of the widget depth-first, each before its own children.
    void IterateChildrenRecursive(const std::function<void(NetworkEntityModel&)>& action);
};

} // namespace PVA::Network
