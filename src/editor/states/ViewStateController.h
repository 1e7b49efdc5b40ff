#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "foundation/states/StateController.h"
#include "editor/states/ViewDisconnectedState.h"
#include "foundation/states/ViewStateType.h"
#include "network/NetworkConnectionStatus.h"

#include <any>

namespace PVA::Core {

// The view layer's machine; Instance() is the last one constructed.
class ViewStateController : public Controllers::StateController,
                            public Controllers::Singleton<ViewStateController> {
public:
    using Controllers::StateController::SetState;
    using Controllers::Singleton<ViewStateController>::Instance;

    // The bars the disconnected state switches; without them it switches none.
    explicit ViewStateController(States::ViewDisconnectedState::Bars bars = {}) : bars_(std::move(bars)) {}

    // Default and Disconnected enter their view state; SettingsWindow leaves no state current.
    void SetState(States::ViewStateType stateType, const std::any& args = {});
    // Enters Default and follows the link: a link lost in View mode enters Disconnected, the
    // link back leaves it.
    void Initialize() override;
    void Dispose() override;

private:
    bool CurrentIs(States::ViewStateType type) const;
    void OnNetworkStatusChanged(Network::NetworkConnectionStatus status);

    States::ViewDisconnectedState::Bars bars_;
    engine::Subscription statusWatch_;
};

} // namespace PVA::Core
