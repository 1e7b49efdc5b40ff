#pragma once

#include <string>

namespace PVA::Core::Models {

// One item row of the group editor panel, as the radio decoder reads it. The panels'
// GroupPanelItemView implements it.
class IGroupPanelItem {
public:
    virtual ~IGroupPanelItem() = default;
    virtual const std::string& Caption() const = 0;
    virtual const std::string& ItemValue() const = 0;
};

} // namespace PVA::Core::Models
