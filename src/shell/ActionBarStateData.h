#pragma once

#include "shell/ActionBarStateType.h"

#include <optional>
#include <string>

namespace PVA::GUI {

// What a bar state is entered with: a title that overrides every other, and the bar state that was
// current when the data was handed over (stamped by the bar's state machine).
struct ActionBarStateData {
    std::optional<std::string> CustomText;
    ActionBarStateType PreviousState = ActionBarStateType::Default;
};

} // namespace PVA::GUI
