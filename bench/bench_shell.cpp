// The first start's way to the connection screen: the app composed over the shipped settings with
// no cached host, run on a manual clock until the screen shows its Wi-Fi panel, next to composing
// and tearing down the same app without running it. Then the first connection against the
// stand-in desktop on loopback: the frames from the tap on Connect to Connected.
#include "ComposedBenchApp.h"
#include "StubbedAppFiles.h"
#include "app/installers/ComposedAppTest.h"

#include "engine/device/FakeDevice.h"
#include "foundation/android/AndroidBridge.h"
#include "menus/connection/NetworkConnectionMenuController.h"
#include "menus/connection/NetworkConnectionMenuView.h"
#include "menus/connection/NetworkConnectionWifiMenuView.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "link/manager/NetworkManager.h"
#include "menus/connection/NetworkConnectionHostView.h"
#include "menus/connection/NetworkConnectionWifiConnectPanelView.h"
#include "network/NetworkConnectionUtils.h"
#include "toolkit/gui/Button.h"

#include <benchmark/benchmark.h>

namespace {

// The composition fixture of the tests, driven by hand.
class FirstStart : public ComposedBenchApp {
public:
    void Open()
    {
        PVA::Network::NetworkConnectionUtils::Reset();
        PVA::GUI::NetworkConnectionWifiMenuView::ResetFirstConnect();
        StartComposed();
    }
    void Close() { StopComposed(); }
    // Frames until the screen is up with its Wi-Fi panel searching.
    int RunToConnectionScreen()
    {
        auto& menu = container_->Resolve<PVA::GUI::NetworkConnectionMenuController>();
        auto& wifi = *menu.View().FindView<PVA::GUI::NetworkConnectionWifiMenuView>();
        int frames = 0;
        while (frames < 600 && !(menu.View().Shown() && wifi.State() == PVA::GUI::InteractableComponentStateType::Active)) {
            Frame();
            ++frames;
        }
        return frames;
    }
};

void BM_ComposeAndTearDown(benchmark::State& state)
{
    for (auto _ : state) {
        FirstStart app;
        app.Open();
        app.Close();
    }
}
BENCHMARK(BM_ComposeAndTearDown)->Unit(benchmark::kMillisecond);

void BM_StartToConnectionScreen(benchmark::State& state)
{
    int frames = 0;
    for (auto _ : state) {
        FirstStart app;
        app.Open();
        frames = app.RunToConnectionScreen();
        app.Close();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartToConnectionScreen)->Unit(benchmark::kMillisecond);

// The same first start with the stand-in desktop listening on loopback.
class StubbedFirstStart : public pva_test::ComposedAppTest {
public:
    void TestBody() override {}
    void Open()
    {
        NetworkCore::NetworkManager::ResetSessionTokens();
        PVA::Network::NetworkConnectionUtils::Reset();
        PVA::GUI::NetworkConnectionWifiMenuView::ResetFirstConnect();
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
        stubSettings_ = pva_test::StubOnFreePorts("bench-shell-requests.jsonl");
        stub_ = std::make_unique<pvwstub::StubServer>(stubSettings_);
        assets_ = pva_test::UniqueTempPath("bench-shell-assets");
        const auto settings = pva_test::ShippedAssetsForStub(assets_, *stub_, stubSettings_);
        SetUp();
        Compose(noPowerSaving_, settings);
    }
    void Close()
    {
        TearDown();
        stub_.reset();
        std::filesystem::remove_all(assets_);
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
        PVA::Network::NetworkConnectionUtils::Reset();
    }
    // Lists the stub, picks its row and taps Connect; the frames from that tap to Connected, or
    // -1 when the stub is not listed, was connected before the tap or does not connect.
    int ConnectByHand()
    {
        auto& menu = container_->Resolve<PVA::GUI::NetworkConnectionMenuController>();
        auto& wifi = *menu.View().FindView<PVA::GUI::NetworkConnectionWifiMenuView>();
        if (!pva_test::FramesUntil([this] { Frame(); }, [&] { return !wifi.HostViews().empty(); })) {
            return -1;
        }
        for (int i = 0; i < 20; ++i) {
            Frame(); // the panel's tweens settle
        }
        Tap(*wifi.HostViews().front()->Owner().Find(PVA::GUI::NetworkConnectionHostView::RowName));
        if (PVA::Network::NetworkConnectionUtils::CurrentStatus() == PVA::Network::NetworkConnectionStatus::Connected) {
            return -1; // connected before Connect: nothing to measure
        }
        scene_.ForceUpdateCanvases();
        const auto centre = Centre(wifi.ConnectPanel.Get()->ConnectClick.Get()->Owner());
        scene_.PointerDown(0, centre);
        Frame();
        scene_.PointerUp(0, centre); // the click
        int frames = 0;
        const bool connected = pva_test::FramesUntil(
            [&] {
                Frame();
                ++frames;
            },
            [] { return PVA::Network::NetworkConnectionUtils::CurrentStatus() == PVA::Network::NetworkConnectionStatus::Connected; });
        return connected ? frames : -1;
    }

private:
    static engine::Vector2 Centre(const engine::SceneObject& object)
    {
        const auto corners = object.Transform().GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    void Tap(const engine::SceneObject& object)
    {
        scene_.ForceUpdateCanvases();
        const auto centre = Centre(object);
        scene_.PointerDown(0, centre);
        Frame();
        scene_.PointerUp(0, centre);
        Frame();
    }

    engine::FakeDevice device_;
    pvwstub::StubSettings stubSettings_;
    std::unique_ptr<pvwstub::StubServer> stub_;
    std::filesystem::path assets_;
};

// Real time per iteration covers the whole run (composition, discovery, the taps); the figure is
// the frames counter, each frame given a millisecond of real time for the loopback traffic.
void BM_TapOnConnectToConnected(benchmark::State& state)
{
    int frames = 0;
    for (auto _ : state) {
        StubbedFirstStart app;
        app.Open();
        frames = app.ConnectByHand();
        app.Close();
        if (frames < 0) {
            state.SkipWithError("the stub was not listed, or connected before the tap, or not at all");
            break;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_TapOnConnectToConnected)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
