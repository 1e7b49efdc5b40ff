/*
 * Copies an authored menu item into an object of its own, so changing the state during an opening
 * leaves the authored item as it was. The state can be changed afterwards, while the action is
 * only readable.
 */
#pragma once

#include "model/enums/InteractableComponentStateType.h"
#include "network/ActionCommandParser.h"
#include "toolkit/theme/NavigationDrawerSettingsInstaller.h"

#include <string>

namespace PVA::GUI {

// One drawer row as it is shown, made from its authored row at each opening.
class NavigationDrawerMenuItemViewModel {
public:
    explicit NavigationDrawerMenuItemViewModel(const NavigationDrawerSettingsInstaller::NavMenuItem& item)
        : Text(item.Text), IconSprite(item.Icon), MenuItemType(item.Type), ContextType(item.ContextType),
          state_(item.DefaultState), action_(item.Action)
    {
    }

    std::string Text;
    ThemeSprite IconSprite;
    UiMenuItemType MenuItemType;
    NavMenuItemContextType ContextType;

    InteractableComponentStateType State() const { return state_; }
    // Redraws nothing; the view picks the new state up at its next UpdateState.
    void SetState(InteractableComponentStateType state) { state_ = state; }
    const Network::ActionCommandParser::ActionCommand& ActionCommand() const { return action_; }

private:
    InteractableComponentStateType state_;
    Network::ActionCommandParser::ActionCommand action_;
};

} // namespace PVA::GUI
