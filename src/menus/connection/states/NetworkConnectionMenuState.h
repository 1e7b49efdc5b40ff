#pragma once

#include "foundation/states/TypedState.h"
#include "network/NetworkConnectionMenuStateType.h"

namespace PVA::GUI {

class NetworkConnectionMenuController;

// One state of the connection screen; it works on the screen through its controller.
class NetworkConnectionMenuState : public Core::States::TypedState<Network::NetworkConnectionMenuStateType> {
public:
    Core::States::StateEntityType StateEntityType() const final { return Core::States::StateEntityType::Gui; }
    void OnUpdate() override {}
    void OnStateExit() override {}
    void Dispose() override {}

protected:
    NetworkConnectionMenuState(Network::NetworkConnectionMenuStateType type, NetworkConnectionMenuController& menu)
        : TypedState(type), menu_(menu)
    {
    }
    NetworkConnectionMenuController& menu_;
};

} // namespace PVA::GUI
