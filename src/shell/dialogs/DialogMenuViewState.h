#pragma once

#include "shell/MenuLayerTransitions.h"
#include "shell/states/DialogMenuState.h"

#include <any>
#include <stdexcept>
#include <string>

namespace PVA::GUI {

class IDialogMenuStateController;

// A dialog with a view: on entry the dialog is filled, the blocker bound, the panel faded in and
// the screen dimmed; on exit the reverse. A tap outside closes the dialog unless the dialog says
// otherwise.
class DialogMenuViewState : public DialogMenuState {
public:
    void OnUpdate() override {}
    void OnStateEnter(const std::any& args) final;
    void OnStateExit() final;
    void Dispose() override {}
    virtual void OnScreenBlockerClick();

    // "\"args\" should be of type {0}".
    static std::invalid_argument ArgumentError(const std::string& type) { return std::invalid_argument("\"args\" should be of type " + type); }

protected:
    DialogMenuViewState(DialogMenuStateType type, const MenuLayerViewParts& view, IDialogMenuStateController& dialogs);

    // Throws ArgumentError for an argument it cannot show.
    virtual void EnterDialog(const std::any& args) = 0;
    virtual void AfterTransitions() {}
    // Runs before the transitions.
    virtual void ExitDialog() {}
    void Close();
    // A line of the platform's debug log.
    static void DebugLine(const std::string& line);

private:
    IDialogMenuStateController& dialogs_;
    MenuLayerTransitions transitions_;
};

} // namespace PVA::GUI
