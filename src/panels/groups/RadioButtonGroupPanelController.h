#pragma once

#include <string>

namespace PVA::GUI {

// The radio-group editor panel's controller: what the model uses of it.
class RadioButtonGroupPanelController {
public:
    // The id of the item at a 0-based index: its 1-based position in decimal ("1" for 0).
    static std::string GetRadioButtonItemUid(int index) { return std::to_string(index + 1); }
};

} // namespace PVA::GUI
