/*
 * Holds what a tab stands for, apart from how it is drawn. The command is fixed at construction,
 * while the text and the state can change later; a change notifies nobody, so the view has to be
 * refreshed by whoever makes it.
 */
#pragma once

#include "foundation/utils/EnumText.h"
#include "model/enums/InteractableComponentStateType.h"
#include "network/ActionCommandParser.h"

#include <string>
#include <utility>

namespace PVA::GUI {

// A tab of the tool bar: its text, its app command and its interaction state.
class ToolBarViewModelBase {
public:
    using ActionCommandType = Network::ActionCommandParser::ActionCommand;

    // Views hold models through this base type, so the destructor is virtual.
    virtual ~ToolBarViewModelBase() = default;

    std::string TabText;

    const ActionCommandType& ActionCommand() const { return _actionCommand; }
    InteractableComponentStateType State() const { return _state; }
    // The state is a single value, so active, disabled and selected exclude one another: selecting
    // a disabled tab through SetState also ends its being disabled.
    bool IsActive() const { return _state == InteractableComponentStateType::Active; }
    bool IsDisabled() const { return _state == InteractableComponentStateType::Disabled; }
    bool IsSelected() const { return _state == InteractableComponentStateType::Selected; }
    void SetState(InteractableComponentStateType state) { _state = state; }

    std::string ToString() const { return "TabText: " + TabText + ", Label: " + Core::Models::EnumText(_state); }

protected:
    // Protected, so a model is made through a derived class.
    ToolBarViewModelBase(std::string text, ActionCommandType command, InteractableComponentStateType state)
        : TabText(std::move(text)), _state(state), _actionCommand(std::move(command))
    {
    }

private:
    InteractableComponentStateType _state;
    ActionCommandType _actionCommand;
};

} // namespace PVA::GUI
