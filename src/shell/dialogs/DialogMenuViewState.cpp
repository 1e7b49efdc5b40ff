/*
 * Fixes the order in which a dialog with a view is entered and left, leaving the derived classes
 * to fill in the hooks.
 */
#include "shell/dialogs/DialogMenuViewState.h"

#include "engine/log/PlatformLog.h"
#include "shell/IDialogMenuStateController.h"

namespace PVA::GUI {

DialogMenuViewState::DialogMenuViewState(DialogMenuStateType type, const MenuLayerViewParts& view, IDialogMenuStateController& dialogs)
    : DialogMenuState(type), dialogs_(dialogs), transitions_(view, MenuLayerTransitions::Panel::Fade, true)
{
}

void DialogMenuViewState::OnStateEnter(const std::any& args)
{
    // Filling comes first: if it throws ArgumentError, the transitions have not started and the
    // blocker is not bound.
    EnterDialog(args);
    // The handler is virtual, so the blocker's tap reaches the derived dialog's own override.
    transitions_.Enter([this] { OnScreenBlockerClick(); });
    AfterTransitions();
}

void DialogMenuViewState::OnStateExit()
{
    ExitDialog();
    transitions_.Exit();
}

void DialogMenuViewState::OnScreenBlockerClick() { Close(); }

void DialogMenuViewState::Close() { dialogs_.SetState(DialogMenuStateType::Default); }

void DialogMenuViewState::DebugLine(const std::string& line) { engine::PlatformLog::Write(engine::LogLevel::Log, line); }

} // namespace PVA::GUI
