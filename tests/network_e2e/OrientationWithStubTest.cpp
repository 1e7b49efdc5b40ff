// The composed app against the stand-in desktop on loopback, turned between portrait and landscape
// in View mode: it asks the desktop for the widget of the new orientation, draws the answer in that
// orientation's places, keeps a pinned widget through a layout sent again unchanged, and keeps its
// controls shown when the link is down.
#include "StubbedAppTest.h"
#include "link/transport/LinkTestSupport.h"

#include "editor/orientation/ViewOrientationStrategy.h"
#include "foundation/states/StateManager.h"
#include "foundation/view/IPVAController.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "network/states/NetworkStateType.h"
#include "presentation/rendering/LayoutRenderingService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace OrientationWithStubTest {
namespace {

using namespace std::chrono_literals;
using Message = Pavox::Network::Proto::TcpMessage;
using PVA::Core::Services::ViewOrientationStrategy;
using PVA::Core::States::ApplicationOrientation;

class OrientationWithStubTest : public pva_test::StubbedAppTest {
protected:
    OrientationWithStubTest() : StubbedAppTest("pvw-stub-orientation-requests.jsonl", "pva-stub-assets") {}
    void SetUp() override
    {
        // Before the app is composed: it records the orientation it draws in.
        ViewOrientationStrategy::OrientationBeforeRequest.reset();
        StubbedAppTest::SetUp();
        renderer_ = &container_->Resolve<PVA::GUI::LayoutRenderingService>();
        ASSERT_TRUE(RunUntil([&] { return renderer_->GetLayoutModel() != nullptr && DrawEnds().size() == 1; }));
    }

    void Turn(engine::Vector2 screen)
    {
        scene_.SetScreenSize(screen);
        Frame();
        Frame();
    }
    static std::shared_ptr<PVA::Core::Models::ControlModel> Shown(const std::string& uid)
    {
        const auto widget = PVA::Core::Controllers::IPVAController::Instance()->GetCurrentWidget();
        return widget ? std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget->FindChildByUID(uid)) : nullptr;
    }

    PVA::GUI::LayoutRenderingService* renderer_ = nullptr;
};

TEST_F(OrientationWithStubTest, ATurnAsksForTheWidgetOnceAndTheAnswerIsDrawnInTheNewPlaces)
{
    EXPECT_EQ(ViewOrientationStrategy::OrientationBeforeRequest, ApplicationOrientation::P) << "recorded once drawn";
    const auto portraitButton = Shown("c0000001");
    ASSERT_NE(portraitButton, nullptr);
    EXPECT_EQ(portraitButton->OuterSize().Value(), (PVA::Core::Models::GSize{3, 2})) << "the portrait entry";

    Turn({1920, 1080});
    ASSERT_TRUE(RunUntil([&] { return !WidgetGets().empty(); }));
    auto gets = WidgetGets();
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_NE(gets[0].find("\"L\""), std::string::npos) << gets[0];
    EXPECT_NE(gets[0].find("5a11e001"), std::string::npos) << gets[0];
    EXPECT_EQ(ViewOrientationStrategy::OrientationBeforeRequest, ApplicationOrientation::P) << "the orientation left";
    EXPECT_FALSE(portraitButton->IsVisible().Value()) << "hidden until the answer comes";

    // The desktop's answer: not the widget on screen kept, since it was asked for another orientation.
    stub_->ResendOnConnect();
    ASSERT_TRUE(RunUntil([&] { return DrawEnds().size() == 2; }));
    const auto landscapeButton = Shown("c0000001");
    ASSERT_NE(landscapeButton, nullptr);
    EXPECT_NE(landscapeButton, portraitButton) << "the answer is drawn anew";
    EXPECT_TRUE(landscapeButton->IsVisible().Value());
    EXPECT_EQ(landscapeButton->OuterSize().Value(), (PVA::Core::Models::GSize{4, 2})) << "the landscape entry";
    EXPECT_EQ(ViewOrientationStrategy::OrientationBeforeRequest, ApplicationOrientation::L);

    // Sent again in the same orientation, the pinned widget on screen is kept as it is.
    stub_->ResendOnConnect();
    ASSERT_TRUE(RunUntil([&] { return DrawEnds().size() == 3; }));
    EXPECT_EQ(Shown("c0000001"), landscapeButton);

    Turn({1080, 1920});
    ASSERT_TRUE(RunUntil([&] { return WidgetGets().size() == 2; }));
    gets = WidgetGets();
    EXPECT_NE(gets[1].find("\"P\""), std::string::npos) << gets[1];
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_EQ(WidgetGets().size(), 2u) << "one request per turn";
}

TEST_F(OrientationWithStubTest, ATurnWithTheLinkDownKeepsEveryControlShown)
{
    stub_.reset();
    ASSERT_TRUE(RunUntil([] { return PVA::Core::StateManager::GetNetworkStateType() != PVA::Network::NetworkStateType::Connected; }));
    Turn({1920, 1080});
    for (const char* uid : {"c0000001", "c0000002", "c0000003"}) {
        const auto control = Shown(uid);
        ASSERT_NE(control, nullptr) << uid;
        EXPECT_TRUE(control->IsVisible().Value()) << uid;
    }
}

} // namespace
} // namespace OrientationWithStubTest
