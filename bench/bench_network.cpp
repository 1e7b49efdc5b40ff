// The network client's speed on the main thread: from the handshake reply to the app's Connected
// state (in frames), next to the bare link's connect in the same run; and the main-thread cost of
// handling one queued desktop message, next to a frame with an empty queue; and a tap from its
// ControlActionEvent to the write of its frame on the socket, next to the link's own encode and
// write of the same record.
#include "StubServer.h"

#include "engine/log/PlatformLog.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/settings/NetworkInstallerSettings.h"
#include "link/info/EventInfo.h"
#include "link/logging/Logger.h"
#include "link/manager/NetworkManager.h"
#include "link/session/ServerCallbackInfo.h"
#include "model/events/ControlEvents.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/values/ActionAttributeValue.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/NetworkConnectionController.h"
#include "network/NetworkControlActionInfoConstructor.h"
#include "network/NetworkConnectionUtils.h"
#include "network/NetworkController.h"
#include "network/states/NetworkConnectionStateController.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using NetworkCore::ETransportStatus;
using PVA::Network::NetworkConnectionStatus;
using PVA::Network::NetworkConnectionUtils;

std::filesystem::path TempFile(const std::string& stem)
{
    return std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(::getpid()) + ".json");
}

NetworkCore::ConnectionKeySettings StubKeys()
{
    std::ifstream keys(std::string(PVW_STUB_DATA_DIR) + "/connection_keys.json");
    std::stringstream text;
    text << keys.rdbuf();
    return NetworkCore::ConnectionKeySettings::FromJson(text.str());
}

// The client as the composition root builds it, on the steady clock, over a stub on loopback.
struct Client {
    explicit Client(std::uint16_t port)
    {
        factory.Template.Discovery.ServerPort = port;
        factory.Template.Discovery.BroadcastAddresses = {"127.0.0.1"};
        factory.Template.Discovery.ListenAddress = "127.0.0.1";
        factory.Keys = StubKeys();
        settings.PingTimeout = 5;
        settings.BluetoothPingTimeout = 8;
        NetworkConnectionUtils::Reset();
        connectionState = std::make_unique<PVA::Network::NetworkConnectionStateController>();
        controller = std::make_unique<PVA::Network::NetworkController>(
            PVA::Network::NetworkController::Link{scheduler, preferences, settings, factory, "bench", 1, {}, {}});
        connection = std::make_unique<PVA::Network::NetworkConnectionController>(
            *controller, settings, *connectionState, preferences, scheduler);
        tick = scheduler.OnUpdate([this] { controller->Tick(); });
    }
    ~Client()
    {
        tick.Dispose();
        connection.reset();
        controller.reset();
        connectionState.reset();
        NetworkConnectionUtils::Reset();
    }

    engine::SteadyClock clock;
    engine::Scheduler scheduler{clock};
    engine::PreferenceStore preferences{TempFile("bench-network-prefs")};
    PVA::Installers::NetworkInstallerSettings settings;
    PVA::Network::NetworkFactorySettings factory;
    std::unique_ptr<PVA::Network::NetworkConnectionStateController> connectionState;
    std::unique_ptr<PVA::Network::NetworkController> controller;
    std::unique_ptr<PVA::Network::NetworkConnectionController> connection;
    engine::Subscription tick;
};

struct Stub {
    Stub()
    {
        NetworkCore::Logger::SetLogging(false);
        engine::PlatformLog::SetEnabled(false);
        settings.Keys = StubKeys();
        settings.TcpPort = 0;
        settings.EnableDiscovery = false;
        settings.EnableRelay = false;
        settings.LogPath = TempFile("bench-network-requests");
        server = std::make_unique<pvwstub::StubServer>(settings);
    }
    ~Stub()
    {
        server.reset();
        std::error_code ignored;
        std::filesystem::remove(settings.LogPath, ignored);
    }
    pvwstub::StubSettings settings;
    std::unique_ptr<pvwstub::StubServer> server;
};

// Baseline: the bare link from the connect call to Ready, the manager ticked in a tight loop.
void BM_LinkConnectToReady(benchmark::State& state)
{
    Stub stub;
    engine::SteadyClock clock;
    NetworkCore::ProtocolFactoryTemplate factoryTemplate;
    factoryTemplate.Discovery.ServerPort = stub.server->TcpPort();
    for (auto _ : state) {
        NetworkCore::NetworkManager manager("bench", 1, "bench", factoryTemplate, false, clock, stub.settings.Keys);
        manager.InitializeConnectionType(NetworkCore::NetworkConnectionType::WiFi);
        std::atomic<bool> ready{false};
        manager.SubscribeToTransportStatusChange([&](ETransportStatus s) { ready = ready || s == ETransportStatus::ETransportStatus_Ready; });
        NetworkCore::NetworkManager::ServerInfo host;
        host.set_address("127.0.0.1");
        manager.TryConnect(host);
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!ready && std::chrono::steady_clock::now() < end) {
            manager.Tick();
            std::this_thread::yield();
        }
        if (!ready) {
            state.SkipWithError("the link never got ready");
            return;
        }
        state.PauseTiming();
        manager.DisposeCurrentConnection();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LinkConnectToReady)->Iterations(50)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The app's client from the connect call to Connected, its frames paced at 60 Hz as the app's
// main loop runs them. frames_after_reply counts the frames from the first one that starts with
// the handshake reply handled (the link's own status Ready) to the one that sets Connected;
// reply_to_connected_us is the time between the two.
void BM_AppConnectToConnected(benchmark::State& state)
{
    Stub stub;
    constexpr auto Frame = std::chrono::microseconds(16667);
    double worstFrames = 0;
    double frames = 0;
    double latencyUs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto client = std::make_unique<Client>(stub.server->TcpPort());
        client->connectionState->SetState(NetworkCore::NetworkConnectionType::WiFi);
        NetworkCore::Logger::SetLogging(false);
        state.ResumeTiming();
        client->connection->ConnectCached(PVA::Network::ConnectionHostData{"127.0.0.1", "stub", true, NetworkCore::NetworkConnectionType::WiFi});
        int afterReply = 0;
        std::optional<std::chrono::steady_clock::time_point> replied;
        const auto end = std::chrono::steady_clock::now() + 10s;
        auto next = std::chrono::steady_clock::now();
        while (NetworkConnectionUtils::CurrentStatus() != NetworkConnectionStatus::Connected && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_until(next);
            next += Frame;
            const auto* protocol = client->controller->Protocol();
            if (!replied && protocol && protocol->GetTransportStatus() == ETransportStatus::ETransportStatus_Ready) {
                replied = std::chrono::steady_clock::now();
            }
            client->scheduler.RunFrame();
            afterReply += replied ? 1 : 0;
        }
        if (NetworkConnectionUtils::CurrentStatus() != NetworkConnectionStatus::Connected || !replied) {
            state.SkipWithError("the app never got connected");
            return;
        }
        latencyUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - *replied).count();
        worstFrames = std::max(worstFrames, static_cast<double>(afterReply));
        frames += afterReply;
        state.PauseTiming();
        client.reset();
        state.ResumeTiming();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["frames_after_reply_max"] = worstFrames;
    state.counters["frames_after_reply_mean"] = frames / n;
    state.counters["reply_to_connected_us"] = latencyUs / n;
}
BENCHMARK(BM_AppConnectToConnected)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);

// Baseline: one frame of the client with nothing queued.
void BM_FrameWithEmptyQueue(benchmark::State& state)
{
    Client client(9);
    NetworkConnectionUtils::SetStatus(NetworkConnectionStatus::Connected);
    for (auto _ : state) {
        client.controller->Tick();
    }
}
BENCHMARK(BM_FrameWithEmptyQueue);

// One frame that takes a queued ping answer and handles it (no handler work beyond the dispatch
// and its NetworkEvent); the answers are queued from another thread, as the link does.
void BM_FrameHandlingOneQueuedMessage(benchmark::State& state)
{
    Client client(9);
    NetworkConnectionUtils::SetStatus(NetworkConnectionStatus::Connected);
    constexpr int Batch = 1000;
    const auto ping = std::make_shared<NetworkCore::ServerCallbackInfo_PingResponse>(1, NetworkCore::ECallbackActionType::ECallbackActionType_Set);
    int queued = 0;
    for (auto _ : state) {
        if (queued == 0) {
            state.PauseTiming();
            std::thread link([&] {
                for (int i = 0; i < Batch; ++i) {
                    client.controller->OnServerCallback(ping);
                }
            });
            link.join();
            queued = Batch;
            state.ResumeTiming();
        }
        client.controller->Tick();
        --queued;
    }
}
BENCHMARK(BM_FrameHandlingOneQueuedMessage)->Iterations(100000);

// The client connected to the stub, frames run until Connected (at most 10 s), and a button
// "btn" with its own Tap action in widget "w" of layout "bench".
struct ConnectedTap {
    ConnectedTap() : client(stub.server->TcpPort())
    {
        using namespace PVA::Core::Models;
        client.connectionState->SetState(NetworkCore::NetworkConnectionType::WiFi);
        NetworkCore::Logger::SetLogging(false);
        client.connection->ConnectCached(PVA::Network::ConnectionHostData{"127.0.0.1", "stub", true, NetworkCore::NetworkConnectionType::WiFi});
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (NetworkConnectionUtils::CurrentStatus() != NetworkConnectionStatus::Connected && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(1ms);
            client.scheduler.RunFrame();
        }
        PVA::Network::NetworkControlActionInfoConstructor::Lookups lookups;
        lookups.GetPropertyData = [](const auto&, const IAttribute&) {
            return std::optional<PVA::Network::NetworkControlActionInfoConstructor::PropertyData>({"cp-tap", "Action.Tap"});
        };
        constructor = std::make_unique<PVA::Network::NetworkControlActionInfoConstructor>(std::move(lookups));
        client.controller->ListenToControlActions(*constructor);

        layout->SetUid("bench");
        auto widget = WidgetTest::NewWidget("w");
        widget->SetParent(layout);
        layout->AddChild(widget);
        button = WidgetTest::NewTyped("btn", ControlType::Button);
        button->SetParentWidget(widget);
        button->SetParent(widget);
        widget->AddChild(button);
        const auto action = WidgetTest::AddAttribute(button, PropertyType::Action, AttributeType::Action, DynamicValue());
        action->SetValue(std::make_shared<ActionAttributeValue>(ActionType::Tap, DynamicValue(std::string("lights-on"))), false);
    }
    bool Connected() const { return NetworkConnectionUtils::CurrentStatus() == NetworkConnectionStatus::Connected && client.controller->Protocol(); }
    // Takes what the stub sent back meanwhile, outside the timing, so no queue grows.
    void Drain(benchmark::State& state, std::int64_t done)
    {
        if (done % 1000 == 0) {
            state.PauseTiming();
            client.scheduler.RunFrame();
            state.ResumeTiming();
        }
    }

    Stub stub;
    Client client;
    std::unique_ptr<PVA::Network::NetworkControlActionInfoConstructor> constructor;
    std::shared_ptr<PVA::Core::Models::ApplicationLayoutModel> layout = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
    std::shared_ptr<PVA::Core::Models::ControlModel> button;
};

// Baseline: the link encoding the tap's finished EventInfo and writing it.
void BM_TapEventToSocket_Baseline_LinkSendEvent(benchmark::State& state)
{
    ConnectedTap tap;
    const auto info = tap.constructor->Construct({tap.button, PVA::Core::Models::ActionType::Tap, {}});
    if (!tap.Connected() || !info) {
        state.SkipWithError("not connected or no record");
        return;
    }
    std::int64_t done = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tap.client.controller->Protocol()->SendEvent(*info));
        tap.Drain(state, ++done);
    }
}
BENCHMARK(BM_TapEventToSocket_Baseline_LinkSendEvent)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// The tap's ControlActionEvent, its EventInfo, the controller's send, the encode and the write.
// Target: at most 50 us.
void BM_TapEventToSocket(benchmark::State& state)
{
    ConnectedTap tap;
    if (!tap.Connected()) {
        state.SkipWithError("the app never got connected");
        return;
    }
    const auto waitFor = [&tap](std::size_t count) {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (tap.stub.server->CountOf(Pavox::Network::Proto::TcpMessage::ClientToServer_EventSet) < count &&
               std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(1ms);
        }
        return tap.stub.server->CountOf(Pavox::Network::Proto::TcpMessage::ClientToServer_EventSet) >= count;
    };
    const std::size_t before = tap.stub.server->CountOf(Pavox::Network::Proto::TcpMessage::ClientToServer_EventSet);
    std::int64_t done = 0;
    for (auto _ : state) {
        PVA::Core::Signals::ControlActionEvent::Invoke(
            PVA::Core::Signals::ControlActionEventSignalData(tap.button, PVA::Core::Models::ActionType::Tap, {}));
        tap.Drain(state, ++done);
    }
    if (!waitFor(before + static_cast<std::size_t>(state.iterations()))) {
        state.SkipWithError("a tap did not reach the stub");
    }
}
BENCHMARK(BM_TapEventToSocket)->Iterations(20000)->Unit(benchmark::kMicrosecond);

} // namespace
