#pragma once

#include "foundation/states/TypedState.h"
#include "shell/DropdownMenuStateType.h"
#include <any>
#include <functional>

namespace PVA::GUI {

// A dropdown menu or sheet of the dropdown layer. Args is what a reload re-enters it with.
class DropdownMenuState : public Core::States::TypedState<DropdownMenuStateType> {
public:
    Core::States::StateEntityType StateEntityType() const final { return Core::States::StateEntityType::Gui; }
    const std::any& Args() const { return args_; }
    // What a reload re-enters the state with.
    virtual std::any ReloadArgs() const { return args_; }
    // The back key while this menu is open, for menus with levels of their own.
    virtual void StepBack() {}

protected:
    explicit DropdownMenuState(DropdownMenuStateType type) : TypedState(type) {}
    void SetArgs(std::any args) { args_ = std::move(args); }

private:
    std::any args_;
};

// The closed dropdown layer. Closing any dropdown ends a pending plugin selection.
class DropdownMenuDefaultState final : public DropdownMenuState {
public:
    // `endPluginSelection`: forgets the plugin catalog's pending selection, if any.
    explicit DropdownMenuDefaultState(std::function<void()> endPluginSelection = {})
        : DropdownMenuState(DropdownMenuStateType::Default), endPluginSelection_(std::move(endPluginSelection))
    {
    }
    void OnUpdate() override {}
    void OnStateEnter(const std::any& /*args*/) override
    {
        if (endPluginSelection_) {
            endPluginSelection_();
        }
    }
    void OnStateExit() override {}
    void Dispose() override {}

private:
    std::function<void()> endPluginSelection_;
};

} // namespace PVA::GUI
