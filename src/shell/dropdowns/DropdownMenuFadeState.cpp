/*
 * Builds the menu on entry, then starts its transitions and listens for commands, and ends both on
 * exit. A blocker tap arrives through the callback given to the transitions and only requests the
 * Default state from the controller.
 */
#include "shell/dropdowns/DropdownMenuFadeState.h"

#include "network/events/NetworkEvents.h"
#include "shell/IDropdownMenuStateController.h"

namespace PVA::GUI {

DropdownMenuFadeState::DropdownMenuFadeState(DropdownMenuStateType type, const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns,
                                             bool rebuildsItems)
    : DropdownMenuState(type), dropdowns_(dropdowns), rebuildsItems_(rebuildsItems), transitions_(view, MenuLayerTransitions::Panel::Fade, false)
{
}

void DropdownMenuFadeState::OnStateEnter(const std::any& args)
{
    // Returning here leaves commands_ empty, so a menu with nothing to show answers no commands.
    if (!BuildMenu(args)) {
        return;
    }
    transitions_.Enter([this] { OnScreenBlockerClick(); }, rebuildsItems_);
    commands_ = Core::Signals::ActionCommandEvent::SubscribeToken([this](const auto& data) { OnCommand(data); });
}

void DropdownMenuFadeState::OnStateExit()
{
    transitions_.Exit();
    commands_ = {};
}

void DropdownMenuFadeState::OnScreenBlockerClick() { Close(); }

void DropdownMenuFadeState::Close() { dropdowns_.SetState(DropdownMenuStateType::Default); }

} // namespace PVA::GUI
