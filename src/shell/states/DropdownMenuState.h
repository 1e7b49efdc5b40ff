#pragma once

#include "foundation/states/TypedState.h"
#include "shell/DropdownMenuStateType.h"
#include "shell/dropdowns/IPluginCatalogMenuStateController.h"

#include <any>

namespace PVA::GUI {

// A dropdown menu or sheet of the dropdown layer. Args is what a reload re-enters it with.
class DropdownMenuState : public Core::States::TypedState<DropdownMenuStateType> {
public:
    Core::States::StateEntityType StateEntityType() const final { return Core::States::StateEntityType::Gui; }
    const std::any& Args() const { return args_; }
    // What a reload re-enters the state with.
    virtual std::any ReloadArgs() const { return args_; }

protected:
    explicit DropdownMenuState(DropdownMenuStateType type) : TypedState(type) {}
    void SetArgs(std::any args) { args_ = std::move(args); }

private:
    std::any args_;
};

// The closed dropdown layer. Closing any dropdown ends a pending plugin selection.
class DropdownMenuDefaultState final : public DropdownMenuState {
public:
    explicit DropdownMenuDefaultState(IPluginCatalogMenuStateController* catalog = nullptr)
        : DropdownMenuState(DropdownMenuStateType::Default), catalog_(catalog)
    {
    }
    void OnUpdate() override {}
    void OnStateEnter(const std::any& /*args*/) override
    {
        if (catalog_ && catalog_->GetSharedData()) {
            catalog_->SetSharedData(std::nullopt);
        }
    }
    void OnStateExit() override {}
    void Dispose() override {}

private:
    IPluginCatalogMenuStateController* catalog_;
};

} // namespace PVA::GUI
