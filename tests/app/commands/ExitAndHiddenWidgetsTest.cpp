#include "app/commands/CommandsFixture.h"

#include "engine/log/LogCapture.h"
#include "engine/log/PlatformLog.h"
#include "foundation/commands/BinaryDialogData.h"
#include "app/commands/ExitAppListener.h"
#include "app/controllers/HiddenWidgetController.h"
#include "model/events/LayoutEvents.h"
#include "app/view/LayoutLoader.h"
#include "app/view/PVAController.h"
#include "app/view/WidgetChooser.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/ModelTestKit.h"
#include "model/widgets/WidgetTestKit.h"

namespace CommandsTest {
namespace {

using PVA::Core::Controllers::ExitAppListener;
using PVA::Core::Controllers::HiddenWidgetController;
using PVA::Core::States::BinaryDialogData;
using PVA::Core::States::SimpleDialogType;
using PVA::GUI::DialogMenuStateType;

class ExitAppListenerTest : public ::testing::Test {
protected:
    void SetUp() override { listener.Initialize(); }

    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::Application application{scheduler, nullptr, "1.0.0"};
    NeighbourFakes::FakeDialogs dialogs;
    NeighbourFakes::FakeDrawer drawer;
    ExitAppListener listener{application};
};

TEST_F(ExitAppListenerTest, ClosesTheDrawerThenAsksAndQuitsOnlyOnAccept)
{
    int quitNotices = 0;
    auto quitting = application.OnQuitting().Subscribe([&] { ++quitNotices; });
    RaiseCommand(CommandType::ExitApp);

    EXPECT_EQ(drawer.closes, 1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].type, DialogMenuStateType::Simple);
    const auto dialog = dialogs.Last<BinaryDialogData>();
    EXPECT_EQ(dialog.Type, SimpleDialogType::ExitApplication);
    EXPECT_FALSE(dialog.OnCancelClick) << "declining runs no action";
    EXPECT_FALSE(application.IsQuitting());

    dialog.OnAcceptClick();
    EXPECT_TRUE(application.IsQuitting());
    EXPECT_EQ(quitNotices, 1);
}

TEST_F(ExitAppListenerTest, OtherCommandsAndDisposedListenerDoNothing)
{
    RaiseCommand(CommandType::OpenSupport);
    listener.Dispose();
    RaiseCommand(CommandType::ExitApp);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(drawer.closes, 0);
}

TEST_F(ExitAppListenerTest, InitializingTwiceAnswersOnce)
{
    listener.Initialize();
    RaiseCommand(CommandType::ExitApp);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

// The hidden-widget switch over a rendered layout.
class HiddenWidgetControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        layout->SetUid("L");
        rendering.layout = layout;
        controller.Initialize();
    }
    void TearDown() override { HiddenWidgetController::SetDisplayHiddenWidgets(false); }

    std::shared_ptr<WidgetTest::WidgetModel> Add(const std::string& uid, const std::string& pinned = "")
    {
        auto widget = WidgetTest::NewWidget(uid, 0, pinned);
        widget->SetParent(layout);
        layout->AddChild(widget);
        return widget;
    }

    NeighbourFakes::FakeNetwork network;
    NeighbourFakes::FakeRendering rendering;
    NeighbourFakes::FakeWidgetCache cache;
    PVA::Core::Controllers::WidgetChooser chooser{cache};
    PVA::Core::Controllers::LayoutLoader loader{chooser};
    PVA::Core::Controllers::PVAController pva{rendering, loader};
    std::shared_ptr<PVA::Core::Models::LayoutModel> layout = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
    HiddenWidgetController controller;
};

TEST_F(HiddenWidgetControllerTest, SwitchingOnRefreshesTheLayout)
{
    int refreshes = 0;
    auto token = PVA::Core::Signals::LayoutRefreshEvent::SubscribeToken([&] { ++refreshes; });
    RaiseCommand(CommandType::DisplayHiddenWidgets);
    EXPECT_TRUE(HiddenWidgetController::DisplayHiddenWidgets());
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(network.preloaderStarts, 1);
    EXPECT_TRUE(network.requests.empty());
}

TEST_F(HiddenWidgetControllerTest, TwiceEndsOffAndRequestsTheFirstPinnedVisibleWidget)
{
    Add("a");
    auto hidden = Add("hiddenPinned", "P");
    WidgetTest::AddAttribute(hidden, PVA::Core::Models::PropertyType::General, PVA::Core::Models::AttributeType::Hidden, true);
    Add("b", "P");
    Add("c", "P");

    RaiseCommand(CommandType::DisplayHiddenWidgets);
    RaiseCommand(CommandType::DisplayHiddenWidgets);

    EXPECT_FALSE(HiddenWidgetController::DisplayHiddenWidgets());
    EXPECT_EQ(network.preloaderStarts, 2);
    ASSERT_EQ(network.requests.size(), 1u);
    EXPECT_EQ(network.requests[0], std::make_pair(std::string("b"), std::string("L")));
}

// The layout's own widgets are all hidden or unpinned: it is sent again so that the hidden ones
// leave the page and the wait ends with its drawing.
TEST_F(HiddenWidgetControllerTest, SwitchingOffWithoutPinnedWidgetLogsAndRefreshesTheLayout)
{
    Add("a");
    auto hidden = Add("hiddenPinned", "P");
    WidgetTest::AddAttribute(hidden, PVA::Core::Models::PropertyType::General, PVA::Core::Models::AttributeType::Hidden, true);
    HiddenWidgetController::SetDisplayHiddenWidgets(true);
    int refreshes = 0;
    auto token = PVA::Core::Signals::LayoutRefreshEvent::SubscribeToken([&] { ++refreshes; });
    engine::PlatformLog::SetEnabled(true); // another test may have switched it off
    engine::LogCapture log;
    RaiseCommand(CommandType::DisplayHiddenWidgets);
    EXPECT_TRUE(network.requests.empty());
    EXPECT_EQ(network.preloaderStarts, 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(ModelTest::Logged(log, HiddenWidgetController::NoWidgetError));
}

TEST_F(HiddenWidgetControllerTest, SwitchingOffWithoutActiveLayoutLogs)
{
    rendering.layout.reset();
    HiddenWidgetController::SetDisplayHiddenWidgets(true);
    int refreshes = 0;
    auto token = PVA::Core::Signals::LayoutRefreshEvent::SubscribeToken([&] { ++refreshes; });
    engine::PlatformLog::SetEnabled(true); // another test may have switched it off
    engine::LogCapture log;
    RaiseCommand(CommandType::DisplayHiddenWidgets);
    EXPECT_TRUE(network.requests.empty());
    EXPECT_EQ(refreshes, 0) << "no layout to send again";
    EXPECT_TRUE(ModelTest::Logged(log, HiddenWidgetController::NoWidgetError));
}

} // namespace
} // namespace CommandsTest
