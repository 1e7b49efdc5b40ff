#pragma once

#include "foundation/states/TypedState.h"
#include "shell/DialogMenuStateType.h"

namespace PVA::GUI {

// A dialog of the dialog layer; it shows its dialog on enter and hides it on exit.
class DialogMenuState : public Core::States::TypedState<DialogMenuStateType> {
public:
    Core::States::StateEntityType StateEntityType() const final { return Core::States::StateEntityType::Gui; }

protected:
    explicit DialogMenuState(DialogMenuStateType type) : TypedState(type) {}
};

// The closed dialog layer.
class DialogMenuDefaultState final : public DialogMenuState {
public:
    DialogMenuDefaultState() : DialogMenuState(DialogMenuStateType::Default) {}
    void OnUpdate() override {}
    void OnStateEnter(const std::any& /*args*/) override {}
    void OnStateExit() override {}
    void Dispose() override {}
};

} // namespace PVA::GUI
