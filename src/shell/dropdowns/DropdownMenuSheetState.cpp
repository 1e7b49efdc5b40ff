/*
 * Runs the shared order of a sheet's life: fill, slide in and a follow-up hook on entry, then a
 * hook on either side of the slide out.
 */
#include "shell/dropdowns/DropdownMenuSheetState.h"

#include "shell/IDropdownMenuStateController.h"

namespace PVA::GUI {

DropdownMenuSheetState::DropdownMenuSheetState(DropdownMenuStateType type, const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns,
                                               bool withBlocker)
    : DropdownMenuState(type), dropdowns_(dropdowns), withBlocker_(withBlocker),
      transitions_(view, MenuLayerTransitions::Panel::Slide, withBlocker)
{
}

void DropdownMenuSheetState::OnStateEnter(const std::any& args)
{
    if (!Fill(args)) {
        return;
    }
    transitions_.Enter(withBlocker_ ? std::function<void()>([this] { OnScreenBlockerClick(); }) : nullptr);
    AfterTransitions();
}

void DropdownMenuSheetState::OnStateExit()
{
    // Runs even after an entry that Fill refused, so overrides of both exit hooks must cope with a
    // sheet that never slid in.
    BeforeExit();
    transitions_.Exit();
    AfterExit();
}

void DropdownMenuSheetState::OnScreenBlockerClick() { dropdowns_.SetState(DropdownMenuStateType::Default); }

} // namespace PVA::GUI
