#pragma once

#include "foundation/states/TypedState.h"
#include "toolkit/theme/ShellThemeEnums.h"

#include <any>
#include <memory>
#include <string>

namespace PVA::GUI {
class ToolBarController;
} // namespace PVA::GUI

namespace PVA::Core::States {

using ToolBarStateType = GUI::ToolBarStateType;

// Base of the tool bar's states; Args is set before the state is entered.
class ToolBarState : public TypedState<ToolBarStateType> {
public:
    States::StateEntityType StateEntityType() const override { return States::StateEntityType::Gui; }
    ToolBarStateType GetToolBarStateType() const { return StateType(); }
    void InitializeArgs(std::any args) { _args = std::move(args); }
    const std::any& Args() const { return _args; }
    void OnUpdate() override {}
    void OnStateEnter(const std::any&) override {}
    void OnStateExit() override {}
    void Dispose() override {}
    // Empty when the argument suits the state; else the error of a wrong argument.
    virtual std::string CheckArgs(const std::any&) const { return {}; }

protected:
    using TypedState::TypedState;

private:
    std::any _args;
};

// A state whose content comes from the bar's update after the switch.
template <ToolBarStateType Type>
class ToolBarPlainState final : public ToolBarState {
public:
    ToolBarPlainState() : ToolBarState(Type) {}
};

// "Argument for {state} should be of type {type}", for a missing or wrong argument.
inline std::string ToolBarArgumentError(const std::string& stateName, const std::string& typeName)
{
    return "Argument for " + stateName + " should be of type " + typeName;
}

// A state that hands its argument, a TArg, to the bar controller on entering.
template <ToolBarStateType Type, class TArg, void (GUI::ToolBarController::*Update)(const std::shared_ptr<TArg>&)>
class ToolBarArgState final : public ToolBarState {
public:
    ToolBarArgState(GUI::ToolBarController& controller, std::string name, std::string typeName)
        : ToolBarState(Type), _controller(controller), _name(std::move(name)), _typeName(std::move(typeName))
    {
    }
    std::string CheckArgs(const std::any& args) const override
    {
        const auto* held = std::any_cast<std::shared_ptr<TArg>>(&args);
        return held && *held ? std::string() : ToolBarArgumentError(_name, _typeName);
    }
    void OnStateEnter(const std::any& args) override
    {
        if (const auto* held = std::any_cast<std::shared_ptr<TArg>>(&args); held && *held) {
            (_controller.*Update)(*held);
        }
    }

private:
    GUI::ToolBarController& _controller;
    std::string _name;
    std::string _typeName;
};

} // namespace PVA::Core::States
