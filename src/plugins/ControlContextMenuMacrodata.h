#pragma once

#include <string>
#include <vector>

namespace PVA::Network {

// The uids of a control type's context-menu items, in menu order.
struct ControlContextMenuMacrodata {
    std::vector<std::string> listItems;
};

} // namespace PVA::Network
