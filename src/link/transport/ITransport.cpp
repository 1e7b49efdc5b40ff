/*
 * Holds the base behaviour shared by chain members: storing and reporting a status, and keeping a
 * single connection-failed callback.
 */
#include "link/transport/ITransport.h"

namespace NetworkCore {

void ITransport::ChangeTransportStatus(ETransportStatus newStatus)
{
    transportStatus_.store(newStatus);
    transportStatusChanged.Invoke(newStatus);
}

void ITransport::SubscribeToConnectionFailed(ConnectionFailedCallback callback)
{
    std::lock_guard lock(connectionFailedMutex_);
    onConnectionFailed_ = std::move(callback);
}

void ITransport::RaiseConnectionFailed(const Utils::ConnectionStatusData& data)
{
    // The callback is copied under the lock and run outside it, so it may subscribe again without
    // deadlocking.
    ConnectionFailedCallback callback;
    {
        std::lock_guard lock(connectionFailedMutex_);
        callback = onConnectionFailed_;
    }
    if (callback) {
        callback(data);
    }
}

} // namespace NetworkCore
