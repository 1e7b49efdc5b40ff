#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/states/SingletonStateController.h"
#include "network/NetworkConnectionStatus.h"
#include "network/states/NetworkStateType.h"

namespace PVA::Core::Signals {
struct AppStateChangedEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Network {

class NetworkState;

// The app's network state: follows the app's lifecycle and the app-wide connection status, opens
// the connection screen when a choice is needed, connects to the cached host at start and runs
// the reconnection after a lost link. Every switch, to the current type too, enters a fresh state
// and raises NetworkStateChangedEvent. Main thread only.
class NetworkStateController : public Core::Controllers::SingletonStateController<NetworkStateController> {
public:
    // Starts in Default, then listens.
    NetworkStateController();
    ~NetworkStateController();

    // Nothing for a value that is no state type.
    void SetState(NetworkStateType type, const std::any& args = {});
    NetworkState* CurrentState() const;
    // At teardown: stops following the app and the link first, so the link's disposal that
    // follows starts no reconnection.
    void Dispose() override;

    void OnAppStateChanged(const Core::Signals::AppStateChangedEventSignalData& data);
    void OnNetworkConnectionStatusChanged(NetworkConnectionStatus status);

private:
    using SingletonStateController::SetState;

    engine::CompositeDisposable subscriptions_;
};

} // namespace PVA::Network
