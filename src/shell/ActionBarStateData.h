#pragma once

#include "foundation/widgets/SpriteData.h"
#include "shell/ActionBarStateType.h"

#include <optional>
#include <string>

namespace PVA::GUI {

// What a bar state is entered with: a title that overrides every other, the widget icon of the
// control-editing states, and the bar state that was current when the data was handed over
// (stamped by the bar's state machine).
struct ActionBarStateData {
    std::optional<std::string> CustomText;
    std::optional<Core::SpriteData> CustomIcon;
    ActionBarStateType PreviousState = ActionBarStateType::Default;
};

} // namespace PVA::GUI
