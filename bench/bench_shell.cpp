// The first start's way to the connection screen: the app composed over the shipped settings with
// no cached host, run on a manual clock until the screen shows its Wi-Fi panel, next to composing
// and tearing down the same app without running it.
#include "app/installers/ComposedAppTest.h"

#include "engine/device/FakeDevice.h"
#include "foundation/android/AndroidBridge.h"
#include "menus/connection/NetworkConnectionMenuController.h"
#include "menus/connection/NetworkConnectionMenuView.h"
#include "menus/connection/NetworkConnectionWifiMenuView.h"
#include "network/NetworkConnectionUtils.h"

#include <benchmark/benchmark.h>

namespace {

// The composition fixture of the tests, driven by hand.
class FirstStart : public pva_test::ComposedAppTest {
public:
    void TestBody() override {}
    void Open()
    {
        PVA::Network::NetworkConnectionUtils::Reset();
        PVA::GUI::NetworkConnectionWifiMenuView::ResetFirstConnect();
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
        SetUp();
        Compose();
    }
    void Close()
    {
        TearDown();
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
    }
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

private:
    engine::FakeDevice device_;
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

} // namespace

BENCHMARK_MAIN();
