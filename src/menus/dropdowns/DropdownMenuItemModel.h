#pragma once

#include "network/ActionCommandParser.h"
#include "toolkit/theme/ThemeEnums.h"
#include "model/enums/InteractableComponentStateType.h"

#include <string>

namespace PVA::GUI {

// One row of a widget menu, from an authored item of `Installer`: its texts, kind, role and
// command as authored, and the state the menu gives it.
template <class Installer>
class DropdownMenuItemModel {
public:
    using ContextType = typename Installer::DropdownMenuItemContextType;

    explicit DropdownMenuItemModel(const typename Installer::DropdownMenuItem& item)
        : Text(item.Text), MenuItemType(item.Type), Context(item.ContextType), state_(item.DefaultState), actionCommand_(item.Action)
    {
        if constexpr (requires { item.Icon.Key; }) {
            Icon = item.Icon.Key;
        }
    }

    std::string Text;
    std::string Icon;
    UiMenuItemType MenuItemType;
    ContextType Context;

    InteractableComponentStateType State() const { return state_; }
    void SetState(InteractableComponentStateType state) { state_ = state; }
    const Network::ActionCommandParser::ActionCommand& ActionCommand() const { return actionCommand_; }

private:
    InteractableComponentStateType state_;
    Network::ActionCommandParser::ActionCommand actionCommand_;
};

} // namespace PVA::GUI
