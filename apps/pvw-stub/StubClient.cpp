/*
 * Runs one discovery and one connection attempt against a server, driven by a polling loop on the
 * calling thread. The first host found is stored by a callback; the loop then stops scanning,
 * subscribes to status changes and connects. It ends when the status callback sets ready or the
 * deadline passes, and ready decides the exit code.
 */
#include "StubClient.h"

#include "link/logging/Logger.h"
#include "link/manager/NetworkManager.h"

#include <atomic>
#include <mutex>
#include <ostream>
#include <thread>

namespace pvwstub {

int RunClient(const StubSettings& settings, std::chrono::seconds deadline, std::ostream& out)
{
    using namespace NetworkCore;
    engine::SteadyClock clock;
    ProtocolFactoryTemplate factoryTemplate;
    // The same address is used to send the search and to listen for answers.
    factoryTemplate.Discovery.BroadcastAddresses = {settings.BindAddress};
    factoryTemplate.Discovery.RequestPort = settings.DiscoveryPort;
    factoryTemplate.Discovery.ListenAddress = settings.BindAddress;
    factoryTemplate.Discovery.AnswerPort = settings.AnswerPort;
    factoryTemplate.Discovery.ServerPort = settings.TcpPort;
    // Discards the link's log messages, so they do not mix with the client's own lines.
    Logger::SetSink([](LinkLogLevel, const std::string&) {});
    NetworkManager manager("pvw-stub-client", 1, "pvw-stub-client", factoryTemplate, false, clock, settings.Keys);

    std::mutex outMutex;
    std::atomic<bool> ready{false};
    std::optional<NetworkManager::ServerInfo> found;
    manager.InitializeConnectionType(NetworkConnectionType::WiFi);
    manager.SubscribeToHostAvailable([&](const NetworkManager::ServerInfo& host) {
        // The first host wins; later ones are ignored.
        if (!found) {
            found = host;
        }
    });
    out << "client: searching for desktop servers" << std::endl;
    manager.StartScanningForHosts();

    bool connecting = false;
    // One deadline covers both discovery and connecting, on a clock that changes of the system
    // time do not affect.
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!ready && std::chrono::steady_clock::now() < end) {
        manager.Tick();
        if (found && !connecting) {
            // Set once and never cleared, so TryConnect is called at most once; other statuses are
            // printed and the loop keeps waiting.
            connecting = true;
            out << "client: found \"" << found->name() << "\" at " << found->address() << std::endl;
            manager.StopScanningForHosts();
            // Subscribed before connecting, so that no early status is missed.
            manager.SubscribeToTransportStatusChange([&](ETransportStatus status) {
                std::lock_guard lock(outMutex);
                out << "client: status " << ToString(status) << std::endl;
                if (status == ETransportStatus::ETransportStatus_Ready) {
                    ready = true;
                }
            });
            manager.TryConnect(*found);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    // Done before outMutex is taken, since a status callback raised by the disposal locks it too.
    // Such a callback cannot change the result, as ready is never set back to false.
    manager.DisposeCurrentConnection();
    std::lock_guard lock(outMutex);
    out << (ready ? "client: link ready" : "client: gave up: no ready link before the deadline") << std::endl;
    return ready ? 0 : 1;
}

} // namespace pvwstub
