// The composed app against the stand-in desktop on loopback: the tool bar shows the desktop's
// widget with the create-widget tab, and a tap on the widget's tab asks the desktop for it once;
// its answer is drawn and the tab marked.
#include "StubbedAppTest.h"
#include "link/transport/LinkTestSupport.h"
#include "presentation/rendering/LayoutRenderingService.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/view/IPVAController.h"
#include "model/contracts/IWidget.h"
#include "network/events/NetworkEvents.h"
#include "shell/toolbar/ToolBarTabView.h"
#include "shell/toolbar/ToolBarView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ToolBarWithStubTest {
namespace {

class ToolBarWithStubTest : public pva_test::StubbedAppTest {
protected:
    using Message = Pavox::Network::Proto::TcpMessage;

    ToolBarWithStubTest() : StubbedAppTest("pvw-stub-toolbar-requests.jsonl", "pva-stub-assets") {}
    void SetUp() override
    {
        StubbedAppTest::SetUp();
        renderer_ = &container_->Resolve<PVA::GUI::LayoutRenderingService>();
        // One draw-end event is the baseline the test counts from: the answer to the tap must
        // raise it to exactly two.
        ASSERT_TRUE(RunUntil([&] { return renderer_->GetLayoutModel() != nullptr && DrawEnds().size() == 1; }));
    }

    PVA::GUI::LayoutRenderingService* renderer_ = nullptr;
    // Asked anew at each use, because the tabs are rebuilt or reordered at the app's choosing; a
    // vector kept from before a redraw need not describe the bar any more.
    std::vector<PVA::GUI::ToolBarTabView*> Tabs() { return container_->Resolve<PVA::GUI::ToolBarView>().Tabs(); }
};

TEST_F(ToolBarWithStubTest, ATabTapAsksForItsWidgetOnceAndTheAnswerIsDrawn)
{
    ASSERT_TRUE(RunUntil([&] { return Tabs().size() == 2; })) << "the desktop's widget and the create-widget tab";
    auto* tab = Tabs().front();
    const auto widget = PVA::Core::Controllers::IPVAController::Instance()->GetCurrentWidget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(tab->Model()->TabText, widget->Name());
    EXPECT_EQ(Tabs().back()->Model()->TabText, "New widget");

    int focusCommands = 0;
    auto token = PVA::Core::Signals::ActionCommandEvent::SubscribeToken([&](const PVA::Core::Signals::ActionCommandEventSignalData& data) {
        // The condition is parenthesised by precedence: the comparison is made first, then 1 or 0
        // is added, so commands with other names leave the count alone.
        focusCommands += data.CommandObject.Name == "set_focus_to_widget" ? 1 : 0;
    });
    const auto corners = tab->Owner().Transform().GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre of the tab.
    const auto centre = (corners[0] + corners[2]) / 2;
    scene_.PointerDown(0, centre);
    Frame();
    scene_.PointerUp(0, centre);
    ASSERT_TRUE(RunUntil([&] { return !WidgetGets().empty(); })) << "focus commands: " << focusCommands;
    // The wait above ends at the first request. These ten frames give a second one time to arrive,
    // so that the count of one below means something.
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_EQ(focusCommands, 1);
    ASSERT_EQ(WidgetGets().size(), 1u) << "one request per tap";
    EXPECT_NE(WidgetGets().front().find(widget->Uid()), std::string::npos) << WidgetGets().front();

    // The desktop's answer is drawn and its tab is the active one.
    stub_->ResendOnConnect();
    // The second draw-end event shows that the resent layout was drawn; the tab is waited for
    // separately, as it may turn active in a later frame.
    ASSERT_TRUE(RunUntil([&] { return DrawEnds().size() == 2; }));
    ASSERT_TRUE(RunUntil([&] {
        const auto tabs = Tabs();
        return !tabs.empty() && tabs.front()->Model()->IsActive();
    }));
    EXPECT_NE(renderer_->GetLayoutModel(), nullptr);
    EXPECT_EQ(WidgetGets().size(), 1u) << "the redraw asks for nothing more";
}

} // namespace
} // namespace ToolBarWithStubTest
