#pragma once

#include "foundation/states/TypedState.h"
#include "shell/states/NavigationDrawerStateType.h"

namespace PVA::GUI {

// A drawer state that shows nothing: Default (closed), and ViewSettings of a machine without a
// view.
class NavigationDrawerState final : public Core::States::TypedState<NavigationDrawerStateType> {
public:
    explicit NavigationDrawerState(NavigationDrawerStateType type) : TypedState(type) {}

    Core::States::StateEntityType StateEntityType() const override { return Core::States::StateEntityType::Gui; }
    void OnUpdate() override {}
    void OnStateEnter(const std::any&) override {}
    void OnStateExit() override {}
    void Dispose() override {}
};

} // namespace PVA::GUI
