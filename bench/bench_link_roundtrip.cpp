// Link-layer speed against the stand-in server on loopback: the round trip of a small event frame
// (send call to receive callback) and one-way frame throughput through one connection.
#include "StubServer.h"

#include "link/codec/WireCodec.h"
#include "link/logging/Logger.h"
#include "link/manager/NetworkManager.h"
#include "link/session/ServerCallbackInfo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Message = Pavox::Network::Proto::TcpMessage;

// Runs a real NetworkManager against a stub server in the same process and times the traffic
// between them. The fixture starts the stub, points the manager at its port, subscribes to status
// and answers, and then waits for the link to become ready. Its two atomics carry the news from
// the callbacks to the benchmark thread: ready opens the benchmark, and answers marks each reply.
// A benchmark must check ready after construction, because the wait ends after ten seconds even
// without a link.
struct LinkFixture {
    LinkFixture()
    {
        NetworkCore::Logger::SetLogging(false);
        std::ifstream keys(std::string(PVW_STUB_DATA_DIR) + "/connection_keys.json");
        std::stringstream text;
        text << keys.rdbuf();
        settings.Keys = NetworkCore::ConnectionKeySettings::FromJson(text.str());
        // Port 0 lets the system pick a free port, so the real number is known only once the stub
        // exists. That is why the factory template below reads it from TcpPort().
        settings.TcpPort = 0;
        settings.EnableDiscovery = false;
        settings.EnableRelay = false;
        // The stub's normal request log, written to a real file.
        settings.LogPath = std::filesystem::temp_directory_path() / ("bench-link-requests-" + std::to_string(::getpid()) + ".jsonl");
        stub = std::make_unique<pvwstub::StubServer>(settings);
        NetworkCore::ProtocolFactoryTemplate factoryTemplate;
        factoryTemplate.Discovery.ServerPort = stub->TcpPort();
        manager = std::make_unique<NetworkCore::NetworkManager>("bench", 1, "bench", factoryTemplate, false, clock, settings.Keys);
        manager->InitializeConnectionType(NetworkCore::NetworkConnectionType::WiFi);
        // Both subscriptions come before TryConnect, so a link that becomes ready at once is still
        // noticed.
        manager->SubscribeToTransportStatusChange([this](NetworkCore::ETransportStatus s) {
            if (s == NetworkCore::ETransportStatus::ETransportStatus_Ready) {
                ready = true;
            }
        });
        manager->SubscribeToServerResponse([this](std::shared_ptr<const NetworkCore::ServerCallbackInfo>) { ++answers; });
        NetworkCore::NetworkManager::ServerInfo host;
        host.set_name("stub");
        host.set_address("127.0.0.1");
        manager->TryConnect(host);
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!ready && std::chrono::steady_clock::now() < end) {
            std::this_thread::yield();
        }
    }
    ~LinkFixture()
    {
        // The callbacks capture this and write to ready and answers, which are declared after the
        // manager and would by default be destroyed before it. Resetting the manager here ends it
        // while they still exist. The stub goes next, and its log file is removed last.
        manager.reset();
        stub.reset();
        // The error_code overload reports a failed removal without throwing, which matters inside
        // a destructor.
        std::error_code ignored;
        std::filesystem::remove(settings.LogPath, ignored);
    }

    pvwstub::StubSettings settings;
    std::unique_ptr<pvwstub::StubServer> stub;
    engine::SteadyClock clock;
    std::unique_ptr<NetworkCore::NetworkManager> manager;
    std::atomic<bool> ready{false};
    std::atomic<long> answers{0};
};

// Ping round trip: a 10-byte event-sized frame out, its answer back through the polling thread.
void BM_RoundTrip(benchmark::State& state)
{
    LinkFixture link;
    if (!link.ready) {
        state.SkipWithError("no ready link");
        return;
    }
    std::vector<double> samples;
    // Ten times the 20,000 iterations set below, so push_back never reallocates in the middle of a
    // run.
    samples.reserve(200000);
    for (auto _ : state) {
        // Read before sending, so an answer that arrives at once still differs from this value.
        const long before = link.answers.load();
        const auto start = std::chrono::steady_clock::now();
        link.manager->Protocol()->SendPingRequest();
        // Spins without sleeping or yielding, since a wake-up delay would be added to the measured
        // round trip.
        while (link.answers.load() == before) {
        }
        samples.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(samples.begin(), samples.end());
    state.counters["median_us"] = samples[samples.size() / 2];
    // With 20,000 sorted samples the median is at index 10,000 and this one at index 19,800.
    state.counters["p99_us"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
}
BENCHMARK(BM_RoundTrip)->Iterations(20000)->UseRealTime();

// One way: small event frames through one connection, until the stub has received them all. The
// request log trails behind on its own thread; logged_per_s counts until it has written them too.
void BM_OneWayThroughput(benchmark::State& state)
{
    LinkFixture link;
    if (!link.ready) {
        state.SkipWithError("no ready link");
        return;
    }
    constexpr int kFrames = 100000;
    double loggedSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // One link serves all iterations and the stub's count carries on between them, so the
        // target is this starting count plus kFrames, not kFrames alone.
        const std::size_t before = link.stub->CountOf(Message::ClientToServer_EventSet);
        for (int i = 0; i < kFrames; ++i) {
            link.manager->Protocol()->SendControlEvent(Message::ControlTapSingle, "L", "W", "C");
        }
        link.stub->WaitForRequest(Message::ClientToServer_EventSet, before + kFrames, 60s);
        state.PauseTiming();
        // Outside the benchmark's timer, but start is not reset: loggedSeconds covers sending,
        // receiving and this wait for the log.
        link.stub->Requests();
        loggedSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(kFrames) * static_cast<double>(state.iterations());
    // kIsRate divides by the benchmark's own real time, which leaves out the paused part. The
    // logged rate below needs the paused part, so it is divided by hand from loggedSeconds.
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["logged_per_s"] = frames / loggedSeconds;
}
BENCHMARK(BM_OneWayThroughput)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
