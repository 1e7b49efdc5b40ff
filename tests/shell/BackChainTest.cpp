/*
 * Checks how UiStateManager keeps the shell's state machines in step: app mode, editor, grid,
 * dialogs, dropdowns, action bar, connection menu, drawer and tool bar. A test puts some machines
 * in a state, then triggers a back step, a click, a command or a state switch, and reads where the
 * machines ended up and which commands were sent. The base fixture owns one manager, and two
 * derived fixtures add a second one over the same machines with more of its optional parts wired.
 * Both managers are live in those tests, so an effect belongs to the second only where the first
 * lacks the part it needs.
 */
#include "ShellFixture.h"
#include "support/PresentationStack.h"

#include "editor/services/ControlInputManager.h"
#include "editor/states/EditorStateController.h"
#include "editor/states/GridStateController.h"
#include "network/ActionCommandParser.h"
#include "network/INetworkConnectionMenu.h"
#include "engine/scene/Image.h"
#include "foundation/states/StateManager.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/events/NetworkEvents.h"
#include "presentation/facades/GridFacade.h"
#include "presentation/views/GridView.h"
#include "shell/GUIView.h"
#include "shell/UiStateManager.h"
#include "shell/states/NavigationDrawerStateController.h"
#include "shell/states/ToolBarState.h"
#include "shell/states/ToolBarStateController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace ShellTest {
namespace {

using PVA::Core::States::AppModeType;
using PVA::Network::NetworkConnectionMenuStateType;
namespace Signals = PVA::Core::Signals;

// Stores the state and does nothing else, so whatever a test reads from it was set by the test or
// by the manager. The field is public so that a case can open a connection tab directly.
class FakeConnectionMenu final : public PVA::Network::INetworkConnectionMenu {
public:
    void SetState(NetworkConnectionMenuStateType state) override { current = state; }
    NetworkConnectionMenuStateType CurrentType() const override { return current; }
    NetworkConnectionMenuStateType current = NetworkConnectionMenuStateType::Default;
};

// The members are public because the lambdas in the case table reach into the fixture from outside
// the class.
class BackChainTest : public ShellFixture {
public:
    BackChainTest()
    {
        manager.Initialize();
        commands = Signals::ActionCommandEvent::SubscribeToken([this](const Signals::ActionCommandEventSignalData& data) {
            // The back command is an input that a test sends itself, so it is left out. Other
            // commands are kept as name=value; leaving the app has an empty value and is recorded
            // as "exit_app=".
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
    // Built from the members above it, so they must stay declared before it; that also keeps them
    // alive until the manager is destroyed. The string "app entity" is a marker that a later test
    // looks for in the arguments of the app info sheet.
    PVA::GUI::UiStateManager manager{{*appMode, editor, dialogs, dropdowns, actionBar, connectionMenu,
                                      [] { return std::any(std::string("app entity")); }, [] { return std::any(); },
                                      [this] { ++presetEditorDisabled; }}};
    // Set to 0 after the manager is constructed but before the constructor body calls Initialize,
    // so calls from Initialize onwards are counted.
    int presetEditorDisabled = 0;
    std::vector<std::string> sent;
    // Declared after the list its callback writes to, so it is destroyed first.
    engine::Subscription commands;
};

// One row of the back chain: open brings the machines into a state, and the other fields are what
// one back step must leave behind. An empty sent list means that the step was used up inside the
// UI and no command went out.
struct Case {
    const char* name;
    std::function<void(BackChainTest&)> open;
    DialogMenuStateType dialog;
    DropdownMenuStateType dropdown;
    ActionBarStateType bar;
    NetworkConnectionMenuStateType connection;
    std::vector<std::string> sent;
};

// A separate class, so that the plain tests on BackChainTest stay free of a parameter.
class BackChainCases : public BackChainTest, public ::testing::WithParamInterface<Case> {};

TEST_P(BackChainCases, ClosesTheInnermostOpenThing)
{
    const Case& c = GetParam();
    c.open(*this);
    // One step only, and then each machine is checked, so a step that closed two things at once
    // would fail. With a dialog over the properties sheet, the dialog goes to Default while the
    // dropdown and its bar stay at WidgetProperties.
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

// The rows show what wins when several things are open. A dialog goes before a dropdown, and a
// Wifi tab returns to Onboarding before the dropdown under it closes. About does not close but
// steps to the app info. The Connections screen and the WidgetView dropdown do not take the step:
// they stay as they are and the app exit is sent. Once a sheet closes, the bar falls back to the
// one of the mode, WidgetView or WidgetEditor.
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
             // The mode comes first because entering the editor puts the bar at WidgetEditor. In
             // the other order the name edit would be overwritten, and the step would send
             // "exit_editor=" as in the last row.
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
    // Registers a sheet for the app info state that records the arguments it is entered with,
    // since the machine's current type alone does not show them.
    dropdowns.AddState(M::LayoutEntityInfo, [&shown] {
        class Sheet final : public PVA::GUI::DropdownMenuState {
        public:
            explicit Sheet(std::any& shown) : DropdownMenuState(M::LayoutEntityInfo), shown_(shown) {}
            void OnUpdate() override {}
            // The only place that touches the test's local. The machine belongs to the fixture and
            // outlives that local, so exit and dispose must leave the reference alone.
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
    // The pointer form gives null for an empty any or another type, so the test stops here instead
    // of throwing in the cast below.
    ASSERT_NE(std::any_cast<std::string>(&shown), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(shown), "app entity");
}

TEST_F(BackChainTest, TheDropdownDrivesTheBarAndANewLayoutClosesIt)
{
    // The last dropdown has no bar of its own and must bring WidgetView back after
    // AboutApplication. The dropdowns follow each other without being closed in between.
    const std::vector<std::pair<M, B>> table = {{M::WidgetProperties, B::WidgetProperties}, {M::WidgetInfoEditor, B::WidgetInfoEditor},
        {M::AboutApplication, B::AboutApplication}, {M::WidgetViewControlContext, B::WidgetView}};
    for (const auto& [dropdown, bar] : table) {
        dropdowns.SetState(dropdown);
        EXPECT_EQ(actionBar.CurrentType(), bar) << PVA::Core::Models::EnumText(dropdown);
    }
    // The loop leaves WidgetViewControlContext open, so there is something for the new layout to
    // close.
    Signals::NetworkLayoutReceivedEvent::Invoke();
    EXPECT_EQ(dropdowns.CurrentType(), M::Default);
}

// A drag or a resize of the grid closes whatever dropdown is open; drawing the grid does not.
TEST_F(BackChainTest, AGridDragOrResizeClosesTheOpenDropdown)
{
    using G = PVA::Core::States::GridStateType;
    // The second value is the dropdown expected afterwards: Default means closed,
    // WidgetEditorControlContext means untouched.
    const std::vector<std::pair<G, M>> table = {
        {G::Dragging, M::Default}, {G::Resize, M::Default}, {G::Drawing, M::WidgetEditorControlContext}, {G::Default, M::WidgetEditorControlContext}};
    appMode->SetAppModeState(AppModeType::Editor, std::string("w1"));
    for (const auto& [gridState, after] : table) {
        // The grid goes back to rest before the dropdown opens, so each row starts with a fresh
        // switch and the reset itself cannot close the dropdown under test.
        grid.SetState(G::Default);
        dropdowns.SetState(M::WidgetEditorControlContext);
        log.clear();
        grid.SetState(gridState);
        EXPECT_EQ(dropdowns.CurrentType(), after) << static_cast<int>(gridState);
    }
    grid.SetState(G::Default);
    dropdowns.SetState(M::Default);
    // Drops what the two resets above recorded, so that only the drag can add an entry.
    log.clear();
    grid.SetState(G::Dragging);
    EXPECT_TRUE(log.empty()) << "with nothing open no dropdown switch is made";
}

// Back in View mode the editor machine is at its default and a preset being edited is left.
TEST_F(BackChainTest, ViewModeResetsTheEditorAndSwitchesThePresetEditorOff)
{
    appMode->SetAppModeState(AppModeType::Editor, std::string("w1"));
    Settle();
    // Neither start-up nor entering the editor may call the callback; the return to View then
    // calls it exactly once.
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
        // Goes through the same event that the fixture records from, not through a method of the
        // manager, so the manager's own subscription is tested too.
        Signals::ActionCommandEvent::Invoke(Signals::ActionCommandEventSignalData(Parser::CreateLocalCommandFromType(type, ""), nullptr, ""));
    };
    dropdowns.SetState(M::WidgetEditor);
    // Starting the name edit does two things: it closes the open dropdown and moves the bar. The
    // back command then ends the edit just as the back button does.
    send(Parser::CommandType::EditWidgetName);
    EXPECT_EQ(dropdowns.CurrentType(), M::Default);
    EXPECT_EQ(actionBar.CurrentType(), B::EditWidgetName);
    send(Parser::CommandType::UiNavigateBack);
    EXPECT_EQ(actionBar.CurrentType(), B::WidgetEditor);
    manager.OnActionBarTitleClick();
    EXPECT_EQ(actionBar.CurrentType(), B::EditWidgetName);
    // The catalog's bar also has a title, but a click on it must not start a rename.
    actionBar.SetState(B::PluginCatalog);
    manager.OnActionBarTitleClick();
    EXPECT_EQ(actionBar.CurrentType(), B::PluginCatalog) << "only the widget editor's bars rename";
}


// The GUI layer's action-bar clicks reach the manager; the drawer drives the bar.
class ActionBarClicksTest : public BackChainTest {
public:
    // Runs once all members exist, including the layer and the drawer whose addresses the manager
    // was given.
    ActionBarClicksTest() { clicks.Initialize(); }

    PVA::GUI::GUIView layer;
    PVA::GUI::NavigationDrawerStateController drawer;
    // Works on the same machines as the base fixture's manager, but only this one knows the layer,
    // the drawer and the catalog reload. A click on the layer is therefore answered once.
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
    // No dropdown or name edit is open any more, so the chain gets as far as leaving the editor.
    // An entry count of 2 would mean that the click was handled twice.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "exit_editor="), 1) << "the back arrow runs the back chain once";

    // Search works on the open catalog: the reload count goes from 0 to 1 when the search starts
    // and to 2 when it is cancelled, which also brings back the catalog's bar.
    dropdowns.SetState(M::PluginCatalog);
    layer.OnSearchClick();
    EXPECT_EQ(actionBar.CurrentType(), B::Search);
    EXPECT_EQ(catalogReloads, 1) << "the catalog's level is rebuilt under the search";
    layer.OnCancelClick();
    EXPECT_EQ(actionBar.CurrentType(), B::PluginCatalog);
    EXPECT_EQ(catalogReloads, 2);

    dropdowns.SetState(M::Default);
    // Taken after the dropdown is closed, so a reload caused by the closing would not be blamed on
    // the two clicks.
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

// The editor's state switches reach the manager: an empty widget's editor (Initial) gets the bare
// tool bar, no selection and no grid input on its controls but the main panel; every other state
// closes the attribute panel the previous one had open.
class EditorStateFollowTest : public BackChainTest {
public:
    using ControlType = PVA::Core::Models::ControlType;
    using Role = PVA::Control::Dynamic::ControlRole;
    using EditorStateType = PVA::Core::States::EditorStateType;

    EditorStateFollowTest()
    {
        // The container is global state, so the destructor has to take it back or it would leak
        // into the next test.
        PVA::Core::StateManager::SetContainer(&container);
        appMode->SetAppModeState(AppModeType::Editor, std::string("w1"));
        // The presentation stack has a mode of its own that does not follow appMode, so both are
        // set.
        stack.mode = AppModeType::Editor;
        for (const auto& control : {mainPanel, panel, button}) {
            control->ResizeInner({4, 4});
            stack.grid.RefreshGridCells(control);
        }
        // Parents first, because each facade is created with the facade of its parent.
        mainFacade = stack.controlFacades.SetFacadeToControl(mainPanel, nullptr);
        panelFacade = stack.controlFacades.SetFacadeToControl(panel, mainFacade);
        buttonFacade = stack.controlFacades.SetFacadeToControl(button, panelFacade);
        for (const auto& facade : {mainFacade, panelFacade, buttonFacade, bare}) {
            input.Register(facade);
        }
        // Comes last, when the facades are already registered with the input manager that the
        // follower works through.
        follower->Initialize();
    }
    ~EditorStateFollowTest() override
    {
        // Disposed while the container is still set and the stack is still alive.
        mainFacade->Dispose();
        PVA::Core::StateManager::SetContainer(nullptr);
    }

    // Whether a facade's grid lines are drawn; none without a grid.
    static std::optional<bool> GridDrawn(const PVA::GUI::ControlFacade& facade)
    {
        auto* view = facade.GetControlView();
        auto* grid = view ? view->GetGridView() : nullptr;
        // No grid, no view or no cell gives no answer, which is different from false: a grid that
        // exists but has no material or is fully transparent.
        if (!facade.Grid() || !grid || !grid->Cell()) {
            return std::nullopt;
        }
        return grid->Cell()->GetMaterial() != nullptr && grid->Cell()->GetColor().a > 0;
    }
    // Gives none while the tool bar has not entered a state yet.
    std::optional<PVA::GUI::ToolBarStateType> ToolBar() const
    {
        const auto* state = toolBar.CurrentState();
        return state ? std::optional(state->GetToolBarStateType()) : std::nullopt;
    }

    PresentationSupport::PresentationStack stack;
    std::shared_ptr<PVA::Core::Models::WidgetModel> widget = WidgetTest::NewWidget("w");
    std::shared_ptr<PVA::Core::Models::ControlModel> mainPanel = stack.controlModels.Create(ControlType::MainPanel, widget, nullptr, Role::None);
    std::shared_ptr<PVA::Core::Models::ControlModel> panel = stack.controlModels.Create(ControlType::Panel, widget, mainPanel, Role::None);
    std::shared_ptr<PVA::Core::Models::ControlModel> button = stack.controlModels.Create(ControlType::Button, widget, panel, Role::None);
    std::shared_ptr<PVA::GUI::ControlFacade> mainFacade;
    std::shared_ptr<PVA::GUI::ControlFacade> panelFacade;
    std::shared_ptr<PVA::GUI::ControlFacade> buttonFacade;
    // A facade whose control is gone counts as no main panel.
    std::shared_ptr<PVA::GUI::ControlFacade> bare = std::make_shared<PVA::GUI::ControlFacade>();
    PVA::Core::Services::ControlInputManager input{grid, editor};
    PVA::GUI::ToolBarStateController toolBar;
    int panelResets = 0;
    // Held by pointer so that a test can destroy it early. It is declared after the tool bar, the
    // input and the counter that it uses. The base manager has none of these three, so their
    // changes come from this one alone.
    std::unique_ptr<PVA::GUI::UiStateManager> follower = std::make_unique<PVA::GUI::UiStateManager>(PVA::GUI::UiStateManager::Machines{
        *appMode, editor, dialogs, dropdowns, actionBar, connectionMenu, [] { return std::any(); }, [] { return std::any(); }, {}, nullptr,
        &toolBar, nullptr, nullptr, {}, &input, [this] { ++panelResets; }});
};

TEST_F(EditorStateFollowTest, AnEmptyWidgetsEditorDeselectsAndTakesTheGridInputButTheMainPanels)
{
    struct Row {
        const char* name;
        std::shared_ptr<PVA::GUI::ControlFacade> facade;
        std::optional<bool> gridDrawnAfter;
    };
    const std::vector<Row> table = {
        {"main panel", mainFacade, true}, {"panel", panelFacade, false}, {"button", buttonFacade, false}, {"no control", bare, std::nullopt}};
    // Each row starts selected and, where it has a grid, with the grid drawn. Without that, the
    // checks afterwards would pass even if the switch did nothing. The bare facade has no grid and
    // is only selected.
    for (const auto& row : table) {
        if (row.facade->Grid()) {
            row.facade->Grid()->EnableGridView(true);
            row.facade->Grid()->Draw(PVA::Core::Models::GridPropType::All);
            ASSERT_EQ(GridDrawn(*row.facade), true) << row.name << ": drawn before";
        }
        row.facade->IsSelected = true;
    }
    // Starts from a state other than EditorDefault, so that the switch is visible.
    toolBar.SetState(PVA::GUI::ToolBarStateType::Empty);
    ASSERT_EQ(ToolBar(), PVA::GUI::ToolBarStateType::Empty);

    editor.SetStateType(EditorStateType::Initial);

    EXPECT_EQ(ToolBar(), PVA::GUI::ToolBarStateType::EditorDefault);
    for (const auto& row : table) {
        EXPECT_FALSE(row.facade->IsSelected) << row.name;
        // The main panel keeps its lines (true), the panel and the button lose theirs (false), and
        // the bare facade still gives no answer.
        EXPECT_EQ(GridDrawn(*row.facade), row.gridDrawnAfter) << row.name;
    }
    EXPECT_EQ(input.SelectedControl(), nullptr);
    EXPECT_EQ(panelResets, 0) << "the empty editor has no attribute panel to close";
}

TEST_F(EditorStateFollowTest, EveryOtherEditorStateClosesTheAttributePanel)
{
    const std::vector<std::pair<EditorStateType, std::any>> table = {{EditorStateType::Default, {}},
        {EditorStateType::ControlProperties, button}, {EditorStateType::ControlPresets, {}}, {EditorStateType::Disconnect, {}}};
    for (const auto& [state, args] : table) {
        const int before = panelResets;
        // Tool bar and selection are set again for each row, so what one row leaves behind cannot
        // hide a change in the next. Each switch must add exactly one panel reset and touch
        // neither of them.
        toolBar.SetState(PVA::GUI::ToolBarStateType::Empty);
        buttonFacade->IsSelected = true;
        editor.SetStateType(state, args);
        EXPECT_EQ(panelResets, before + 1) << static_cast<int>(state);
        EXPECT_TRUE(buttonFacade->IsSelected) << static_cast<int>(state) << ": only the empty editor deselects";
        EXPECT_EQ(ToolBar(), PVA::GUI::ToolBarStateType::Empty) << static_cast<int>(state);
    }
}

TEST_F(EditorStateFollowTest, TheManagerGoneTheEditorsSwitchesReachNoOne)
{
    follower.reset();
    buttonFacade->IsSelected = true;
    // The two switches cover the two effects: ControlProperties would raise panelResets and
    // Initial would deselect the button. The base manager still hears both but has no input
    // manager or panel callback to act on.
    editor.SetStateType(EditorStateType::ControlProperties, button);
    editor.SetStateType(EditorStateType::Initial);
    EXPECT_EQ(panelResets, 0);
    EXPECT_TRUE(buttonFacade->IsSelected);
}

} // namespace
} // namespace ShellTest
