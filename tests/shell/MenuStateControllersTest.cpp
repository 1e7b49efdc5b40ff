/*
 * Drives the dialog, dropdown and action bar state controllers and checks when a state becomes
 * current, in which order states are entered and exited, and when listeners are told. The dialog
 * tests move time forward by hand, because a dialog's entry can be delayed while its exit happens
 * at once. The shared log holds the enter and exit lines, and subscriptions collect the notified
 * types, so the two can be compared separately. Most tests clear these lists after the setup, so
 * the expected values cover only the steps that follow.
 */
#include "ShellFixture.h"

#include <gtest/gtest.h>

namespace ShellTest {
namespace {

using namespace std::chrono_literals;
using PVA::Core::States::AppModeType;
using Strings = std::vector<std::string>;

// Adds a record of each dialog type announced from construction on, including the first delayed
// Default.
class DialogLayerTest : public ShellFixture {
protected:
    DialogLayerTest()
    {
        changes = dialogs.OnStateChanged().Subscribe([this](DialogMenuStateType type) { notified.push_back(type); });
    }
    std::vector<DialogMenuStateType> notified;
    // Declared after the vector its callback writes to, so it is destroyed first.
    engine::Subscription changes;
};

TEST_F(DialogLayerTest, DefaultBecomesCurrentOnlyAfterTheEntryDelay)
{
    // Before the first entry there is no state object, yet the type already reads Default, so
    // callers must check the pointer before using it.
    EXPECT_EQ(dialogs.CurrentState(), nullptr);
    EXPECT_EQ(dialogs.CurrentType(), DialogMenuStateType::Default);
    // The two advances bracket the delay: nothing is entered at 99 ms, and the state is there at
    // 101 ms.
    Advance(99ms);
    EXPECT_EQ(dialogs.CurrentState(), nullptr);
    Advance(2ms);
    ASSERT_NE(dialogs.CurrentState(), nullptr);
    EXPECT_EQ(dialogs.CurrentState()->StateType(), DialogMenuStateType::Default);
    EXPECT_EQ(notified, std::vector{DialogMenuStateType::Default});
}

TEST_F(DialogLayerTest, OpensAtOnceAndClosesWithTheNextEntryDelayed)
{
    // The first Default entry is still pending here. It is let through and its traces cleared, so
    // that the next state is entered from a settled start.
    Settle();
    log.clear();
    notified.clear();
    dialogs.SetState(DialogMenuStateType::Info);
    EXPECT_EQ(log, (Strings{"enter Info"}));
    EXPECT_EQ(notified, std::vector{DialogMenuStateType::Info});

    // Closing splits the change in two: the exit is logged at once, while the current type changes
    // only when Default is entered, after 50 + 51 = 101 ms.
    dialogs.SetState(DialogMenuStateType::Default);
    EXPECT_EQ(log.back(), "exit Info");
    EXPECT_EQ(dialogs.CurrentType(), DialogMenuStateType::Info) << "the hidden dialog stays current until the delay ends";
    Advance(50ms);
    EXPECT_EQ(dialogs.CurrentType(), DialogMenuStateType::Info);
    Advance(51ms);
    EXPECT_EQ(dialogs.CurrentType(), DialogMenuStateType::Default);
    EXPECT_EQ(notified, (std::vector{DialogMenuStateType::Info, DialogMenuStateType::Default}));
}

// Two delayed entries in a row: the earlier one is entered, then exited before the later one.
TEST_F(DialogLayerTest, ACloseFollowedByAnOpenEndsWithTheSecondDialogAndEveryEntryExited)
{
    Settle();
    dialogs.SetState(DialogMenuStateType::Info);
    log.clear();
    notified.clear();
    // No time passes between these two calls, so both entries are pending when Simple is
    // requested. Info has already been exited by the first call.
    dialogs.SetState(DialogMenuStateType::Default);
    dialogs.SetState(DialogMenuStateType::Simple);
    EXPECT_EQ(log, Strings{"exit Info"}) << "a dialog already hidden is not exited twice";
    Settle();
    EXPECT_EQ(dialogs.CurrentType(), DialogMenuStateType::Simple);
    // Default is entered and exited on the way, so enter and exit lines stay paired even for a
    // state that was replaced before its delay ended.
    EXPECT_EQ(log, (Strings{"exit Info", "enter Default", "exit Default", "enter Simple"}));
    EXPECT_EQ(notified, (std::vector{DialogMenuStateType::Default, DialogMenuStateType::Simple}));
}

TEST_F(DialogLayerTest, AnAppModeChangeClosesTheOpenDialogAndDropdown)
{
    Settle();
    dialogs.SetState(DialogMenuStateType::Info);
    dropdowns.SetState(DropdownMenuStateType::WidgetProperties);
    appMode->SetAppModeState(AppModeType::Editor, std::string("w1"));
    // The same mode change reaches both layers, but the dropdown is back at Default at once, while
    // the dialog still reports Info until its delayed entry has run.
    EXPECT_EQ(dropdowns.CurrentType(), DropdownMenuStateType::Default);
    EXPECT_EQ(dialogs.CurrentType(), DialogMenuStateType::Info);
    Settle();
    EXPECT_EQ(dialogs.CurrentType(), DialogMenuStateType::Default);
}

TEST_F(ShellFixture, TheDropdownBuildsANewStateEveryTimeAndNotifiesAfterItsEntry)
{
    std::vector<std::string> seen;
    // The callback copies the newest log line at the moment it is told. Seeing "enter WidgetView"
    // there proves that the entry ran before the notification.
    auto changes = dropdowns.OnStateChanged().Subscribe([&](DropdownMenuStateType) { seen.push_back(log.back()); });
    dropdowns.SetState(DropdownMenuStateType::WidgetView);
    // Kept only to compare addresses; it must not be dereferenced once the next SetState has
    // replaced the state.
    const auto* first = dropdowns.CurrentState();
    dropdowns.SetState(DropdownMenuStateType::WidgetView);
    EXPECT_NE(dropdowns.CurrentState(), first);
    EXPECT_EQ(seen, (Strings{"enter WidgetView", "enter WidgetView"}));
    EXPECT_EQ(log, (Strings{"enter WidgetView", "exit WidgetView", "enter WidgetView"}));
    log.clear();
    // Reloading runs a full exit and entry of the same type, so whatever a state sets up on entry
    // is set up again.
    dropdowns.ReloadCurrentState();
    EXPECT_EQ(log, (Strings{"exit WidgetView", "enter WidgetView"}));
}

TEST_F(ShellFixture, TheActionBarResolvesDefaultByModeStampsItsDataAndReverts)
{
    std::vector<ActionBarStateType> notified;
    auto changes = actionBar.OnStateChanged().Subscribe([&](ActionBarStateType type) { notified.push_back(type); });
    actionBar.SetState(ActionBarStateType::Default);
    appMode->SetAppModeState(AppModeType::Editor, std::string("w1"));
    actionBar.SetState(ActionBarStateType::Default);
    // Default itself is never announced: it is resolved first, to WidgetView in the starting mode
    // and to WidgetEditor once the mode is Editor.
    EXPECT_EQ(notified, (std::vector{ActionBarStateType::WidgetView, ActionBarStateType::WidgetEditor}));

    actionBar.SetState(ActionBarStateType::ConnectionTab, PVA::GUI::ActionBarStateData{std::string("Wifi")});
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, which the
    // assertion below turns into a clean stop.
    const auto* data = std::any_cast<PVA::GUI::ActionBarStateData>(&actionBar.CurrentState()->Args());
    ASSERT_NE(data, nullptr);
    // The caller passed only the text; the previous state was filled in by the controller, and the
    // text survived that.
    EXPECT_EQ(data->PreviousState, ActionBarStateType::WidgetEditor);
    EXPECT_EQ(data->CustomText, "Wifi");

    actionBar.RevertToPreviousState();
    EXPECT_EQ(actionBar.CurrentType(), ActionBarStateType::WidgetEditor);
    actionBar.RevertToPreviousState();
    EXPECT_EQ(actionBar.CurrentType(), ActionBarStateType::ConnectionTab) << "two reverts toggle between two states";
    actionBar.SetState(ActionBarStateType::EditWidgetName);
    // Leads to the mode's default, not to ConnectionTab, which was the state before
    // EditWidgetName.
    actionBar.ResetToDefault();
    EXPECT_EQ(actionBar.CurrentType(), ActionBarStateType::WidgetEditor);
}

TEST_F(ShellFixture, SearchEnteredFromSearchStillRevertsToWhereSearchWasOpened)
{
    actionBar.SetState(ActionBarStateType::PluginCatalog);
    actionBar.SetState(ActionBarStateType::Search, PVA::GUI::ActionBarStateData{});
    // If this second entry recorded Search as its own previous state, reverting would lead from
    // search to search and never back to the catalogue.
    actionBar.SetState(ActionBarStateType::Search, PVA::GUI::ActionBarStateData{});
    const auto* data = std::any_cast<PVA::GUI::ActionBarStateData>(&actionBar.CurrentState()->Args());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->PreviousState, ActionBarStateType::PluginCatalog) << "the placeholder of the state search came from";
    actionBar.RevertToPreviousState();
    EXPECT_EQ(actionBar.CurrentType(), ActionBarStateType::PluginCatalog) << "one revert leaves search";
}

} // namespace
} // namespace ShellTest
