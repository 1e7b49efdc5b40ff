// The navigation drawer's rows: built from the authored menu when it opens and handed back when it
// closes, the connection switches excluding each other, the sign-in and connect texts, and each
// row's command published when it is used.
#include "engine/scene/Image.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/TweenManager.h"
#include "foundation/account/UserAccountData.h"
#include "network/NetworkConnectionUtils.h"
#include "network/events/NetworkEvents.h"
#include "shell/GUIView.h"
#include "shell/NavigationDrawerView.h"
#include "shell/NavigationDrawerViewBuilder.h"
#include "shell/drawer/NavigationDrawerController.h"
#include "shell/drawer/NavigationDrawerMenuItemView.h"
#include "shell/drawer/NavigationDrawerMenuItemViewModel.h"
#include "shell/states/NavigationDrawerStateController.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/selection/UiSwitch.h"
#include "toolkit/theme/NavigationDrawerUiSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace NavigationDrawerTest {
namespace {

using PVA::GUI::InteractableComponentStateType;
using PVA::GUI::NavMenuItemContextType;
using PVA::GUI::NavigationDrawerStateType;
using PVA::GUI::UiMenuItemType;
using ConnectionType = NetworkCore::NetworkConnectionType;
using State = InteractableComponentStateType;
using Installer = PVA::GUI::NavigationDrawerSettingsInstaller;
using Command = PVA::Network::ActionCommandParser::ActionCommand;
using CommandType = PVA::Network::ActionCommandParser::CommandType;

// Builds one authored menu row. Without a command argument the row gets a default-constructed one,
// as the Disconnect row and the delimiter do.
Installer::NavMenuItem Row(UiMenuItemType type, NavMenuItemContextType context, std::string text, Command command = {})
{
    Installer::NavMenuItem item;
    item.Type = type;
    item.ContextType = context;
    item.Text = std::move(text);
    item.Action = std::move(command);
    return item;
}

Command SetConnection(const std::string& value) { return {"SetConnectionType", value, CommandType::SetConnectionType}; }

// Builds a real drawer, row controller and state machine on a test scene. The connection and
// notification state come from plain fields that a test may change at any time, and each published
// command is noted in heard_.
class NavigationDrawerTest : public ::testing::Test {
protected:
    NavigationDrawerTest()
    {
        // The settings are filled before the drawer is built. The values differ enough to tell
        // padding, rows and separators apart in the positions: a separator takes 8 + 1 + 8 = 17
        // against 48 for an item.
        view_.Panel.WidthPx = 304;
        view_.Panel.PaddingTop = 8;
        view_.MenuItems.OverallSettings.ItemHeightPx = 48;
        view_.MenuItems.OverallSettings.DelimiterHeightPx = 1;
        view_.MenuItems.OverallSettings.DelimiterMarginTop = 8;
        view_.MenuItems.OverallSettings.DelimiterMarginBottom = 8;
        // Ten rows, each with its own context, so a row can be looked up by context alone. Their
        // order here is the order expected on screen.
        view_.MenuItems.Items = {
            Row(UiMenuItemType::ItemSwitch, NavMenuItemContextType::ConnectionWifi, "Wi-Fi", SetConnection("WiFi")),
            Row(UiMenuItemType::ItemSwitch, NavMenuItemContextType::ConnectionBluetooth, "Bluetooth", SetConnection("Bluetooth")),
            Row(UiMenuItemType::ItemSwitch, NavMenuItemContextType::ConnectionInternet, "Internet", SetConnection("Internet")),
            Row(UiMenuItemType::Delimiter, NavMenuItemContextType::None, ""),
            Row(UiMenuItemType::ItemSwitch, NavMenuItemContextType::Notifications, "Notifications",
                {"TurnNotificationsOnOff", "", CommandType::TurnNotificationsOnOff}),
            Row(UiMenuItemType::ItemDefault, NavMenuItemContextType::Info, "About", {"ShowAppInfo", "", CommandType::ShowAppInfo}),
            Row(UiMenuItemType::ItemDefault, NavMenuItemContextType::DeveloperMenu, "Developer", {"OpenUiMenu", "", CommandType::OpenUiMenu}),
            Row(UiMenuItemType::ItemDefault, NavMenuItemContextType::SignIn, "Sign in", {"UserSignIn", "", CommandType::UserSignIn}),
            Row(UiMenuItemType::ItemDefault, NavMenuItemContextType::Disconnect, "Disconnect"),
            Row(UiMenuItemType::ItemDefault, NavMenuItemContextType::ExitApp, "Exit", {"ExitApp", "", CommandType::ExitApp}),
        };
        auto& object = harness_.GetScene().CreateObject("GUIView", &harness_.RootCanvas());
        layer_ = &object.AddComponent<PVA::GUI::GUIView>();
        drawer_ = &PVA::GUI::NavigationDrawerViewBuilder::Build(harness_.GetScene(), *layer_, &settings_);
        // The callbacks capture the fixture and read its fields when called, so changing active_
        // or notifications_ takes effect at the drawer's next refresh without rebuilding the
        // controller.
        PVA::GUI::NavigationDrawerController::Sources sources{
            [this](ConnectionType type) {
                // Checked before the active type, so a connection that is both active and
                // unavailable is reported as disabled.
                if (type == unavailable_) {
                    return State::Disabled;
                }
                return type == active_ ? State::Active : State::Enabled;
            },
            [this] { return active_; }, [this] { return notifications_; }};
        rows_ = std::make_unique<PVA::GUI::NavigationDrawerController>(harness_.GetScene(), *drawer_, &settings_, nullptr, std::move(sources));
        machine_ = std::make_unique<PVA::GUI::NavigationDrawerStateController>(drawer_, rows_.get());
        // A command is noted as its name, "=" and its value. One without a value keeps the sign,
        // as in "ShowAppInfo=".
        commands_ = PVA::Core::Signals::ActionCommandEvent::SubscribeToken(
            [this](const auto& data) { heard_.push_back(data.CommandObject.Name + "=" + data.CommandObject.Value); });
    }
    ~NavigationDrawerTest() override
    {
        // The connection status and the tween manager are static and would carry over into the
        // next test; the manager would also be left pointing at a destroyed member.
        PVA::Network::NetworkConnectionUtils::Reset();
        PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(nullptr);
    }

    // Can be called on a drawer that is already open, which builds its rows anew. References to
    // rows taken earlier should be fetched again afterwards.
    void Open() { machine_->SetState(NavigationDrawerStateType::ViewSettings); }
    // Searches only the rows listed at the moment, so a closed drawer or a row left out for the
    // account ends in the exception rather than in a null dereference.
    PVA::GUI::NavigationDrawerMenuItemView& RowOf(NavMenuItemContextType context)
    {
        for (auto* row : drawer_->MenuItems()) {
            if (row->GetModel()->ContextType == context) {
                return *row;
            }
        }
        throw std::runtime_error("no such row");
    }
    PVA::GUI::UiSwitch& SwitchOf(NavMenuItemContextType context) { return *RowOf(context).Switch.Get(); }
    // Clicks the row's button, whereas Flip clicks the switch inside the row. Both call the
    // handler directly, so whether a disabled row ignores a touch is decided by the handler alone.
    void Tap(NavMenuItemContextType context)
    {
        engine::PointerEventData data;
        RowOf(context).RowButton->OnPointerClick(data);
    }
    void Flip(NavMenuItemContextType context)
    {
        engine::PointerEventData data;
        SwitchOf(context).OnPointerClick(data);
    }
    std::string LabelOf(NavMenuItemContextType context) const
    {
        // RowOf is not const because it hands out a mutable row; the cast is used here only to
        // read the text.
        return const_cast<NavigationDrawerTest*>(this)->RowOf(context).Label->GetText();
    }
    // Counts row objects under the content whether listed or handed back, since handed back rows
    // stay there as hidden children. An unchanged count therefore shows that rows were reused.
    int MenuItemObjects() const
    {
        int count = 0;
        for (const auto& child : drawer_->ContentRect->Children()) {
            count += child->GetComponent<PVA::GUI::NavigationDrawerMenuItemView>() ? 1 : 0;
        }
        return count;
    }

    engine::SceneHarness harness_;
    // Follows harness_ because it takes the harness's scheduler, and precedes the flag below,
    // which registers it before the drawer is built.
    engine::TweenManager tweens_{harness_.GetScheduler()};
    bool tweensRegistered_ = (PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(&tweens_), true);
    // Not passed to the drawer by this fixture, yet the tests change its flags and expect the rows
    // to follow.
    PVA::User::UserAccountData account_{nullptr, {}};
    Installer::ViewSettings view_;
    Installer::EditorSettings editor_;
    // Constructed before the constructor body fills view_, so the tests depend on the later values
    // being visible through it. It must stay declared after both of its sources.
    PVA::GUI::NavigationDrawerUiSettings settings_{view_, editor_};
    PVA::GUI::GUIView* layer_ = nullptr;
    PVA::GUI::NavigationDrawerView* drawer_ = nullptr;
    std::unique_ptr<PVA::GUI::NavigationDrawerController> rows_;
    // Holds a raw pointer to the controller in rows_. Members are destroyed in reverse order, so
    // the machine goes first.
    std::unique_ptr<PVA::GUI::NavigationDrawerStateController> machine_;
    // At the start Wi-Fi is active, Bluetooth is unavailable and Internet is merely enabled, so
    // the three connection rows cover all three states.
    ConnectionType active_ = ConnectionType::WiFi;
    ConnectionType unavailable_ = ConnectionType::Bluetooth;
    bool notifications_ = true;
    std::vector<std::string> heard_;
    engine::Subscription commands_;
};

TEST_F(NavigationDrawerTest, OpeningListsTheAuthoredRowsInOrderStackedFromThePaddingAndClosingHandsThemBack)
{
    Open();
    std::vector<std::string> texts;
    std::vector<float> tops;
    for (const auto* row : drawer_->MenuItems()) {
        texts.push_back(row->GetModel()->Text);
        // Rows are placed downwards with negative y, so the sign is turned to get the distance
        // from the top.
        tops.push_back(-row->Owner().Transform().AnchoredPosition().y);
        EXPECT_TRUE(row->Owner().ActiveSelf());
    }
    // These are the texts of the models, which keep the authored "Sign in" even though the label
    // on screen shows another text. The empty entry is the separator.
    EXPECT_EQ(texts, (std::vector<std::string>{"Wi-Fi", "Bluetooth", "Internet", "", "Notifications", "About", "Sign in", "Disconnect", "Exit"}))
        << "the developer menu is left out for an account that may not see it";
    // Heights are asked from the settings instead of written as numbers, so the check is about
    // stacking: three items lie above the separator, and the separator's full height lies above
    // the row after it.
    const float item = settings_.GetNavMenuViewItemHeight(UiMenuItemType::ItemDefault);
    const float line = settings_.GetNavMenuViewItemHeight(UiMenuItemType::Delimiter);
    EXPECT_FLOAT_EQ(tops[0], 8);
    EXPECT_FLOAT_EQ(tops[3], 8 + 3 * item);
    EXPECT_FLOAT_EQ(tops[4], 8 + 3 * item + line) << "a separator is its line and both margins";
    EXPECT_FALSE(RowOf(NavMenuItemContextType::None).Label->Owner().ActiveSelf()) << "a separator shows only its line";
    EXPECT_TRUE(RowOf(NavMenuItemContextType::None).Delimiter->Owner().ActiveSelf());
    EXPECT_FALSE(RowOf(NavMenuItemContextType::Info).Switch->Owner().ActiveSelf());

    // Closing empties the list but keeps the objects, so the loop below finds the same children,
    // now inactive.
    machine_->SetState(NavigationDrawerStateType::Default);
    EXPECT_TRUE(drawer_->MenuItems().empty());
    for (const auto& child : drawer_->ContentRect->Children()) {
        EXPECT_FALSE(child->ActiveSelf()) << "a handed back row is hidden";
    }

    account_.MenuItemAdministrationIsVisible = true;
    Open();
    // All ten authored rows, now that the account may see the developer menu that was left out
    // before.
    EXPECT_EQ(drawer_->MenuItems().size(), 10u) << "the right is read at the next opening";
    // Counted after the largest list has been built once, so the two openings below can be served
    // entirely from rows that already exist.
    const int built = MenuItemObjects();
    Open();
    Open();
    EXPECT_EQ(MenuItemObjects(), built) << "a warm pool makes no new rows";
    EXPECT_EQ(drawer_->MenuItems().size(), 10u) << "opening an open drawer rebuilds it once";
}

TEST_F(NavigationDrawerTest, TheConnectionSwitchesExcludeEachOtherAndShowWhatTheConnectionControllerReports)
{
    // None of the three switches stands for Default, so no connection row is disabled in this
    // test.
    unavailable_ = ConnectionType::Default;
    Open();
    EXPECT_TRUE(SwitchOf(NavMenuItemContextType::ConnectionWifi).IsOn());
    EXPECT_FALSE(SwitchOf(NavMenuItemContextType::ConnectionInternet).IsOn());

    // The controller switches only when it acts on the command.
    Flip(NavMenuItemContextType::ConnectionInternet);
    // The command goes out although the connection does not change; this listener only takes
    // notes, so the next refresh puts the touched switch back to off.
    EXPECT_EQ(heard_, (std::vector<std::string>{"SetConnectionType=Internet"}));
    EXPECT_FALSE(SwitchOf(NavMenuItemContextType::ConnectionInternet).IsOn()) << "the refresh shows the reported type";
    EXPECT_TRUE(SwitchOf(NavMenuItemContextType::ConnectionWifi).IsOn());

    // This listener also changes the active type, as a controller acting on the command would. It
    // does so while the command is being published, so the refresh after the touch already reads
    // Internet.
    commands_ = PVA::Core::Signals::ActionCommandEvent::SubscribeToken([this](const auto& data) {
        heard_.push_back(data.CommandObject.Name + "=" + data.CommandObject.Value);
        active_ = ConnectionType::Internet;
    });
    Flip(NavMenuItemContextType::ConnectionInternet);
    EXPECT_TRUE(SwitchOf(NavMenuItemContextType::ConnectionInternet).IsOn());
    EXPECT_FALSE(SwitchOf(NavMenuItemContextType::ConnectionWifi).IsOn());
    // Bluetooth was never touched and is checked to show that the refresh covers the whole group,
    // not just the two rows that swap.
    EXPECT_FALSE(SwitchOf(NavMenuItemContextType::ConnectionBluetooth).IsOn());
    EXPECT_EQ(RowOf(NavMenuItemContextType::ConnectionInternet).GetState(), State::Active);

    // The switch is already on, so this touch turns it off. The command still names Internet
    // rather than some "off" value.
    Flip(NavMenuItemContextType::ConnectionInternet);
    EXPECT_EQ(heard_.back(), "SetConnectionType=Internet") << "turning a switch off publishes the same command";
}

TEST_F(NavigationDrawerTest, AnUnavailableConnectionIsDisabledAndIgnoresTouchesAndTaps)
{
    Open();
    auto& bluetooth = SwitchOf(NavMenuItemContextType::ConnectionBluetooth);
    // Both the switch and the row around it carry the disabled state, since each can receive a
    // click of its own.
    EXPECT_EQ(bluetooth.State(), State::Disabled);
    EXPECT_EQ(RowOf(NavMenuItemContextType::ConnectionBluetooth).GetState(), State::Disabled);
    Flip(NavMenuItemContextType::ConnectionBluetooth);
    Tap(NavMenuItemContextType::ConnectionBluetooth);
    EXPECT_TRUE(heard_.empty()) << "a disabled switch row answers neither its switch nor a tap";
    // The counterpart on an enabled row: the list was empty until here, so the single entry also
    // proves that the tap publishes once and not twice.
    Tap(NavMenuItemContextType::Notifications);
    EXPECT_EQ(heard_, std::vector<std::string>{"TurnNotificationsOnOff="}) << "a tap on an enabled switch row works its switch";
}

TEST_F(NavigationDrawerTest, EachRowPublishesItsCommandWithTheStateItReads)
{
    struct Case {
        NavMenuItemContextType context;
        std::string heard;
    };
    for (const Case& c : std::vector<Case>{{NavMenuItemContextType::Info, "ShowAppInfo="},
                                           {NavMenuItemContextType::ExitApp, "ExitApp="},
                                           {NavMenuItemContextType::SignIn, "UserSignIn="}}) {
        // Cleared for every case, so that each row is shown to publish exactly one command.
        heard_.clear();
        Open();
        Tap(c.context);
        EXPECT_EQ(heard_, std::vector<std::string>{c.heard}) << c.heard;
    }
    heard_.clear();
    // Set before opening, because the switch takes its value from the source while the rows are
    // built.
    notifications_ = false;
    Open();
    EXPECT_FALSE(SwitchOf(NavMenuItemContextType::Notifications).IsOn());
    // Set before the touch, since the refresh that follows reads the source again. Left at false,
    // the switch would fall back to off.
    notifications_ = true; // what the command's listener does
    Flip(NavMenuItemContextType::Notifications);
    EXPECT_EQ(heard_, std::vector<std::string>{"TurnNotificationsOnOff="});
    EXPECT_TRUE(SwitchOf(NavMenuItemContextType::Notifications).IsOn());
}

TEST_F(NavigationDrawerTest, TheSignInAndConnectRowsFollowTheAccountAndTheConnection)
{
    Open();
    // The label replaces the authored "Sign in", and likewise the row authored as "Disconnect"
    // reads "Connect" as long as there is no connection.
    EXPECT_EQ(LabelOf(NavMenuItemContextType::SignIn), "Sign in / Register");
    EXPECT_TRUE(RowOf(NavMenuItemContextType::SignIn).RowButton->Interactable);
    EXPECT_EQ(LabelOf(NavMenuItemContextType::Disconnect), "Connect");

    // The flag is set before the event, so that whatever the event refreshes already finds the
    // account authorised. The drawer stays open throughout and is expected to follow without being
    // reopened.
    account_.IsAuthorized = true;
    PVA::Core::Signals::NetworkUserAuthorizationResponseEvent::Invoke(PVA::Core::Signals::NetworkUserAuthorizationResponseEventData{true, ""});
    PVA::Network::NetworkConnectionUtils::SetStatus(PVA::Network::NetworkConnectionStatus::Connected);
    // Looked up after the events, so the reference belongs to the row as it is listed now.
    auto& signIn = RowOf(NavMenuItemContextType::SignIn);
    EXPECT_EQ(LabelOf(NavMenuItemContextType::SignIn), "Authorized access");
    EXPECT_EQ(signIn.GetState(), State::Disabled);
    const auto white = signIn.Label->GetColor();
    // With channels no higher than 1, a sum of 4 is reached only when red, green, blue and alpha
    // are all full.
    EXPECT_EQ(white.r + white.g + white.b + white.a, 4.0f) << "the signed-in notice reads in white";
    EXPECT_FALSE(signIn.RowButton->Interactable);
    // The handler is called directly even though the button is not interactable, so the empty list
    // shows that the button itself refuses the click.
    Tap(NavMenuItemContextType::SignIn);
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(LabelOf(NavMenuItemContextType::Disconnect), "Disconnect");
}

} // namespace
} // namespace NavigationDrawerTest
