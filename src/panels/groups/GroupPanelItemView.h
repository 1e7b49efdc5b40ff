#pragma once

#include "panels/groups/GroupPanelItemModel.h"

namespace PVA::GUI {

// One item row of the group editor panel.
class GroupPanelItemView {
public:
    virtual ~GroupPanelItemView() = default;
    virtual const GroupPanelItemModel& Model() const = 0;
};

} // namespace PVA::GUI
