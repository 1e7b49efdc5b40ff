#pragma once

#include "foundation/states/TypedState.h"
#include "shell/FullScreenMenuType.h"

#include <any>

namespace PVA::GUI {

// A state of the full-screen menu layer. Neither menu shows anything of its own: the plugin
// catalog opens through the dropdown layer.
class FullScreenMenuState final : public Core::States::TypedState<FullScreenMenuType> {
public:
    explicit FullScreenMenuState(FullScreenMenuType type) : TypedState(type) {}

    Core::States::StateEntityType StateEntityType() const override { return Core::States::StateEntityType::Gui; }
    FullScreenMenuType MenuType() const { return StateType(); }
    void OnUpdate() override {}
    void OnStateEnter(const std::any& /*args*/) override {}
    void OnStateExit() override {}
    void Dispose() override {}
};

} // namespace PVA::GUI
