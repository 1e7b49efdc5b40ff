// The composed app against the stand-in desktop on loopback: the desktop pushes its sample layout
// on connect, the app decodes it, draws it in the cells its grid computes and says so.
#include "StubServer.h"
#include "StubbedAppFiles.h"
#include "app/installers/ComposedAppTest.h"
#include "link/transport/LinkTestSupport.h"

#include "editor/controllers/GridController.h"
#include "engine/device/FakeDevice.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidBridge.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "presentation/LayoutRenderingService.h"

#include "model/events/ControlEvents.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <array>
#include <filesystem>
#include <string>
#include <thread>

namespace AppDrawsStubLayoutTest {
namespace {

using namespace std::chrono_literals;
using Message = Pavox::Network::Proto::TcpMessage;

class AppDrawsStubLayoutTest : public pva_test::ComposedAppTest {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
        const auto stubSettings = pva_test::StubOnFreePorts("pvw-stub-layout-requests.jsonl");
        stub_ = std::make_unique<pvwstub::StubServer>(stubSettings);
        assets_ = pva_test::UniqueTempPath("pva-stub-assets");
        settings_ = pva_test::ShippedAssetsForStub(assets_, *stub_, stubSettings);
        pva_test::CacheLoopbackHost(*preferences_);
        Compose(noPowerSaving_, settings_);
    }
    void TearDown() override
    {
        ComposedAppTest::TearDown();
        stub_.reset();
        std::filesystem::remove_all(assets_);
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
    }

    // The LayoutDrawEnd events the stub has received, as JSON.
    std::vector<std::string> DrawEnds() const
    {
        std::vector<std::string> out;
        for (const auto& request : stub_->Requests()) {
            if (request.Request == Message::ClientToServer_EventSet && request.Json.find("\"Action\":2") != std::string::npos) {
                out.push_back(request.Json);
            }
        }
        return out;
    }
    // Frames at 60 Hz, each with a millisecond of real time for the loopback traffic.
    bool RunUntil(const std::function<bool()>& condition)
    {
        return chaintest::WaitUntil(
            [&] {
                std::this_thread::sleep_for(1ms);
                Frame();
                return condition();
            },
            30s);
    }
    // World rectangle of a named object: x0, y0, x1, y1.
    std::string TapTheButton();
    std::array<float, 4> Box(const std::string& name) const
    {
        const auto corners = scene_.FindObject(name)->Transform().GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }

    engine::FakeDevice device_;
    std::unique_ptr<pvwstub::StubServer> stub_;
    std::filesystem::path assets_;
    std::filesystem::path settings_;
};

TEST_F(AppDrawsStubLayoutTest, ThePushedLayoutIsDrawnInItsCellsAndTheDrawIsReported)
{
    auto& renderer = container_->Resolve<PVA::GUI::LayoutRenderingService>();
    ASSERT_TRUE(RunUntil([&] { return renderer.GetLayoutModel() != nullptr && !DrawEnds().empty(); }));
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    scene_.ForceUpdateCanvases();

    const auto drawEnds = DrawEnds();
    ASSERT_EQ(drawEnds.size(), 1u);
    EXPECT_NE(drawEnds[0].find("\"LayoutUId\":\"stub-layout\""), std::string::npos) << drawEnds[0];
    EXPECT_NE(drawEnds[0].find("\"Result\":true"), std::string::npos) << drawEnds[0];

    const auto layout = renderer.GetLayoutModel();
    EXPECT_EQ(layout->Uid(), "stub-layout");
    const auto widgets = layout->GetVisibleWidgets();
    ASSERT_EQ(widgets.size(), 1u);
    const auto panel = widgets[0]->GetMainPanel();
    ASSERT_NE(panel, nullptr);
    const float cell = panel->CellSize().Value();
    ASSERT_GT(cell, 0) << "the main panel's cells are computed before the draw";

    for (const char* name : {"MainPanel_c0000000", "Button_c0000001", "Label_c0000002"}) {
        const auto* object = scene_.FindObject(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_TRUE(object->ActiveInHierarchy()) << name;
    }
    // Portrait: the 6 x 10 grid; the button covers cells 1-3 of rows 1-2, the label 4-6.
    const auto main = Box("MainPanel_c0000000");
    const auto button = Box("Button_c0000001");
    const auto label = Box("Label_c0000002");
    EXPECT_NEAR(main[2] - main[0], 6 * cell, 1);
    EXPECT_NEAR(button[0], main[0], 1) << "from the first column";
    EXPECT_NEAR(button[3], main[3], 1) << "from the first row";
    EXPECT_NEAR(button[2] - button[0], 3 * cell, 1);
    EXPECT_NEAR(button[3] - button[1], 2 * cell, 1);
    EXPECT_NEAR(label[0], button[2], 1) << "the label starts where the button ends";
    EXPECT_NEAR(label[2] - label[0], 3 * cell, 1);
    EXPECT_NEAR(label[3], button[3], 1);
}

// A finger on the drawn button; the JSON of the single tap the desktop got, or empty.
std::string AppDrawsStubLayoutTest::TapTheButton()
{
    auto& renderer = container_->Resolve<PVA::GUI::LayoutRenderingService>();
    if (!RunUntil([&] { return renderer.GetLayoutModel() != nullptr && !DrawEnds().empty(); })) {
        return {};
    }
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    const auto button = Box("Button_c0000001");
    const engine::Vector2 centre{(button[0] + button[2]) / 2, (button[1] + button[3]) / 2};
    scene_.PointerDown(0, centre);
    Frame();
    Frame();
    scene_.PointerUp(0, centre);
    const auto tapped = [&] {
        for (const auto& request : stub_->Requests()) {
            if (request.Request == Message::ClientToServer_EventSet && request.Json.find("\"Action\":8") != std::string::npos) {
                return request.Json;
            }
        }
        return std::string();
    };
    RunUntil([&] { return !tapped().empty(); });
    return tapped();
}

// The main road's last step: a finger on the drawn button sends the desktop a single tap naming it.
TEST_F(AppDrawsStubLayoutTest, ATapOnTheDrawnButtonReachesTheDesktopAsASingleTap)
{
    const std::string json = TapTheButton();
    ASSERT_FALSE(json.empty()) << "no single tap reached the desktop";
    EXPECT_NE(json.find("\"ControlUId\":\"c0000001\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"LayoutUId\":\"stub-layout\""), std::string::npos) << json;
}

// Another handler of the tap fails: the tap still reaches the desktop, and the failure stays in
// the app's log instead of breaking the gesture.
TEST_F(AppDrawsStubLayoutTest, AHandlerThatThrowsDoesNotStopTheTap)
{
    int thrown = 0;
    auto failing = PVA::Core::Signals::ControlActionEvent::SubscribeToken([&](const auto&) {
        ++thrown;
        throw std::runtime_error("a failing handler");
    });
    std::string json;
    ASSERT_NO_THROW(json = TapTheButton());
    EXPECT_EQ(thrown, 1);
    EXPECT_NE(json.find("\"ControlUId\":\"c0000001\""), std::string::npos) << "no single tap reached the desktop: " << json;
}

} // namespace
} // namespace AppDrawsStubLayoutTest
