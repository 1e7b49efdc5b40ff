#include "ShellFixture.h"

#include "editor/states/EditorStateController.h"
#include "editor/states/GridStateController.h"
#include "network/ActionCommandParser.h"
#include "network/INetworkConnectionMenu.h"
#include "network/events/NetworkEvents.h"
#include "shell/GUIView.h"
#include "shell/UiStateManager.h"
#include "shell/states/NavigationDrawerStateController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace ShellTest {
namespace {

using PVA::Core::States::AppModeType;
using PVA::Network::NetworkConnectionMenuStateType;
namespace Signals = PVA::Core::Signals;

class FakeConnectionMenu final : public PVA::Network::INetworkConnectionMenu {
public:
    void SetState(NetworkConnectionMenuStateType state) override { current = state; }
    NetworkConnectionMenuStateType CurrentType() const override { return current; }
    NetworkConnectionMenuStateType current = NetworkConnectionMenuStateType::Default;
};

class BackChainTest : public ShellFixture {
public:
    BackChainTest()
    {
        manager.Initialize();
        commands = Signals::ActionCommandEvent::SubscribeToken([this](const Signals::ActionCommandEventSignalData& data) {
            if (data.CommandObject.Name != "ui_navigate_back") {
                sent.push_back(data.CommandObject.Name + "=" + data.CommandObject.Value);
            }
        });
        Settle();
    }

    FakeConnectionMenu connectionMenu;
    // Built before the manager subscribes: a new grid machine replaces the grid's announcer.
    PVA::Core::Controllers::GridStateController grid;
    PVA::Core::Controllers::EditorStateController editor;
    PVA::GUI::UiStateManager manager{{*appMode, editor, dialogs, dropdowns, actionBar, connectionMenu,
                                      [] { return std::any(std::string("app entity")); }, [] { return std::any(); },
                                      [this] { ++presetEditorDisabled; }}};
    int presetEditorDisabled = 0;
    std::vector<std::string> sent;
    engine::Subscription commands;
};

struct Case {
    const char* name;
    std::function<void(BackChainTest&)> open;
    DialogMenuStateType dialog;
    DropdownMenuStateType dropdown;
    ActionBarStateType bar;
    NetworkConnectionMenuStateType connection;
    std::vector<std::string> sent;
};

class BackChainCases : public BackChainTest, public ::testing::WithParamInterface<Case> {};

TEST_P(BackChainCases, ClosesTheInnermostOpenThing)
{
    const Case& c = GetParam();
    c.open(*this);
    manager.OnActionBarBackButtonClick();
    Settle();
    EXPECT_EQ(dialogs.CurrentType(), c.dialog);
    EXPECT_EQ(dropdowns.CurrentType(), c.dropdown);
    EXPECT_EQ(actionBar.CurrentType(), c.bar);
    EXPECT_EQ(connectionMenu.current, c.connection);
    EXPECT_EQ(sent, c.sent);
}

using D = DialogMenuStateType;
using M = DropdownMenuStateType;
using B = ActionBarStateType;
using N = NetworkConnectionMenuStateType;

INSTANTIATE_TEST_SUITE_P(Chain, BackChainCases, ::testing::Values(
    Case{"DialogBeforeDropdown", [](BackChainTest& t) { t.dropdowns.SetState(M::WidgetProperties); t.dialogs.SetState(D::Info); },
         D::Default, M::WidgetProperties, B::WidgetProperties, N::Default, {}},
    Case{"ConnectionTabToOnboarding", [](BackChainTest& t) { t.connectionMenu.current = N::Wifi; t.dropdowns.SetState(M::WidgetProperties); },
         D::Default, M::WidgetProperties, B::WidgetProperties, N::Onboarding, {}},
    Case{"ConnectionsScreenIsLeftToTheNext", [](BackChainTest& t) { t.connectionMenu.current = N::Connections; },
         D::Default, M::Default, B::WidgetView, N::Connections, {"exit_app="}},
    Case{"AboutStepsBackToTheAppInfo", [](BackChainTest& t) { t.dropdowns.SetState(M::AboutApplication); },
         D::Default, M::LayoutEntityInfo, B::LayoutEntityInfo, N::Default, {}},
    Case{"AppInfoCloses", [](BackChainTest& t) { t.dropdowns.SetState(M::LayoutEntityInfo); t.actionBar.SetState(B::LayoutEntityInfo); },
         D::Default, M::Default, B::WidgetView, N::Default, {}},
    Case{"PropertiesSheetCloses", [](BackChainTest& t) { t.dropdowns.SetState(M::WidgetProperties); },
         D::Default, M::Default, B::WidgetView, N::Default, {}},
    Case{"ViewWidgetMenuStaysAndTheAppExits", [](BackChainTest& t) { t.dropdowns.SetState(M::WidgetView); },
         D::Default, M::WidgetView, B::WidgetView, N::Default, {"exit_app="}},
    Case{"NameEditResetsTheBar", [](BackChainTest& t) {
             t.appMode->SetAppModeState(AppModeType::Editor, std::string("w1"));
             t.actionBar.SetState(B::EditWidgetName);
         },
         D::Default, M::Default, B::WidgetEditor, N::Default, {}},
    Case{"NothingOpenInTheEditorExitsIt", [](BackChainTest& t) { t.appMode->SetAppModeState(AppModeType::Editor, std::string("w1")); },
         D::Default, M::Default, B::WidgetEditor, N::Default, {"exit_editor="}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(BackChainTest, TheAboutSheetStepsBackToTheAppEntity)
{
    std::any shown;
    dropdowns.AddState(M::LayoutEntityInfo, [&shown] {
        class Sheet final : public PVA::GUI::DropdownMenuState {
        public:
            explicit Sheet(std::any& shown) : DropdownMenuState(M::LayoutEntityInfo), shown_(shown) {}
            void OnUpdate() override {}
            void OnStateEnter(const std::any& args) override { shown_ = args; }
            void OnStateExit() override {}
            void Dispose() override {}

        private:
            std::any& shown_;
        };
        return std::make_unique<Sheet>(shown);
    });
    dropdowns.SetState(M::AboutApplication);
    manager.OnActionBarBackButtonClick();
    ASSERT_NE(std::any_cast<std::string>(&shown), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(shown), "app entity");
}

TEST_F(BackChainTest, TheDropdownDrivesTheBarAndANewLayoutClosesIt)
{
    const std::vector<std::pair<M, B>> table = {{M::WidgetProperties, B::WidgetProperties}, {M::WidgetInfoEditor, B::WidgetInfoEditor},
        {M::AboutApplication, B::AboutApplication}, {M::WidgetViewControlContext, B::WidgetView}};
    for (const auto& [dropdown, bar] : table) {
        dropdowns.SetState(dropdown);
        EXPECT_EQ(actionBar.CurrentType(), bar) << PVA::Core::Models::EnumText(dropdown);
    }
    Signals::NetworkLayoutReceivedEvent::Invoke();
    EXPECT_EQ(dropdowns.CurrentType(), M::Default);
}

// A drag or a resize of the grid closes whatever dropdown is open; drawing the grid does not.
TEST_F(BackChainTest, AGridDragOrResizeClosesTheOpenDropdown)
{
    using G = PVA::Core::States::GridStateType;
    const std::vector<std::pair<G, M>> table = {
        {G::Dragging, M::Default}, {G::Resize, M::Default}, {G::Drawing, M::WidgetEditorControlContext}, {G::Default, M::WidgetEditorControlContext}};
    appMode->SetAppModeState(AppModeType::Editor, std::string("w1"));
    for (const auto& [gridState, after] : table) {
        grid.SetState(G::Default);
        dropdowns.SetState(M::WidgetEditorControlContext);
        log.clear();
        grid.SetState(gridState);
        EXPECT_EQ(dropdowns.CurrentType(), after) << static_cast<int>(gridState);
    }
    grid.SetState(G::Default);
    dropdowns.SetState(M::Default);
    log.clear();
    grid.SetState(G::Dragging);
    EXPECT_TRUE(log.empty()) << "with nothing open no dropdown switch is made";
}

// Back in View mode the editor machine is at its default and a preset being edited is left.
TEST_F(BackChainTest, ViewModeResetsTheEditorAndSwitchesThePresetEditorOff)
{
    appMode->SetAppModeState(AppModeType::Editor, std::string("w1"));
    Settle();
    EXPECT_EQ(presetEditorDisabled, 0);
    EXPECT_EQ(actionBar.CurrentType(), B::WidgetEditor);
    appMode->SetAppModeState(AppModeType::View);
    Settle();
    EXPECT_EQ(presetEditorDisabled, 1);
    EXPECT_EQ(actionBar.CurrentType(), B::WidgetView);
}

TEST_F(BackChainTest, TheCommandsReachTheChainAndTheTitle)
{
    appMode->SetAppModeState(AppModeType::Editor, std::string("w1"));
    using Parser = PVA::Network::ActionCommandParser;
    const auto send = [](Parser::CommandType type) {
        Signals::ActionCommandEvent::Invoke(Signals::ActionCommandEventSignalData(Parser::CreateLocalCommandFromType(type, ""), nullptr, ""));
    };
    dropdowns.SetState(M::WidgetEditor);
    send(Parser::CommandType::EditWidgetName);
    EXPECT_EQ(dropdowns.CurrentType(), M::Default);
    EXPECT_EQ(actionBar.CurrentType(), B::EditWidgetName);
    send(Parser::CommandType::UiNavigateBack);
    EXPECT_EQ(actionBar.CurrentType(), B::WidgetEditor);
    manager.OnActionBarTitleClick();
    EXPECT_EQ(actionBar.CurrentType(), B::EditWidgetName);
    actionBar.SetState(B::PluginCatalog);
    manager.OnActionBarTitleClick();
    EXPECT_EQ(actionBar.CurrentType(), B::PluginCatalog) << "only the widget editor's bars rename";
}


// The GUI layer's action-bar clicks reach the manager; the drawer drives the bar.
class ActionBarClicksTest : public BackChainTest {
public:
    ActionBarClicksTest() { clicks.Initialize(); }

    PVA::GUI::GUIView layer;
    PVA::GUI::NavigationDrawerStateController drawer;
    PVA::GUI::UiStateManager clicks{{*appMode, editor, dialogs, dropdowns, actionBar, connectionMenu, [] { return std::any(); },
                                     [] { return std::any(); }, {}, &layer, nullptr, nullptr, &drawer, [this] { ++catalogReloads; }}};
    int catalogReloads = 0;
};

TEST_F(ActionBarClicksTest, TheBarsButtonsAreAnsweredByTheManager)
{
    appMode->SetAppModeState(AppModeType::Editor, std::string("w1"));
    layer.OnTitleClick();
    EXPECT_EQ(actionBar.CurrentType(), B::EditWidgetName) << "the title renames the widget";
    layer.OnAcceptClick();
    EXPECT_EQ(actionBar.CurrentType(), B::WidgetEditor) << "accept ends the name edit";

    layer.OnBackButtonClick();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "exit_editor="), 1) << "the back arrow runs the back chain once";

    dropdowns.SetState(M::PluginCatalog);
    layer.OnSearchClick();
    EXPECT_EQ(actionBar.CurrentType(), B::Search);
    EXPECT_EQ(catalogReloads, 1) << "the catalog's level is rebuilt under the search";
    layer.OnCancelClick();
    EXPECT_EQ(actionBar.CurrentType(), B::PluginCatalog);
    EXPECT_EQ(catalogReloads, 2);

    dropdowns.SetState(M::Default);
    const int reloads = catalogReloads;
    layer.OnSearchClick();
    layer.OnCancelClick();
    EXPECT_EQ(catalogReloads, reloads) << "nothing to search or cancel";
}

TEST_F(ActionBarClicksTest, TheDrawersSettingsTitleTheBar)
{
    drawer.SetState(PVA::GUI::NavigationDrawerStateType::ViewSettings);
    EXPECT_EQ(actionBar.CurrentType(), B::AppSettings);
    drawer.SetState(PVA::GUI::NavigationDrawerStateType::Default);
    EXPECT_EQ(actionBar.CurrentType(), B::WidgetView);
}

} // namespace
} // namespace ShellTest
