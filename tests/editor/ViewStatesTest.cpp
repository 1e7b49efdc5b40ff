// The view layer's states: the default one brings a widget of the active layout into focus by
// asking the desktop for it; the disconnected one switches the bars and puts them back.
#include "editor/states/ViewStateController.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/utils/EnumUtils.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/INetworkWidgetRequests.h"
#include "network/events/NetworkEvents.h"

#include "editor/EditorTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ViewStatesTest {
namespace {

using PVA::Core::States::ViewStateType;
using Asked = std::pair<std::string, std::string>;

// Stands in for the network side and keeps the widget requests; the preloader call is accepted and
// ignored.
class WidgetRequests final : public PVA::Network::INetworkWidgetRequests {
public:
    void StartNetworkPreloader() override {}
    // The pair holds the widget uid first and the layout uid second, so a request for w2 in layout
    // l1 is recorded as {"w2", "l1"}.
    void SendToPvwEventGetWidget(const std::string& widgetUid, const std::string& layoutUid) override { asked.emplace_back(widgetUid, layoutUid); }
    std::vector<Asked> asked;
};

// Sets up a view controller over an active layout "l1" with widgets w1 and w2. Tests drive it by
// focus events and state changes, then read what was asked, toasted and switched.
class ViewStatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        layout->SetUid("l1");
        for (const char* uid : {"w1", "w2"}) {
            auto widget = WidgetTest::NewWidget(uid);
            // The link is made in both directions, parent on the widget and child on the layout.
            widget->SetParent(layout);
            layout->AddChild(widget);
        }
        // The layout is made active before the controller starts, because the default state looks
        // there for the widget to focus.
        pva.layout = layout;
        toasts = PVA::Core::Signals::CreateToastEvent::SubscribeToken([this](const auto& data) {
            // Puts the name of the toast's context type before the message, so one string checks
            // both. A value without a name shows as "?".
            toasted.push_back(std::string(MerrowinLab::EnumUtils::GetName(data.ContextType).value_or("?")) + ": " + data.Message);
        });
        // Enters the default state, so it comes last: by now the layout is active and toasts are
        // being recorded.
        view.Initialize();
    }
    // Raises the command as an event instead of calling the controller, so whether anything
    // happens depends on the state that is current.
    static void Focus(const std::string& uid)
    {
        PVA::Core::Signals::ActionCommandEvent::Invoke(PVA::Core::Signals::ActionCommandEventSignalData(
            PVA::Network::ActionCommandParser::ActionCommand("set_focus_to_widget", uid), nullptr, ""));
    }

    std::shared_ptr<PVA::Core::Models::ApplicationLayoutModel> layout = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
    EditorTest::ActiveLayout pva;
    WidgetRequests network;
    std::vector<std::string> bars;
    // The first callback runs on entering the disconnected state, the second on leaving it. Both
    // write to bars, which is declared above and therefore outlives the controller.
    PVA::Core::ViewStateController view{{[this] { bars.push_back("disconnected"); }, [this] { bars.push_back("previous"); }}};
    std::vector<std::string> toasted;
    // Declared last and so destroyed first: the handler writes to toasted, which must still exist
    // while the subscription does.
    engine::Subscription toasts;
};

TEST_F(ViewStatesTest, FocusOnAWidgetAsksTheDesktopForItOrWarnsOnce)
{
    // The cast gives null when there is no current state or it is of another kind, and the
    // assertion then stops the test before StateType is read.
    const auto* current = dynamic_cast<const PVA::Core::States::TypedState<ViewStateType>*>(view.CurrentState());
    ASSERT_TRUE(current && current->StateType() == ViewStateType::Default) << "entered on initialise";
    Focus("w2");
    EXPECT_EQ(network.asked, (std::vector<Asked>{{"w2", "l1"}}));
    EXPECT_TRUE(toasted.empty());

    Focus("elsewhere");
    EXPECT_EQ(network.asked.size(), 1u) << "a widget of another layout is not asked for";
    EXPECT_EQ(toasted, (std::vector<std::string>{"GeneralWarning: Widget with uid elsewhere not found in active"}));

    // Although w1 belongs to the active layout, neither a request nor a warning follows, so both
    // counts stay at 1.
    view.SetState(ViewStateType::Disconnected);
    Focus("w1");
    EXPECT_EQ(network.asked.size(), 1u) << "only the default state answers";
    EXPECT_EQ(toasted.size(), 1u);
}

TEST_F(ViewStatesTest, TheDisconnectedStateSwitchesTheBarsAndPutsThemBack)
{
    view.SetState(ViewStateType::Disconnected);
    EXPECT_EQ(bars, (std::vector<std::string>{"disconnected"}));
    // Leaving the disconnected state is what puts the bars back; entering the default state at
    // start-up added nothing to the list.
    view.SetState(ViewStateType::Default);
    EXPECT_EQ(bars, (std::vector<std::string>{"disconnected", "previous"}));
    view.SetState(ViewStateType::SettingsWindow);
    EXPECT_EQ(view.CurrentState(), nullptr) << "the settings window has no state of its own";
}

} // namespace
} // namespace ViewStatesTest
