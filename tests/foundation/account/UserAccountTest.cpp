/*
 * These tests check how a server's user configuration turns into rights and settings. The first
 * part looks at the privilege table and the per-widget grants on their own. The fixture then
 * builds a protobuf message, applies it to an account in the order clear, global grants, parse,
 * and the tests read the outcome from the account, from the static rights checks and from the
 * settings menu. Those static checks work on the account registered as the current instance, so
 * the fixture's account must be alive while they are called.
 */
#include "engine/storage/SaveFileStore.h"
#include "foundation/account/UserAccountData.h"
#include "app/account/UserAccountUtils.h"
#include "foundation/account/UserPrivilegeException.h"
#include "foundation/account/UserPrivilegeService.h"
#include "menus/SettingsMenu.h"

#include "TcpMessage.pb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include "support/TempPath.h"

namespace UserAccountTest {
namespace {

using PVA::Core::UserAccountUtils;
using PVA::User::UserAccountData;
using PVA::User::UserPrivilegeException;
using PVA::User::UserPrivileges;
using PVA::User::UserPrivilegeService;
using PVA::User::UserPrivilegeType;
using Config = Pavox::Network::Proto::TcpMessage_UserConfiguration;

// Shared by all tests here; it is const, so no test can alter it for another.
const UserPrivilegeService Table;

// Lets the tests name a privilege by its type; literal ids stay in the lookup test, which pins
// them down.
std::string Id(UserPrivilegeType type) { return Table.GetPrivilegeUid(type); }

TEST(UserPrivilegeServiceTest, LooksUpBothWaysAndNamesWhatIsMissing)
{
    EXPECT_EQ(Id(UserPrivilegeType::CreateBuiltInPlugin), "fxb571a5");
    EXPECT_EQ(Id(UserPrivilegeType::ModifyWidget), "7be12abe");
    EXPECT_EQ(Id(UserPrivilegeType::SendScreenshotToPvw), "2587a0ff");
    EXPECT_EQ(Table.GetPrivilegeType("daa1610d"), UserPrivilegeType::ShareWidget);
    EXPECT_EQ(Table.GetPrivilegeData("dfb4bdcb").Description, "Delete Widget for all Users");
    EXPECT_TRUE(Table.IsPrivilegeExist("5e75fe56"));
    // Ids are matched exactly: the same digits in upper case are a different, unknown id.
    EXPECT_FALSE(Table.IsPrivilegeExist("5E75FE56"));
    try {
        // The lookup has to throw and name the id in its text. Reaching FAIL means it returned,
        // and FAIL leaves the test there.
        Table.GetPrivilegeType("nope");
        FAIL() << "no exception";
    } catch (const UserPrivilegeException& error) {
        EXPECT_STREQ(error.what(), "No privilege was found with id: nope");
    }
    try {
        // A number outside the enumerators stands for a type the table does not hold; the message
        // then carries the number, as there is no name for it.
        Table.GetPrivilegeUid(static_cast<UserPrivilegeType>(99));
        FAIL() << "no exception";
    } catch (const UserPrivilegeException& error) {
        EXPECT_STREQ(error.what(), "No privilege was found with type: 99");
    }
}

TEST(UserPrivilegesTest, WidgetGrantsAreOwnAndClearedWithTheLayout)
{
    UserPrivileges rights;
    // Grants can be given by type or by id string, and both forms add to the same widget. The
    // unknown id is dropped silently: the list of names below holds just the two known ones.
    rights.SetWidgetPrivilege(UserPrivilegeType::ModifyWidget, "w1");
    rights.SetWidgetPrivilege("unknown1", "w1");
    rights.SetWidgetPrivilege(Id(UserPrivilegeType::ShareWidget), "w1");
    EXPECT_TRUE(rights.CanEditWidget("w1"));
    EXPECT_TRUE(rights.CanShareWidget("w1"));
    EXPECT_FALSE(rights.CanDeleteWidget("w1"));
    EXPECT_FALSE(rights.CanEditWidget("w2"));
    EXPECT_EQ(rights.GetWidgetPrivilegesNames("w1"), (std::vector<std::string_view>{"ModifyWidget", "ShareWidget"}));
    EXPECT_TRUE(rights.GetWidgetPrivilegesNames("w2").empty());

    // Clearing removes the grants and also raises a flag telling that the widget rights are out of
    // date, so callers can tell "cleared" from "never granted".
    rights.ClearWidgets();
    EXPECT_TRUE(rights.WidgetsPrivelegesDeprecated());
    EXPECT_FALSE(rights.CanEditWidget("w1"));
    EXPECT_FALSE(rights.CanShareWidget("w1"));
}

// The account as the network client fills it: Clear, the Permissions as global grants, then the parse.
class UserAccountDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::remove(file);
        // Set once, before any answer. The account's Clear leaves widget grants in place, so they
        // still hold in the tests that call Answer, even twice.
        account.Privileges.SetWidgetPrivilege(UserPrivilegeType::ModifyWidget, "w1");
        account.Privileges.SetWidgetPrivilege(UserPrivilegeType::DeleteWidget, "w1");
        account.Privileges.SetWidgetPrivilege(UserPrivilegeType::ShareWidget, "w1");
        account.Privileges.SetWidgetPrivilege(UserPrivilegeType::SendScreenshotToPvw, "w1");
    }
    void TearDown() override { std::filesystem::remove(file); }

    // Builds a server answer and applies it. An empty optional produces a pair whose value field
    // was never set, which differs in protobuf from one set to an empty string.
    void Answer(bool authorized, const std::vector<std::string>& permissions,
                const std::vector<std::pair<std::string, std::optional<std::string>>>& configs = {})
    {
        Config config;
        config.set_isauthorized(authorized);
        for (const std::string& id : permissions) {
            config.add_permissions(id);
        }
        for (const auto& [key, value] : configs) {
            auto* pair = config.add_configs();
            pair->set_key(key);
            if (value) {
                pair->set_value(*value);
            }
        }
        // Clear comes first so that nothing of the previous answer remains. The parse comes last
        // because it withdraws the global grants just set when the answer is not authorised.
        account.Clear();
        for (const std::string& id : config.permissions()) {
            account.Privileges.SetGlobalPrivilege(id);
        }
        account.ParseUserConfiguration(&config);
    }

    // The members depend on each other from top to bottom: the store uses the file, the menu the
    // store, the account the menu. The account's callback writes to `inactivity`, which is
    // therefore declared before it.
    std::filesystem::path file = pva_test::UniqueTempPath("pva-user-account-test.json");
    engine::SaveFileStore store{file};
    PVA::GUI::SettingsMenu menu{store};
    std::vector<float> inactivity;
    UserAccountData account{&menu, [this](float seconds) { inactivity.push_back(seconds); }};
};

TEST_F(UserAccountDataTest, OnlyTheGrantedGlobalPrivilegeHolds)
{
    // The second id is unknown and must neither be granted nor spoil the valid one beside it.
    Answer(true, {Id(UserPrivilegeType::ModifyWidget), "zzzzzzzz"});
    EXPECT_TRUE(account.IsAuthorized);
    EXPECT_TRUE(account.Privileges.IsGlobalPrivilegeValid(UserPrivilegeType::ModifyWidget));
    EXPECT_FALSE(account.Privileges.IsGlobalPrivilegeValid(UserPrivilegeType::CreateWidget));
    EXPECT_EQ(UserAccountData::Instance(), &account);
}

TEST_F(UserAccountDataTest, UnauthorisedAnswerLeavesNoRights)
{
    Answer(true, {Id(UserPrivilegeType::DeleteWidget)}, {{"MenuItemAdministrationIsVisible", "1"}});
    // Proves that the right was there before; without it the refusals below would show nothing.
    ASSERT_TRUE(UserAccountUtils::CanDeleteWidget("w1"));

    // The answer still lists the permission, but the missing authorisation outweighs it. Sharing,
    // which normally needs only the widget's own grant, is refused as well.
    Answer(false, {Id(UserPrivilegeType::DeleteWidget)});
    EXPECT_FALSE(account.IsAuthorized);
    EXPECT_FALSE(account.MenuItemAdministrationIsVisible);
    EXPECT_FALSE(account.Privileges.IsGlobalPrivilegeValid(UserPrivilegeType::DeleteWidget));
    EXPECT_FALSE(UserAccountUtils::CanDeleteWidget("w1"));
    EXPECT_FALSE(UserAccountUtils::CanShareWidget("w1"));

    // A null configuration is accepted and leaves the account unauthorised.
    account.ParseUserConfiguration(nullptr);
    EXPECT_FALSE(account.IsAuthorized);
}

// One spelling of the flag's value and how it must be read.
struct AdminCase {
    std::optional<std::string> value; // absent: no such pair
    bool expected;
};

class AdministrationFlag : public UserAccountDataTest, public ::testing::WithParamInterface<AdminCase> {};

TEST_P(AdministrationFlag, ReadsCommonFalseWords)
{
    if (GetParam().value) {
        // The key appears twice, and the later "yes" must not count: with "FALSE" first the result
        // is false, so the first match decides. The unrelated key in front shows that pairs are
        // matched by name, not by position.
        Answer(true, {}, {{"Other", "1"}, {"MenuItemAdministrationIsVisible", GetParam().value}, {"MenuItemAdministrationIsVisible", "yes"}});
    } else {
        Answer(true, {}, {{"Other", "1"}});
    }
    EXPECT_EQ(account.MenuItemAdministrationIsVisible, GetParam().expected);
}

// " Off " covers both trimming and letter case. An empty value and a missing pair read as false,
// so the menu item stays hidden unless it is switched on.
INSTANTIATE_TEST_SUITE_P(Table, AdministrationFlag,
                         ::testing::Values(AdminCase{"FALSE", false}, AdminCase{"0", false}, AdminCase{"no", false},
                                           AdminCase{" Off ", false}, AdminCase{"", false}, AdminCase{std::nullopt, false},
                                           AdminCase{"yes", true}, AdminCase{"true", true}, AdminCase{"1", true}));

TEST_F(UserAccountDataTest, AdministrationPairWithoutValueReadsFalse)
{
    // The key is present but its value was never set; this must read like an empty value.
    Answer(true, {}, {{"MenuItemAdministrationIsVisible", std::nullopt}});
    EXPECT_FALSE(account.MenuItemAdministrationIsVisible);
}

TEST_F(UserAccountDataTest, FadeOutDelaySetsDimmingAndInactivity)
{
    // The text is trimmed and read as 20 seconds for the dimming. The inactivity time reported to
    // the callback is ten seconds longer: 30.
    Answer(true, {}, {{"ScreenFadeOutDelay", " 20 "}});
    EXPECT_EQ(inactivity, std::vector<float>{30.0f});
    EXPECT_EQ(menu.GetSavedFadeTimeDelay(), 20.0f);

    // Text that is not a number changes nothing: no further callback, and the saved delay stays at
    // 20.
    Answer(true, {}, {{"ScreenFadeOutDelay", "soon"}});
    EXPECT_EQ(inactivity.size(), 1u);
    EXPECT_EQ(menu.GetSavedFadeTimeDelay(), 20.0f);

    // The desktop's value is held to the same range as the user's.
    Answer(true, {}, {{"ScreenFadeOutDelay", "1"}});
    // 1 is raised to the lower limit of 5, and the inactivity time follows the limited value: 5 +
    // 10 = 15, not 11.
    EXPECT_EQ(menu.GetSavedFadeTimeDelay(), 5.0f);
    EXPECT_EQ(inactivity.back(), 15.0f);
}

TEST_F(UserAccountDataTest, RightsChecksCombineGlobalAndWidgetGrants)
{
    // Creating needs only the global grant, while deleting needs the global and the widget's grant
    // together. An empty widget id has no grants, so it is refused even where the global right is
    // held.
    Answer(true, {Id(UserPrivilegeType::CreateWidget)});
    EXPECT_TRUE(UserAccountUtils::CanCreateWidget());
    EXPECT_FALSE(UserAccountUtils::CanDeleteWidget("w1"));        // the widget's grant alone
    EXPECT_TRUE(UserAccountUtils::CanShareWidget("w1"));          // needs no global grant
    EXPECT_FALSE(UserAccountUtils::CanShareWidget(""));
    EXPECT_FALSE(UserAccountUtils::CanUnsubscribeWidget("w1"));
    EXPECT_TRUE(UserAccountUtils::CanSendScreenshotToPvw("w1"));
    EXPECT_FALSE(UserAccountUtils::CanEditWidget(nullptr, "w1"));

    // A new answer replaces the old one. Deleting now has both grants it needs, while the right to
    // create from the first answer is gone.
    Answer(true, {Id(UserPrivilegeType::DeleteWidget)});
    EXPECT_TRUE(UserAccountUtils::CanDeleteWidget("w1"));
    EXPECT_FALSE(UserAccountUtils::CanDeleteWidget(""));
    EXPECT_FALSE(UserAccountUtils::CanCreateWidget());
}

} // namespace
} // namespace UserAccountTest
