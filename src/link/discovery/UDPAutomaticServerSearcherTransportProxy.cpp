/*
 * Wraps a transport with a strategy for reaching a server: a fixed host with retries, a broadcast
 * search, or a reconnect that searches and also tries the remembered host. Public calls and status
 * changes mostly set flags under mutex_; Tick, called regularly on the main thread, acts on them
 * and runs the timers. Methods ending in Locked expect the caller to hold mutex_. Time-out
 * handlers and the host-found callback run with Tick's or ReconnectTimeout's lock released, so
 * that they can call back in. StopSearchingLocked ends a search but leaves the mode as it was.
 */
#include "link/discovery/UDPAutomaticServerSearcherTransportProxy.h"

#include "link/discovery/ProtobufUdpBroadcaster.h"
#include "link/logging/Logger.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace NetworkCore {

namespace {

// Compared with reconnectionTime_, which grows by 1000 per broadcast rather than by measured time,
// so the limit is reached with the tenth request.
constexpr int kReconnectionTimeLimit = 10000;
// Each manual attempt is charged a flat kManualAttemptTime: 2000, 4000, up to 10000 allows five
// attempts before the retry that follows gives up.
constexpr int kManualTimeLimit = 10000;
constexpr int kManualAttemptTime = 2000;
constexpr auto kManualRetryDelay = std::chrono::milliseconds(2000);
constexpr auto kFirstDirectTryDelay = std::chrono::milliseconds(250);
constexpr auto kMaxDirectTryDelay = std::chrono::milliseconds(4000);

} // namespace

// The constructing thread is recorded as the main thread, so the object must be created on the
// thread that calls Tick.
UDPAutomaticServerSearcherTransportProxy::UDPAutomaticServerSearcherTransportProxy(const engine::IClock& clock, DiscoverySettings settings)
    : clock_(clock), settings_(std::move(settings)), mainThread_(std::this_thread::get_id())
{
}

UDPAutomaticServerSearcherTransportProxy::~UDPAutomaticServerSearcherTransportProxy() { Teardown(); }

int UDPAutomaticServerSearcherTransportProxy::Connect(const std::string& host)
{
    if (host.empty()) {
        Logger::LogError("[UDPAutomaticServerSearcherTransportProxy][Connect]: \"host\" can not be empty!");
        return 1;
    }
    std::lock_guard lock(mutex_);
    serverHost_ = host;
    Logger::Log("UDPAutomaticServerSearcherTransportProxy::Connect (manual host mode): " + host);
    SetMode(EServerSearchMode::MANUAL);
    StopSearchingLocked();
    // The budget has to be cleared before the attempt, because ConnectToServer charges its 2000 ms
    // at once.
    manualConnectionTime_ = 0;
    // The host argument is not used in manual mode; serverHost_ is. The attempt's outcome arrives
    // later as a status change, and Connect returns 0 either way.
    ConnectToServer("");
    return 0;
}

int UDPAutomaticServerSearcherTransportProxy::Reconnect(const std::string& host)
{
    std::lock_guard lock(mutex_);
    serverHost_ = host;
    // Cleared before the search starts, since on the main thread its first broadcast already adds
    // 1000.
    reconnectionTime_ = 0;
    StartSearchingLocked(nullptr);
    // The mode and the direct-try fields must be set after StartSearchingLocked, which selects
    // BROADCAST and clears directTryDue_. An empty host leaves only the search, with no direct
    // tries.
    SetMode(EServerSearchMode::BROADCASTRECONNECT);
    directTries_ = 0;
    directTryDue_ = !host.empty();
    return 0;
}

int UDPAutomaticServerSearcherTransportProxy::ReconnectTimeout()
{
    std::vector<ReconnectionTimeoutCallback> handlers;
    {
        std::lock_guard lock(mutex_);
        // The handlers are copied out under the lock and run after it is released. Off the main
        // thread the list comes back empty, and the next Tick runs them instead.
        handlers = ReconnectTimeoutLocked();
    }
    for (const auto& handler : handlers) {
        handler();
    }
    return 0;
}

// Gives up on the current strategy and returns the handlers that the caller must run once it has
// released mutex_.
std::vector<ITransport::ReconnectionTimeoutCallback> UDPAutomaticServerSearcherTransportProxy::ReconnectTimeoutLocked()
{
    Logger::LogNetwork("[UDPAutomaticServerSearcherTransportProxy][ReconnectTimeout]");
    StopSearchingLocked();
    // The link being given up is closed and its threads stopped before NotConnected is reported.
    if (Transport()) {
        Transport()->ReconnectTimeout();
    }
    // The time-out ends the search strategy: the NotConnected it reports must not start a new search.
    const auto mode = ServerSearchMode();
    suppressSearchRestart_ = mode == EServerSearchMode::BROADCAST || mode == EServerSearchMode::BROADCASTRECONNECT;
    ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
    // The handlers always run on the main thread.
    if (OnMainThread()) {
        return onReconnectionTimeout_;
    }
    reconnectTimeoutPending_ = true;
    return {};
}

int UDPAutomaticServerSearcherTransportProxy::SubscribeToReconnectionTimeout(ReconnectionTimeoutCallback callback)
{
    std::lock_guard lock(mutex_);
    onReconnectionTimeout_.push_back(std::move(callback));
    return 0;
}

int UDPAutomaticServerSearcherTransportProxy::ClearSubscriptions()
{
    std::lock_guard lock(mutex_);
    onReconnectionTimeout_.clear();
    return 0;
}

ITransport::EServerSearchMode UDPAutomaticServerSearcherTransportProxy::GetServerSearchMode() { return ServerSearchMode(); }

// Counts every choice, even of the mode already set, so ProxyTransportStatusChanged can tell that
// a strategy was chosen during its callback where comparing modes would miss it.
void UDPAutomaticServerSearcherTransportProxy::SetMode(EServerSearchMode mode)
{
    SetServerSearchMode(mode);
    ++modeChanges_;
}

void UDPAutomaticServerSearcherTransportProxy::StartSearchingServers(HostFoundCallback hostFound)
{
    std::lock_guard lock(mutex_);
    StartSearchingLocked(std::move(hostFound));
}

void UDPAutomaticServerSearcherTransportProxy::StartSearchingLocked(HostFoundCallback hostFound)
{
    SetMode(EServerSearchMode::BROADCAST);
    // The old search goes first: it clears the callback stored next, and its listener must release
    // the answer port before a new one can bind it.
    StopSearchingLocked();
    hostFoundCallback_ = std::move(hostFound);
    // A manual retry still pending has no host to go to in a search.
    manualReconnectRequest_ = false;
    manualNotConnectedPending_ = false;
    udpListener_ = std::make_unique<ProtobufUdpListener>(settings_.ListenAddress, settings_.AnswerPort);
    bSearchServers_ = true;
    broadcastsThisSearch_ = 0;
    // On the main thread the first request goes out at once. Elsewhere it is left to the next
    // Tick, which sees broadcastDue_ and then restarts the timer from its own time.
    if (OnMainThread()) {
        BroadcastToServersLocked();
        nextBroadcastAt_ = clock_.Now() + settings_.BroadcastInterval;
    } else {
        broadcastDue_ = true;
        nextBroadcastAt_ = engine::Duration::zero();
    }
}

void UDPAutomaticServerSearcherTransportProxy::StopSearchingServers()
{
    std::lock_guard lock(mutex_);
    StopSearchingLocked();
}

void UDPAutomaticServerSearcherTransportProxy::StopSearchingLocked()
{
    Logger::Log("StopSearchingServers");
    // These are cleared ahead of the early return, so that a direct try is forgotten even when no
    // search is running.
    directTryDue_ = false;
    nextDirectTryAt_.reset();
    directTryInFlight_ = false;
    if (!bSearchServers_) {
        return;
    }
    hostFoundCallback_ = nullptr;
    bSearchServers_ = false;
    manualReconnectRequest_ = false;
    if (udpListener_) {
        udpListener_->Stop();
        udpListener_.reset();
    }
    broadcastDue_ = false;
}

bool UDPAutomaticServerSearcherTransportProxy::IsSearching() const
{
    std::lock_guard lock(mutex_);
    return bSearchServers_;
}

int UDPAutomaticServerSearcherTransportProxy::BroadcastCount() const
{
    std::lock_guard lock(mutex_);
    return broadcastCnt_;
}

void UDPAutomaticServerSearcherTransportProxy::BroadcastToServersLocked()
{
    Logger::Log("BroadcastToServers");
    // Past the limit the search stays on and goes on listening; it only sends no more requests.
    if (!bSearchServers_ || broadcastsThisSearch_ >= settings_.MaxBroadcastsPerSearch) {
        return;
    }
    ++broadcastsThisSearch_;
    bShowBroadcastMessage_ = true;
    // Charged before sending, so a request that fails, for example with the network down, still
    // counts towards the reconnect limit. broadcastCnt_ counts only requests that were sent.
    reconnectionTime_ += 1000;
    try {
        ProtobufUdpBroadcaster::BroadcastData(settings_.BroadcastAddresses, settings_.RequestPort);
        ++broadcastCnt_;
    } catch (const std::exception& error) {
        Logger::Log(std::string("UDPAutomaticServerSearcherTransportProxy::BroadcastToServers(): exception: ") + error.what());
    }
}

int UDPAutomaticServerSearcherTransportProxy::ConnectToServer(const std::string& host)
{
    if (!Transport()) {
        return 1;
    }
    const auto mode = ServerSearchMode();
    Logger::LogNetwork(std::string("[UDPAutomaticServerSearcherTransportProxy][ConnectToServer]: ") + ToString(mode));
    const std::string port = ":" + std::to_string(settings_.ServerPort);
    switch (mode) {
    case EServerSearchMode::MANUAL:
        manualConnectionTime_ += kManualAttemptTime;
        Logger::Log("UDPAutomaticServerSearcherTransportProxy::ConnectToServer: host: " + host + " (manual host mode) elapsed (ms): "
            + std::to_string(manualConnectionTime_));
        return Transport()->Connect(serverHost_ + port);
    case EServerSearchMode::BROADCASTRECONNECT:
        Logger::Log("[BROADCASTRECONNECT]::ConnectToServer: host " + host + " (BROADCASTRECONNECT mode)");
        return Transport()->Connect(serverHost_ + port);
    case EServerSearchMode::BROADCAST:
        if (host.empty()) {
            return 1;
        }
        Logger::Log("UDPAutomaticServerSearcherTransportProxy::ConnectToServer: host " + host + " (broadcast mode)");
        return Transport()->Connect(host + port);
    case EServerSearchMode::NONE:
        break;
    }
    return 1;
}

void UDPAutomaticServerSearcherTransportProxy::ProxyTransportStatusChanged(ETransportStatus newStatus)
{
    std::uint64_t modeChangesBefore = 0;
    {
        std::lock_guard lock(mutex_);
        // Read before the session layer is told and compared afterwards; the lock is not kept
        // across that call because the session layer may call Reconnect from it.
        modeChangesBefore = modeChanges_;
    }
    // The session layer sees the status first.
    ATransportProxy::ProxyTransportStatusChanged(newStatus);

    std::lock_guard lock(mutex_);
    // When the session layer reacted by choosing a strategy itself (a reconnect during
    // authorisation), that choice stands.
    if (modeChanges_ != modeChangesBefore) {
        return;
    }
    const auto mode = ServerSearchMode();
    if (newStatus == ETransportStatus::ETransportStatus_Connected) {
        if (mode == EServerSearchMode::BROADCASTRECONNECT) {
            reconnectionTime_ = 0;
            // A direct try reached the host: an answer to the search must not replace this link.
            StopSearchingLocked();
        } else if (mode == EServerSearchMode::MANUAL) {
            manualConnectionTime_ = 0;
        }
    } else if (newStatus == ETransportStatus::ETransportStatus_NotConnected) {
        if (mode == EServerSearchMode::BROADCAST || mode == EServerSearchMode::BROADCASTRECONNECT) {
            // Used up by the first NotConnected after a time-out; later ones restart the search
            // again.
            if (std::exchange(suppressSearchRestart_, false)) {
                return;
            }
            // A direct try that failed leaves the reconnect's search (and its time limit) running.
            if (mode == EServerSearchMode::BROADCASTRECONNECT && bSearchServers_ && std::exchange(directTryInFlight_, false)) {
                directTryDue_ = true;
                return;
            }
            StartSearchingLocked(nullptr);
        } else if (mode == EServerSearchMode::MANUAL) {
            // Only flags are set here; Tick notes the time when it sees them, and the retry delay
            // counts from then.
            manualNotConnectedPending_ = true;
            manualReconnectRequest_ = true;
        }
    }
}

void UDPAutomaticServerSearcherTransportProxy::Tick()
{
    std::unique_lock lock(mutex_);
    const auto now = clock_.Now();

    if (reconnectTimeoutPending_) {
        // The flag is cleared and the list copied before unlocking, so the handlers run once and
        // may change the subscriptions themselves.
        reconnectTimeoutPending_ = false;
        const auto handlers = onReconnectionTimeout_;
        lock.unlock();
        for (const auto& handler : handlers) {
            handler();
        }
        lock.lock();
    }

    if (bShowBroadcastMessage_) {
        bShowBroadcastMessage_ = false;
        Logger::Log("UDPAutomaticServerSearcherTransportProxy::Update() broadcast: " + std::to_string(broadcastCnt_));
        // Tested only after a broadcast, as that is when reconnectionTime_ grows.
        if (ServerSearchMode() == EServerSearchMode::BROADCASTRECONNECT && reconnectionTime_ >= kReconnectionTimeLimit) {
            const auto handlers = ReconnectTimeoutLocked();
            lock.unlock();
            for (const auto& handler : handlers) {
                handler();
            }
            // The handlers may have chosen a new strategy, so this Tick goes no further with
            // values read before them.
            return;
        }
    }

    if (bSearchServers_ && udpListener_ && udpListener_->IsNewMessageAvailable()
        && udpListener_->GetMessage().request() == Pavox::Network::Proto::UdpMessage::ServerAuthorization) {
        // Both the info and the callback are copies: the callback may stop the search, which
        // destroys the listener and clears hostFoundCallback_.
        const auto info = udpListener_->GetMessage().info();
        if (auto hostFound = hostFoundCallback_) {
            lock.unlock();
            hostFound(info);
            lock.lock();
        }
        // An empty text would be found in every host name, so a placeholder that matches no
        // address takes its place.
        const std::string address = info.address().empty() ? "-----" : info.address();
        // While a direct try to that host runs, a second connect is refused and the search would end
        // with nothing left to connect, leaving the app on "Reconnecting" for good: the try's own
        // result decides, and answers keep coming while it runs.
        if (ServerSearchMode() == EServerSearchMode::BROADCASTRECONNECT && serverHost_.find(address) != std::string::npos
            && !directTryInFlight_) {
            // The mode stays BROADCASTRECONNECT after the search stops, so the connect goes to
            // serverHost_.
            StopSearchingLocked();
            ConnectToServer("");
            return;
        }
        Logger::Log("UDPAutomaticServerSearcherTransportProxy::Update(): server found: " + address);
    }

    if (manualNotConnectedPending_) {
        manualNotConnectedPending_ = false;
        lastManualNotConnectedTime_ = now;
    }
    // An attempt's failure is followed by more than two seconds of waiting. Once the budget is
    // used up, the next retry turns into a time-out instead.
    if (manualReconnectRequest_ && now - lastManualNotConnectedTime_ > kManualRetryDelay) {
        if (manualConnectionTime_ >= kManualTimeLimit) {
            const auto handlers = ReconnectTimeoutLocked();
            lock.unlock();
            for (const auto& handler : handlers) {
                handler();
            }
            return;
        }
        manualReconnectRequest_ = false;
        Logger::Log("UDPAutomaticServerSearcherTransportProxy::Update(): ConnectToServer()");
        ConnectToServer("");
    }

    if (directTryDue_ && bSearchServers_ && ServerSearchMode() == EServerSearchMode::BROADCASTRECONNECT) {
        // The delay is fixed by the first Tick that finds a try due and doubles with each try:
        // 250, 500, 1000, 2000, then 4000 ms for all later ones.
        if (!nextDirectTryAt_) {
            const int doublings = std::min(directTries_, 4);
            nextDirectTryAt_ = now + std::min<engine::Duration>(kMaxDirectTryDelay, kFirstDirectTryDelay * (1 << doublings));
        }
        if (now >= *nextDirectTryAt_) {
            directTryDue_ = false;
            nextDirectTryAt_.reset();
            ++directTries_;
            // Set before connecting, so that a NotConnected reported for this try is recognised as
            // its failure and does not start a new search.
            directTryInFlight_ = true;
            Logger::Log("UDPAutomaticServerSearcherTransportProxy::Update(): no answer yet, trying the remembered host directly");
            ConnectToServer("");
        }
    }

    // The broadcast timer: a request goes out once a second while searching.
    if (bSearchServers_ && (broadcastDue_ || now >= nextBroadcastAt_)) {
        broadcastDue_ = false;
        BroadcastToServersLocked();
        // A periodic timer: the next request keeps to the one-second grid unless frames fell far behind.
        nextBroadcastAt_ += settings_.BroadcastInterval;
        // A request due at 5000 ms and sent at 5016 puts the next at 6000. Sent at 7200, the next
        // would already be past, so it moves to 8200 and no burst follows.
        if (nextBroadcastAt_ <= now) {
            nextBroadcastAt_ = now + settings_.BroadcastInterval;
        }
    }
}

// Also run by the destructor. It closes the listener and drops the callback, and calling it again
// does no harm.
void UDPAutomaticServerSearcherTransportProxy::Teardown()
{
    std::lock_guard lock(mutex_);
    StopSearchingLocked();
}

} // namespace NetworkCore
