#pragma once

#include "model/contracts/IGroupPanelItem.h"
#include "panels/groups/GroupPanelItemModel.h"

namespace PVA::GUI {

// One item row of the group editor panel.
class GroupPanelItemView : public Core::Models::IGroupPanelItem {
public:
    virtual const GroupPanelItemModel& Model() const = 0;
    const std::string& Caption() const final { return Model().Caption; }
    const std::string& ItemValue() const final { return Model().ItemValue; }
};

} // namespace PVA::GUI
