#pragma once

#include "engine/reactive/Disposable.h"
#include "network/NetworkConnectionStatus.h"

#include <functional>

namespace PVA::Network {

// The app-wide connection status. Changed and observed on the main thread; readable from any thread.
class NetworkConnectionUtils {
public:
    using StatusCallback = std::function<void(NetworkConnectionStatus)>;

    static NetworkConnectionStatus CurrentStatus();
    // The value CurrentStatus had before its last change.
    static NetworkConnectionStatus PreviousStatus();
    static bool IsConnected() { return CurrentStatus() == NetworkConnectionStatus::Connected; }

    // Called with the new status each time it changes to a different value.
    static engine::Subscription SubscribeToNetTransportStatusChanged(StatusCallback callback);

    // Sets the status (main thread) and tells the subscribers when it differs from the current one.
    static void SetStatus(NetworkConnectionStatus status);

    // Back to None with no subscribers. For tests.
    static void Reset();
};

} // namespace PVA::Network
