#pragma once

#include "network/ActionCommandParser.h"
#include "model/enums/InteractableComponentStateType.h"
#include "toolkit/theme/ThemeAssets.h"

#include <string>

namespace PVA::GUI {

// An editor tab of the tool bar: its icon, label, command and starting state.
struct ToolBarTabEditorModel {
    ThemeSprite TabIcon;
    std::string TabText;
    Network::ActionCommandParser::ActionCommand Action;
    InteractableComponentStateType State = InteractableComponentStateType::Enabled;
};

// A widget tab of the tool bar in view mode.
struct ToolBarWidgetTabModel {
    std::string WidgetUid;
    std::string Text;
    bool IsPinned = false;
    Network::ActionCommandParser::ActionCommand Action;
};

} // namespace PVA::GUI
