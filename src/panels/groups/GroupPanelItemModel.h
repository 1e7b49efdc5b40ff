#pragma once

#include <string>

namespace PVA::GUI {

// The data of one item row of the group editor panel.
struct GroupPanelItemModel {
    std::string Caption;
    std::string ItemValue;
};

} // namespace PVA::GUI
