// The dropdown layer's states over their menus: what each entry asks of its menu and bars (a
// table over the state types, with the arguments that show nothing), what each exit does first,
// and the plugin selection that closing the layer ends. The widget and context menus' states are
// tested with their menus (tests/menus), the plugin catalog's with its menu (tests/panels).
#include "MenuRecorder.h"
#include "ShellFixture.h"

#include "engine/loop/Application.h"
#include "model/ModelTestKit.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/version/AppEntityModel.h"
#include "network/events/NetworkEvents.h"
#include "shell/events/ShowHintEvent.h"
#include "shell/dropdowns/DropdownMenuAboutApplicationState.h"
#include "shell/dropdowns/DropdownMenuLayoutEntityInfoState.h"
#include "shell/dropdowns/DropdownMenuWidgetInfoEditorState.h"
#include "shell/dropdowns/DropdownMenuWidgetPropertiesState.h"
#include "shell/dropdowns/UserSettingsState.h"

#include <gtest/gtest.h>

namespace ShellTest {
namespace {

using Log = std::vector<std::string>;
using PVA::GUI::MenuLayerViewParts;
using ControlPtr = std::shared_ptr<PVA::Core::Models::ControlModel>;

// Runs the real dropdown states against a recorder that stands for their menus, and against the
// fixture's action bar. Menu calls and state changes go into one log, which the helpers below
// filter and empty, so each check sees only what the last step caused.
class DropdownStatesTest : public ShellFixture {
protected:
    DropdownStatesTest()
    {
        // Local to the constructor, so the factories below capture it by value: they run later,
        // when this variable is gone. Its first entry is null, which leaves the action bar as the
        // only bar the sheets can reach.
        const PVA::GUI::DropdownSheetBars bars{nullptr, &actionBar};
        dropdowns.AddState(DropdownMenuStateType::Default, [this] {
            // The default state runs this callback when the layer closes. It logs only while a
            // selection is pending and then drops the flag, so closing again has nothing more to
            // end.
            return std::make_unique<PVA::GUI::DropdownMenuDefaultState>([this] {
                if (pluginSelection) {
                    log.push_back("clear selection");
                    pluginSelection = false;
                }
            });
        });
        dropdowns.AddState(DropdownMenuStateType::WidgetProperties, [this] {
            // The view parts and the object handle are empty, as the tests check what the menu is
            // asked and not what is drawn.
            return std::make_unique<PVA::GUI::DropdownMenuWidgetPropertiesState>(MenuLayerViewParts{}, dropdowns, menus, engine::ObjectHandle{});
        });
        dropdowns.AddState(DropdownMenuStateType::LayoutEntityInfo, [this, bars] {
            return std::make_unique<PVA::GUI::DropdownMenuLayoutEntityInfoState>(MenuLayerViewParts{}, dropdowns, menus, bars);
        });
        dropdowns.AddState(DropdownMenuStateType::WidgetInfoEditor,
                           [this] { return std::make_unique<PVA::GUI::DropdownMenuWidgetInfoEditorState>(MenuLayerViewParts{}, dropdowns, menus); });
        dropdowns.AddState(DropdownMenuStateType::AboutApplication,
                           [this] { return std::make_unique<PVA::GUI::DropdownMenuAboutApplicationState>(MenuLayerViewParts{}, dropdowns, &menus); });
        dropdowns.AddState(DropdownMenuStateType::UserSettings, [this, bars] {
            return std::make_unique<PVA::GUI::UserSettingsState>(MenuLayerViewParts{}, dropdowns, menus, bars,
                                                                 PVA::GUI::UserSettingsState::Layout{[] { return 2420.0f; }, [] { return 56.0f; }});
        });
        commands = PVA::Core::Signals::ExecuteCommandEvent::SubscribeToken([this](const auto& data) { executed.push_back(data.Command); });
        hints = PVA::GUI::ShowHintEvent::SubscribeToken([this](const auto& data) { shownHints.push_back(data.Type); });
    }
    // What the last switch asked of the menus.
    Log Opened(DropdownMenuStateType type, const std::any& args = {})
    {
        // The log is not emptied before the switch, so the result also holds the exit calls of the
        // state being left and whatever was logged since the last look.
        dropdowns.SetState(type, args);
        return Asked();
    }
    // What the menus were asked since the last look.
    Log Asked()
    {
        Log asked;
        for (const auto& line : log) {
            // Searching backwards from position 0 can match only at the start of the line. Lines
            // that begin with "enter " or "exit " mark the state changes themselves and are left
            // out, while "update" or "close input" are kept.
            if (line.rfind("enter ", 0) != 0 && line.rfind("exit ", 0) != 0) {
                asked.push_back(line);
            }
        }
        // Emptied on each look, so no line is returned twice.
        log.clear();
        return asked;
    }
    static void Send(const std::string& name)
    {
        PVA::Core::Signals::ActionCommandEvent::Invoke(
            PVA::Core::Signals::ActionCommandEventSignalData(PVA::Network::ActionCommandParser::ActionCommand(name, ""), nullptr, ""));
    }
    // Null when the bar's current state was given no ActionBarStateData. The pointer leads into
    // that state's own arguments, so it has to be fetched again after every switch.
    const PVA::GUI::ActionBarStateData* BarData() const { return std::any_cast<PVA::GUI::ActionBarStateData>(&actionBar.CurrentState()->Args()); }

    // Writes into the same log as the state changes, which keeps the calls in order.
    MenuRecorder menus{log};
    bool pluginSelection = false;
    ControlPtr control = ModelTest::NewControl("c1");
    std::vector<std::shared_ptr<PVA::Core::Models::ICommand>> executed;
    std::vector<PVA::GUI::PopupHintType> shownHints;
    engine::Subscription commands;
    engine::Subscription hints;
};

TEST_F(DropdownStatesTest, EachStateAsksItsMenuOnEntryAndShowsNothingForAnArgumentItCannotShow)
{
    // One row: the state to enter, its argument, and the exact calls its menu should get, in
    // order.
    struct Case {
        DropdownMenuStateType type;
        std::any args;
        Log asked;
    };
    // The same state can appear with and without a usable argument. Properties turns any item into
    // "update with model", entity info asks nothing for a string, and the widget info editor
    // treats a string as if no argument had been given. Settings has to initialise its menu before
    // it sets height and margin.
    const std::vector<Case> cases{
        {DropdownMenuStateType::WidgetProperties, {}, {"update"}},
        {DropdownMenuStateType::WidgetProperties, std::string("item"), {"update with model"}},
        {DropdownMenuStateType::LayoutEntityInfo, control, {"update with model"}},
        {DropdownMenuStateType::LayoutEntityInfo, std::string("no entity"), {}},
        {DropdownMenuStateType::WidgetInfoEditor, {}, {"update"}},
        {DropdownMenuStateType::WidgetInfoEditor, std::string("no widget"), {"update"}},
        {DropdownMenuStateType::AboutApplication, {}, {"layout"}},
        {DropdownMenuStateType::UserSettings, {}, {"init", "height 2420", "margin 56"}},
    };
    for (const auto& c : cases) {
        // Closes the previous state and throws its calls away. Without this the second editor row
        // would get "close input" from the first one's exit ahead of its own "update".
        Opened(DropdownMenuStateType::Default);
        EXPECT_EQ(Opened(c.type, c.args), c.asked) << PVA::Core::Models::EnumText(c.type);
        EXPECT_EQ(dropdowns.CurrentType(), c.type) << "current even when it shows nothing";
    }
}

TEST_F(DropdownStatesTest, ExitsCloseTheInputsFirst)
{
    // The entry's own calls are taken out of the log here, so the next look holds only those of
    // the exit.
    Opened(DropdownMenuStateType::WidgetInfoEditor);
    EXPECT_EQ(Opened(DropdownMenuStateType::Default), Log{"close input"});
    Opened(DropdownMenuStateType::UserSettings);
    EXPECT_EQ(Opened(DropdownMenuStateType::Default), Log{"uninit"});
}

TEST_F(DropdownStatesTest, FullSheetsTitleTheActionBar)
{
    Opened(DropdownMenuStateType::UserSettings);
    EXPECT_EQ(actionBar.CurrentType(), ActionBarStateType::UserSettings);
    // Stops the test if there is no bar data, because the next line reads through the pointer.
    ASSERT_NE(BarData(), nullptr);
    EXPECT_EQ(BarData()->CustomText, "Settings");

    // Goes straight from one full sheet to another, so the bar has to change its state along with
    // the sheet.
    Opened(DropdownMenuStateType::LayoutEntityInfo, control);
    EXPECT_EQ(actionBar.CurrentType(), ActionBarStateType::LayoutEntityInfo);
    EXPECT_EQ(BarData(), nullptr) << "a control's sheet keeps the bar's own title";

    // The application model needs an engine application, which in turn needs a scheduler and a
    // clock. They are made here because no other test uses them.
    engine::ManualClock appClock;
    engine::Scheduler appScheduler{appClock};
    engine::Application application{appScheduler, nullptr, "1.2.3"};
    // The same sheet is entered again with another kind of entity. The state type does not change,
    // so the argument alone decides that the bar now reads "About" and no longer keeps its own
    // title.
    Opened(DropdownMenuStateType::LayoutEntityInfo, std::make_shared<PVA::Core::Models::AppEntityModel>(application));
    ASSERT_NE(BarData(), nullptr);
    EXPECT_EQ(BarData()->CustomText, "About");
}

TEST_F(DropdownStatesTest, ClosingTheLayerEndsAPendingPluginSelection)
{
    // Set by hand to stand for a selection that is still waiting when the layer is closed.
    pluginSelection = true;
    EXPECT_EQ(Opened(DropdownMenuStateType::Default), Log{"clear selection"});
    // The first close has dropped the flag, so the callback finds nothing pending and the log
    // stays empty.
    EXPECT_EQ(Opened(DropdownMenuStateType::Default), Log{}) << "nothing to end";
}

} // namespace
} // namespace ShellTest
