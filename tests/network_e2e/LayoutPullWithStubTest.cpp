// The composed app against the stand-in desktop on loopback: pulling the drawn layout down sends
// the desktop one layout refresh, the desktop sends the layout again, and the spinner ends.
#include "StubServer.h"
#include "StubbedAppFiles.h"
#include "app/installers/ComposedAppTest.h"
#include "link/transport/LinkTestSupport.h"

#include "engine/device/FakeDevice.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidBridge.h"
#include "presentation/rendering/LayoutRenderingService.h"
#include "shell/refresh/LayoutRefreshService.h"

#include <gtest/gtest.h>

namespace LayoutPullWithStubTest {
namespace {

using Message = Pavox::Network::Proto::TcpMessage;

// Composes its app last in SetUp and tears it down first, so the scheduler, the fake device, the
// stub and the asset directory it is wired to all outlive it.
class LayoutPullWithStubTest : public pva_test::ComposedAppTest {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
        const auto stubSettings = pva_test::StubOnFreePorts("pvw-stub-layout-pull-requests.jsonl");
        // The stub has to exist before the settings are written, because they are made from the
        // running stub as well as from its settings.
        stub_ = std::make_unique<pvwstub::StubServer>(stubSettings);
        assets_ = pva_test::UniqueTempPath("pva-stub-assets");
        settings_ = pva_test::ShippedAssetsForStub(assets_, *stub_, stubSettings);
        // The host is cached before Compose, so the preferences already name the loopback desktop
        // when the app is built.
        pva_test::CacheLoopbackHost(*preferences_);
        Compose(noPowerSaving_, settings_);
    }
    void TearDown() override
    {
        ComposedAppTest::TearDown();
        stub_.reset();
        std::filesystem::remove_all(assets_);
        // The bridge was given the address of a fixture member, which must not stay registered
        // once the fixture is gone; the same goes for the scheduler below.
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
    }
    // The desktop's event requests with that action.
    int Events(int action) const
    {
        int count = 0;
        // The closing comma keeps one action from matching another that starts with the same
        // digits: the key for 3 is "Action":3, and does not match "Action":31, in the logged text.
        const std::string key = "\"Action\":" + std::to_string(action) + ",";
        for (const auto& request : stub_->Requests()) {
            count += request.Request == Message::ClientToServer_EventSet && request.Json.find(key) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    bool RunUntil(const std::function<bool()>& condition)
    {
        return pva_test::FramesUntil([this] { Frame(); }, condition);
    }
    // A finger on the drawn button, moved `down` pixels downwards over 20 frames, and lifted.
    void Pull(float down)
    {
        const auto corners = scene_.FindObject("Button_c0000001")->Transform().GetWorldCorners();
        // Corners 0 and 2 are taken as opposite ones, so their average is the centre: x values of
        // 100 and 300 give 200.
        const engine::Vector2 start{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        scene_.PointerDown(0, start);
        Frame();
        for (int i = 1; i <= 20; ++i) {
            // Down the screen means a smaller y. With down = 400 each frame moves the finger 20
            // pixels, from start.y - 20 to start.y - 400, and the lift happens at that last point,
            // adding no movement of its own.
            scene_.PointerMove(0, {start.x, start.y - down * i / 20});
            Frame();
        }
        scene_.PointerUp(0, {start.x, start.y - down});
        Frame();
    }

    engine::FakeDevice device_;
    std::unique_ptr<pvwstub::StubServer> stub_;
    std::filesystem::path assets_;
    std::filesystem::path settings_;
};

TEST_F(LayoutPullWithStubTest, OnePullSendsOneLayoutRefreshAndTheSpinnerEndsWithTheNewLayout)
{
    auto& renderer = container_->Resolve<PVA::GUI::LayoutRenderingService>();
    // The first draw must be over before pulling, as it sets the base for the counts: one draw end
    // now, so a second one can only come from a layout drawn again.
    ASSERT_TRUE(RunUntil([&] { return renderer.GetLayoutModel() != nullptr && Events(Message::LayoutDrawEnd) == 1; }));
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    auto& refresh = container_->Resolve<PVA::GUI::LayoutRefreshService>();
    Pull(400);
    // Waiting for at least one, not exactly one, lets a doubled request show up in the exact count
    // further down instead of as a wait that never ends well.
    ASSERT_TRUE(RunUntil([&] { return Events(Message::LayoutRefresh) >= 1; })) << "the desktop got no layout refresh";
    EXPECT_TRUE(refresh.IsRefreshing());
    ASSERT_TRUE(RunUntil([&] { return Events(Message::LayoutDrawEnd) == 2; })) << "the layout sent again is drawn again";
    ASSERT_TRUE(RunUntil([&] { return !refresh.IsRefreshing(); })) << "the spinner ends with the layout";
    // Counted only after the redraw and the end of the spinner, so a second request sent in the
    // meantime would be seen.
    EXPECT_EQ(Events(Message::LayoutRefresh), 1) << "one refresh per pull";

    // The counts run over the whole test, so a second pull has to bring the total to 2. It also
    // shows that a finished refresh leaves the service ready for another.
    Pull(400);
    ASSERT_TRUE(RunUntil([&] { return Events(Message::LayoutRefresh) == 2; }));
    ASSERT_TRUE(RunUntil([&] { return !refresh.IsRefreshing(); }));
    EXPECT_EQ(Events(Message::LayoutRefresh), 2);
}

} // namespace
} // namespace LayoutPullWithStubTest
