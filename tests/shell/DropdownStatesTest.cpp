// The dropdown layer's states over their menus: what each entry asks of its menu and bars (a
// table over the state types, with the arguments that show nothing), what each exit does first,
// the app commands the widget menus and the hidden-control menu answer while current, and the
// plugin catalog's levels, reload and ended selection.
#include "MenuRecorder.h"
#include "ShellFixture.h"

#include "editor/commands/DeleteControlCommand.h"
#include "engine/loop/Application.h"
#include "model/ModelTestKit.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/version/AppEntityModel.h"
#include "network/events/NetworkEvents.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "shell/events/ShowHintEvent.h"
#include "shell/dropdowns/DropdownMenuAboutApplicationState.h"
#include "shell/dropdowns/DropdownMenuLayoutEntityInfoState.h"
#include "shell/dropdowns/DropdownMenuPluginCatalogState.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorHiddenControlContextState.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorState.h"
#include "shell/dropdowns/DropdownMenuWidgetInfoEditorState.h"
#include "shell/dropdowns/DropdownMenuWidgetPropertiesState.h"
#include "shell/dropdowns/DropdownMenuWidgetViewControlContextState.h"
#include "shell/dropdowns/UserSettingsState.h"

#include <gtest/gtest.h>

namespace ShellTest {
namespace {

using Log = std::vector<std::string>;
using PVA::GUI::MenuLayerViewParts;
using ControlPtr = std::shared_ptr<PVA::Core::Models::ControlModel>;

class DropdownStatesTest : public ShellFixture {
protected:
    DropdownStatesTest()
    {
        const PVA::GUI::DropdownSheetBars bars{nullptr, &actionBar};
        dropdowns.AddState(DropdownMenuStateType::Default, [this] { return std::make_unique<PVA::GUI::DropdownMenuDefaultState>(&menus); });
        dropdowns.AddState(DropdownMenuStateType::WidgetEditor, [this] {
            return std::make_unique<PVA::GUI::DropdownMenuWidgetEditorState>(
                MenuLayerViewParts{}, dropdowns, PVA::GUI::DropdownMenuWidgetViewState::Collaborators{menus, [this] { log.push_back("delete widget"); }},
                [this] { log.push_back("toggle pinned"); });
        });
        dropdowns.AddState(DropdownMenuStateType::WidgetView, [this] {
            return std::make_unique<PVA::GUI::DropdownMenuWidgetViewState>(
                MenuLayerViewParts{}, dropdowns, PVA::GUI::DropdownMenuWidgetViewState::Collaborators{menus, [this] { log.push_back("delete widget"); }});
        });
        dropdowns.AddState(DropdownMenuStateType::WidgetProperties, [this] {
            return std::make_unique<PVA::GUI::DropdownMenuWidgetPropertiesState>(MenuLayerViewParts{}, dropdowns, menus, engine::ObjectHandle{});
        });
        dropdowns.AddState(DropdownMenuStateType::PluginCatalog,
                           [this] { return std::make_unique<PVA::GUI::DropdownMenuPluginCatalogState>(MenuLayerViewParts{}, dropdowns, menus); });
        dropdowns.AddState(DropdownMenuStateType::WidgetViewControlContext, [this] {
            return std::make_unique<PVA::GUI::DropdownMenuWidgetViewControlContextState>(MenuLayerViewParts{}, dropdowns, menus);
        });
        dropdowns.AddState(DropdownMenuStateType::LayoutEntityInfo, [this, bars] {
            return std::make_unique<PVA::GUI::DropdownMenuLayoutEntityInfoState>(MenuLayerViewParts{}, dropdowns, menus, bars);
        });
        dropdowns.AddState(DropdownMenuStateType::WidgetInfoEditor,
                           [this] { return std::make_unique<PVA::GUI::DropdownMenuWidgetInfoEditorState>(MenuLayerViewParts{}, dropdowns, menus); });
        dropdowns.AddState(DropdownMenuStateType::AboutApplication,
                           [this] { return std::make_unique<PVA::GUI::DropdownMenuAboutApplicationState>(MenuLayerViewParts{}, dropdowns, &menus); });
        dropdowns.AddState(DropdownMenuStateType::WidgetEditorHiddenControlContext, [this] {
            return std::make_unique<PVA::GUI::DropdownMenuWidgetEditorHiddenControlContextState>(MenuLayerViewParts{}, dropdowns, menus);
        });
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
        dropdowns.SetState(type, args);
        return Asked();
    }
    // What the menus were asked since the last look.
    Log Asked()
    {
        Log asked;
        for (const auto& line : log) {
            if (line.rfind("enter ", 0) != 0 && line.rfind("exit ", 0) != 0) {
                asked.push_back(line);
            }
        }
        log.clear();
        return asked;
    }
    static void Send(const std::string& name)
    {
        PVA::Core::Signals::ActionCommandEvent::Invoke(
            PVA::Core::Signals::ActionCommandEventSignalData(PVA::Network::ActionCommandParser::ActionCommand(name, ""), nullptr, ""));
    }
    const PVA::GUI::ActionBarStateData* BarData() const { return std::any_cast<PVA::GUI::ActionBarStateData>(&actionBar.CurrentState()->Args()); }

    MenuRecorder menus{log};
    ControlPtr control = ModelTest::NewControl("c1");
    std::vector<std::shared_ptr<PVA::Core::Models::ICommand>> executed;
    std::vector<PVA::GUI::PopupHintType> shownHints;
    engine::Subscription commands;
    engine::Subscription hints;
};

TEST_F(DropdownStatesTest, EachStateAsksItsMenuOnEntryAndShowsNothingForAnArgumentItCannotShow)
{
    struct Case {
        DropdownMenuStateType type;
        std::any args;
        Log asked;
    };
    const auto hidden = PVA::GUI::DropdownMenuWidgetEditorHiddenControlContextData{control, {}};
    const std::vector<Case> cases{
        {DropdownMenuStateType::WidgetEditor, {}, {"update"}},
        {DropdownMenuStateType::WidgetView, std::string("ignored"), {"update"}},
        {DropdownMenuStateType::WidgetProperties, {}, {"update"}},
        {DropdownMenuStateType::WidgetProperties, std::string("item"), {"update with model"}},
        {DropdownMenuStateType::WidgetViewControlContext, control, {"view menu c1"}},
        {DropdownMenuStateType::WidgetViewControlContext, std::string("no control"), {}},
        {DropdownMenuStateType::WidgetEditorHiddenControlContext, hidden, {"hidden menu c1"}},
        {DropdownMenuStateType::WidgetEditorHiddenControlContext, control, {}},
        {DropdownMenuStateType::LayoutEntityInfo, control, {"update with model"}},
        {DropdownMenuStateType::LayoutEntityInfo, std::string("no entity"), {}},
        {DropdownMenuStateType::WidgetInfoEditor, {}, {"update"}},
        {DropdownMenuStateType::WidgetInfoEditor, std::string("no widget"), {"update"}},
        {DropdownMenuStateType::AboutApplication, {}, {"layout"}},
        {DropdownMenuStateType::PluginCatalog, {}, {}},
        {DropdownMenuStateType::UserSettings, {}, {"init", "height 2420", "margin 56"}},
    };
    for (const auto& c : cases) {
        Opened(DropdownMenuStateType::Default);
        EXPECT_EQ(Opened(c.type, c.args), c.asked) << PVA::Core::Models::EnumText(c.type);
        EXPECT_EQ(dropdowns.CurrentType(), c.type) << "current even when it shows nothing";
    }
}

TEST_F(DropdownStatesTest, ExitsCloseTheInputsFirst)
{
    Opened(DropdownMenuStateType::WidgetInfoEditor);
    EXPECT_EQ(Opened(DropdownMenuStateType::Default), Log{"close input"});
    Opened(DropdownMenuStateType::UserSettings);
    EXPECT_EQ(Opened(DropdownMenuStateType::Default), Log{"uninit"});
}

TEST_F(DropdownStatesTest, FullSheetsTitleTheActionBar)
{
    Opened(DropdownMenuStateType::UserSettings);
    EXPECT_EQ(actionBar.CurrentType(), ActionBarStateType::UserSettings);
    ASSERT_NE(BarData(), nullptr);
    EXPECT_EQ(BarData()->CustomText, "Settings");

    Opened(DropdownMenuStateType::LayoutEntityInfo, control);
    EXPECT_EQ(actionBar.CurrentType(), ActionBarStateType::LayoutEntityInfo);
    EXPECT_EQ(BarData(), nullptr) << "a control's sheet keeps the bar's own title";

    engine::ManualClock appClock;
    engine::Scheduler appScheduler{appClock};
    engine::Application application{appScheduler, nullptr, "1.2.3"};
    Opened(DropdownMenuStateType::LayoutEntityInfo, std::make_shared<PVA::Core::Models::AppEntityModel>(application));
    ASSERT_NE(BarData(), nullptr);
    EXPECT_EQ(BarData()->CustomText, "About");
}

TEST_F(DropdownStatesTest, TheWidgetMenusAnswerTheirCommandsOnlyWhileCurrent)
{
    struct Case {
        DropdownMenuStateType menu;
        const char* command;
        Log done;
        DropdownMenuStateType after;
    };
    const std::vector<Case> cases{
        {DropdownMenuStateType::WidgetEditor, "set_widget_pinned_state", {"toggle pinned"}, DropdownMenuStateType::WidgetEditor},
        {DropdownMenuStateType::WidgetEditor, "delete_active_widget", {"delete widget"}, DropdownMenuStateType::Default},
        {DropdownMenuStateType::WidgetEditor, "open_widget_properties_dropdown", {"update"}, DropdownMenuStateType::WidgetProperties},
        {DropdownMenuStateType::WidgetView, "delete_active_widget", {"delete widget"}, DropdownMenuStateType::Default},
        {DropdownMenuStateType::WidgetView, "set_widget_pinned_state", {}, DropdownMenuStateType::WidgetView},
        {DropdownMenuStateType::WidgetViewControlContext, "delete_active_widget", {}, DropdownMenuStateType::WidgetViewControlContext},
    };
    for (const auto& c : cases) {
        Opened(c.menu, control);
        Send(c.command);
        EXPECT_EQ(Asked(), c.done) << PVA::Core::Models::EnumText(c.menu) << " " << c.command;
        EXPECT_EQ(dropdowns.CurrentType(), c.after) << PVA::Core::Models::EnumText(c.menu) << " " << c.command;
    }
}

TEST_F(DropdownStatesTest, DeletingAHiddenControlDeletesItClosesAndRaisesItsHint)
{
    Opened(DropdownMenuStateType::WidgetEditorHiddenControlContext, PVA::GUI::DropdownMenuWidgetEditorHiddenControlContextData{control, {}});
    Send("delete_preset");
    EXPECT_TRUE(executed.empty()) << "not this menu's command";
    Send("delete_hidden_control");
    ASSERT_EQ(executed.size(), 1u);
    EXPECT_NE(dynamic_cast<PVA::Core::Commands::DeleteControlCommand*>(executed[0].get()), nullptr);
    EXPECT_EQ(dropdowns.CurrentType(), DropdownMenuStateType::Default);
    EXPECT_EQ(shownHints, std::vector{PVA::GUI::PopupHintType::HiddenControlDeleted});
    Send("delete_hidden_control");
    EXPECT_EQ(executed.size(), 1u) << "a closed menu answers nothing";
}

TEST_F(DropdownStatesTest, ThePluginCatalogOpensAtItsSelectionsLevelReloadsFromItsCacheAndClosingEndsTheSelection)
{
    struct Case {
        PVA::GUI::PluginCatalogSelectorMode selector;
        bool plugin;
        const char* level;
    };
    using Mode = PVA::GUI::PluginCatalogSelectorMode;
    for (const auto& c : std::vector<Case>{{Mode::None, true, "catalog level 0"},
                                           {Mode::Plugin, false, "catalog level 0"},
                                           {Mode::Plugin, true, "catalog level 1"},
                                           {Mode::PluginParam, true, "catalog level 2"}}) {
        PVA::GUI::PluginCatalogSharedData data;
        data.Selector = c.selector;
        data.Plugin = c.plugin ? std::make_shared<PVA::Network::NetworkPluginModel>() : nullptr;
        EXPECT_EQ(Opened(DropdownMenuStateType::PluginCatalog, data), Log{c.level});
    }
    menus.cached->Selector = Mode::Plugin;
    dropdowns.ReloadCurrentState();
    EXPECT_EQ(log, Log{"catalog level 1"}) << "the reload takes the catalog's own arguments";
    log.clear();
    menus.shared = PVA::GUI::PluginCatalogSharedData{};
    EXPECT_EQ(Opened(DropdownMenuStateType::Default), Log{"clear selection"});
    EXPECT_FALSE(menus.shared);
    EXPECT_EQ(Opened(DropdownMenuStateType::Default), Log{}) << "nothing to end";
}

} // namespace
} // namespace ShellTest
