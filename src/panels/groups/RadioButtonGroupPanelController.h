#pragma once

#include "model/controls/kinds/RadioButtonGroupModel.h"

#include <string>

namespace PVA::GUI {

// The radio-group editor panel's controller.
class RadioButtonGroupPanelController {
public:
    // The id of the item at a 0-based index, as the model numbers the group's items.
    static std::string GetRadioButtonItemUid(int index) { return Core::Models::RadioButtonGroupModel::GetRadioButtonItemUid(index); }
};

} // namespace PVA::GUI
