#include "app/commands/CommandsFixture.h"
#include "foundation/account/UserAccountData.h"

#include "foundation/events/catalogue/ApplicationStateType.h"
#include "foundation/commands/BinaryDialogData.h"
#include "foundation/commands/InfoDialogData.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "model/version/AppEntityModel.h"

#include <optional>

namespace CommandsTest {
namespace {

using PVA::Core::Controllers::AppManager;
using PVA::Core::States::BinaryDialogData;
using PVA::Core::States::InfoDialogData;
using PVA::Core::States::SimpleDialogType;
using PVA::GUI::DialogMenuStateType;
using PVA::GUI::DropdownMenuStateType;
namespace Signals = PVA::Core::Signals;
using Proto = Pavox::Network::Proto::TcpMessage;

class AppManagerTest : public AppManagerFixture {
protected:
    void SetUp() override { Compose(&preferences); }
};

struct StoredSwitchCase {
    std::optional<int> stored;
    bool expectedOn;
};

class NotificationPreferenceTest : public AppManagerFixture, public ::testing::WithParamInterface<StoredSwitchCase> {};

TEST_P(NotificationPreferenceTest, OnlyAbsentOrOneReadsAsOn)
{
    if (GetParam().stored) {
        preferences.SetInt("InAppNotifications", *GetParam().stored);
    }
    settings.InAppNotifications = !GetParam().expectedOn;
    Compose(&preferences);
    EXPECT_EQ(settings.InAppNotifications, GetParam().expectedOn);
}

INSTANTIATE_TEST_SUITE_P(Stored, NotificationPreferenceTest,
                         ::testing::Values(StoredSwitchCase{std::nullopt, true}, StoredSwitchCase{1, true},
                                           StoredSwitchCase{0, false}, StoredSwitchCase{5, false}));

TEST_F(AppManagerTest, TogglingNotificationsStoresEachNewValue)
{
    ASSERT_TRUE(settings.InAppNotifications);
    RaiseCommand(CommandType::TurnNotificationsOnOff);
    EXPECT_FALSE(settings.InAppNotifications);
    EXPECT_EQ(preferences.GetInt("InAppNotifications", -1), 0);
    RaiseCommand(CommandType::TurnNotificationsOnOff);
    EXPECT_TRUE(settings.InAppNotifications);
    EXPECT_EQ(engine::PreferenceStore(preferenceFile).GetInt("InAppNotifications", -1), 1);
}

using AppManagerWithoutStoreTest = AppManagerFixture;

TEST_F(AppManagerWithoutStoreTest, TheSwitchStartsOnAndTogglesWithoutBeingKept)
{
    settings.InAppNotifications = false;
    Compose(nullptr);
    EXPECT_TRUE(settings.InAppNotifications);
    RaiseCommand(CommandType::TurnNotificationsOnOff);
    EXPECT_FALSE(manager->AppSettings().InAppNotifications);
    EXPECT_FALSE(preferences.HasKey("InAppNotifications"));
}

TEST_F(AppManagerTest, SimpleCommandsReachTheirNeighbours)
{
    RaiseCommand(CommandType::ShowAppInfo);
    RaiseCommand(CommandType::OpenUserSettings);
    RaiseCommand(CommandType::OpenSupport);
    RaiseCommand(CommandType::TakeScreenshot);
    RaiseCommand(CommandType::ExitApp); // not this manager's

    ASSERT_EQ(dropdowns.shown.size(), 2u);
    EXPECT_EQ(dropdowns.shown[0].type, DropdownMenuStateType::LayoutEntityInfo);
    EXPECT_EQ(std::any_cast<std::shared_ptr<PVA::Core::Models::AppEntityModel>>(dropdowns.shown[0].data), manager->AppEntity());
    EXPECT_EQ(dropdowns.shown[1].type, DropdownMenuStateType::UserSettings);
    EXPECT_FALSE(dropdowns.shown[1].data.has_value());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].type, DialogMenuStateType::Support);
    EXPECT_EQ(screenshots.captures, 1);
}

TEST_F(AppManagerTest, BackKeyRunsTheShellsBackChain)
{
    Signals::DeviceBackButtonClickEvent::Invoke();
    EXPECT_EQ(ui.backClicks, 1);
}

TEST_F(AppManagerTest, AnyAuthorizationAnswerClosesTheOpenDialog)
{
    Signals::NetworkUserAuthorizationResponseEvent::Invoke({false, ""});
    Signals::NetworkUserAuthorizationResponseEvent::Invoke({true, ""});
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].type, DialogMenuStateType::Default);
    EXPECT_EQ(dialogs.shown[1].type, DialogMenuStateType::Default);
}

TEST_F(AppManagerTest, QuitNotificationSetsTheExitAppState)
{
    application.Quit();
    const auto* state = container.Resolve<PVA::Core::Controllers::AppStateController>().CurrentState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->GetApplicationStateType(), PVA::Core::States::ApplicationStateType::ExitApp);
}

TEST_F(AppManagerTest, SignInWhileAuthorizedDoesNothing)
{
    PVA::User::UserAccountData account(nullptr, {});
    account.IsAuthorized = true;
    RaiseCommand(CommandType::UserSignIn);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(AppManagerTest, CancellingSignInSendsNothing)
{
    NeighbourFakes::FakeProtocol protocol;
    network.SetProtocol(&protocol);
    RaiseCommand(CommandType::UserSignIn);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const auto dialog = dialogs.Last<BinaryDialogData>();
    EXPECT_EQ(dialog.Type, SimpleDialogType::UserSignIn);
    EXPECT_TRUE(dialog.CustomTitle.empty());
    EXPECT_TRUE(dialog.CustomText.empty());
    ASSERT_TRUE(dialog.OnCancelClick);
    dialog.OnCancelClick();
    Frame();
    EXPECT_TRUE(protocol.events.empty());
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

struct SignInCase {
    bool withProtocol;
    PVA::Network::NetworkConnectionStatus status;
    const char* message;
};

class SignInAcceptTest : public AppManagerTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(SignInAcceptTest, SendsTheEventClosesMenusAndInformsNextFrame)
{
    NeighbourFakes::FakeProtocol protocol;
    if (GetParam().withProtocol) {
        network.SetProtocol(&protocol);
    }
    PVA::Network::NetworkConnectionUtils::SetStatus(GetParam().status);
    RaiseCommand(CommandType::UserSignIn);
    dialogs.Last<BinaryDialogData>().OnAcceptClick();

    if (GetParam().withProtocol) {
        ASSERT_EQ(protocol.events.size(), 1u);
        const auto& sent = protocol.events[0];
        EXPECT_EQ(sent.Type, Proto::SystemEvent);
        EXPECT_EQ(sent.Action, Proto::UserAuthorization);
        EXPECT_EQ(sent.LayoutType, Proto::LayoutApplication);
        EXPECT_EQ(sent.LayoutUId, std::optional<std::string>(""));
        EXPECT_EQ(sent.WidgetUId, std::optional<std::string>(""));
        EXPECT_EQ(sent.Info, std::optional<std::string>(""));
        EXPECT_TRUE(sent.Result);
        EXPECT_FALSE(sent.ControlParam.has_value());
    }
    ASSERT_EQ(dropdowns.shown.size(), 1u);
    EXPECT_EQ(dropdowns.shown[0].type, DropdownMenuStateType::Default);
    EXPECT_EQ(dialogs.shown.size(), 1u) << "the info dialog waits for the next frame";

    Frame();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].type, DialogMenuStateType::Info);
    const auto info = dialogs.Last<InfoDialogData>();
    EXPECT_EQ(info.Title, "Sign in / Register");
    EXPECT_EQ(info.Message, GetParam().message);
    EXPECT_TRUE(info.DefaultClose);
}

INSTANTIATE_TEST_SUITE_P(
    Connection, SignInAcceptTest,
    ::testing::Values(
        SignInCase{true, PVA::Network::NetworkConnectionStatus::Connected,
                   "Please enter login and password in the dialog on Windows computer"},
        SignInCase{true, PVA::Network::NetworkConnectionStatus::NotConnected,
                   "Not connected. In order to sing in, make sure Android app is connected to Windows app"},
        SignInCase{false, PVA::Network::NetworkConnectionStatus::Disconnected,
                   "Not connected. In order to sing in, make sure Android app is connected to Windows app"}));

TEST_F(AppManagerTest, DisposedManagerHearsNothing)
{
    manager->Dispose();
    RaiseCommand(CommandType::OpenSupport);
    Signals::DeviceBackButtonClickEvent::Invoke();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(ui.backClicks, 0);
}

} // namespace
} // namespace CommandsTest
