#pragma once

#include "foundation/states/TypedState.h"
#include "shell/DropdownMenuStateType.h"

#include <any>

namespace PVA::GUI {

// A dropdown menu or sheet of the dropdown layer. Args is what a reload re-enters it with.
class DropdownMenuState : public Core::States::TypedState<DropdownMenuStateType> {
public:
    Core::States::StateEntityType StateEntityType() const final { return Core::States::StateEntityType::Gui; }
    const std::any& Args() const { return args_; }
    // The back key while this menu is open, for menus with levels of their own.
    virtual void StepBack() {}

protected:
    explicit DropdownMenuState(DropdownMenuStateType type) : TypedState(type) {}
    void SetArgs(std::any args) { args_ = std::move(args); }

private:
    std::any args_;
};

// The closed dropdown layer.
class DropdownMenuDefaultState final : public DropdownMenuState {
public:
    DropdownMenuDefaultState() : DropdownMenuState(DropdownMenuStateType::Default) {}
    void OnUpdate() override {}
    void OnStateEnter(const std::any& /*args*/) override {}
    void OnStateExit() override {}
    void Dispose() override {}
};

} // namespace PVA::GUI
