#pragma once

#include "shell/states/DialogMenuState.h"

namespace PVA::GUI {

// A dialog that shows nothing; while it is current the dialog layer is not closed.
class DialogMenuInternetConnectionState final : public DialogMenuState {
public:
    DialogMenuInternetConnectionState() : DialogMenuState(DialogMenuStateType::InternetConnection) {}
    void OnUpdate() override {}
    void OnStateEnter(const std::any& /*args*/) override {}
    void OnStateExit() override {}
    void Dispose() override {}
};

} // namespace PVA::GUI
