/*
 * Checks StateManager's static access to the editor's state machines. The fixture owns the
 * machines, binds them to a container and hands that container to StateManager, whose accessors
 * must then return those same objects. Its query functions report the type of a machine's current
 * state, or an empty optional when there is none. Since the container pointer and the cached
 * machines are static, each fixture test sets the container first and clears it at the end.
 */
#include "editor/states/EditorState.h"
#include "editor/states/EditorStateController.h"
#include "editor/states/GridState.h"
#include "editor/states/GridStateController.h"
#include "editor/states/PresetEditorState.h"
#include "editor/states/PresetEditorStateController.h"
#include "engine/container/Container.h"
#include "engine/container/ResolveError.h"
#include "foundation/states/StateManager.h"
#include "editor/states/ViewStateController.h"
#include "network/states/NetworkState.h"
#include "network/states/NetworkStateController.h"
#include "panels/states/EditorAttributePanelStateController.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/IconPickerStateController.h"
#include "shell/states/NavigationDrawerStateController.h"
#include "shell/states/ToolBarStateController.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>

namespace StatesTest {
namespace {

using PVA::Core::StateManager;
namespace Controllers = PVA::Core::Controllers;
namespace States = PVA::Core::States;

// A do-nothing state of any machine's kind.
template <class Base>
class QuietState : public Base {
public:
    // Base has to provide StateTypeEnum and a constructor taking it; the value given here is what
    // the queries later report.
    explicit QuietState(typename Base::StateTypeEnum type) : Base(type) {}
    ::PVA::Core::States::StateEntityType StateEntityType() const override
    {
        // The same kind is returned whatever Base is, which does no harm here because the tests
        // look only at the state type.
        return ::PVA::Core::States::StateEntityType::Editor;
    }
    void OnUpdate() override {}
    void OnStateEnter(const std::any&) override {}
    void OnStateExit() override {}
    void Dispose() override {}
};

// Every machine StateManager reaches, bound as instances.
class StateManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // FromInstance binds the fixture's own object, so the accessors can be checked by address.
        container.Bind<PVA::Core::ViewStateController>().FromInstance(view);
        container.Bind<Controllers::EditorStateController>().FromInstance(editor);
        container.Bind<Controllers::GridStateController>().FromInstance(grid);
        container.Bind<PVA::Network::NetworkStateController>().FromInstance(network);
        container.Bind<PVA::GUI::ToolBarStateController>().FromInstance(toolBar);
        container.Bind<PVA::GUI::ActionBarStateController>().FromInstance(actionBar);
        container.Bind<PVA::GUI::IconPickerStateController>().FromInstance(iconPicker);
        container.Bind<PVA::GUI::NavigationDrawerStateController>().FromInstance(drawer);
        container.Bind<PVA::GUI::EditorAttributePanelStateController>().FromInstance(panel);
        StateManager::SetContainer(&container);
    }
    // Clears the static pointer before the fixture's container is destroyed, so the next test does
    // not start with a dangling one.
    void TearDown() override { StateManager::SetContainer(nullptr); }

    PVA::Core::ViewStateController view;
    Controllers::EditorStateController editor;
    Controllers::GridStateController grid;
    // Not bound in SetUp: StateManager finds this machine through its static instance, which
    // constructing it here sets.
    Controllers::PresetEditorStateController presetEditor;
    PVA::Network::NetworkStateController network;
    PVA::GUI::ToolBarStateController toolBar;
    PVA::GUI::ActionBarStateController actionBar;
    PVA::GUI::IconPickerStateController iconPicker;
    PVA::GUI::NavigationDrawerStateController drawer;
    PVA::GUI::EditorAttributePanelStateController panel;
    // Declared last, so it is destroyed before the machines it refers to.
    engine::Container container;
};

TEST_F(StateManagerTest, AccessorsGiveTheContainersMachines)
{
    EXPECT_EQ(&StateManager::ViewStateController(), &view);
    EXPECT_EQ(&StateManager::EditorStateController(), &editor);
    EXPECT_EQ(&StateManager::NetworkStateController(), &network);
    EXPECT_EQ(&StateManager::ToolBarStateController(), &toolBar);
    EXPECT_EQ(&StateManager::ActionBarStateController(), &actionBar);
    EXPECT_EQ(&StateManager::IconPicketStateController(), &iconPicker);
    EXPECT_EQ(&StateManager::NavigationDrawerStateController(), &drawer);
    EXPECT_EQ(&StateManager::EditorAttributePanelStateController(), &panel);
}

TEST_F(StateManagerTest, QueriesAreAbsentUntilTheMachineHasAState)
{
    // The grid and editor machines are the exceptions: they start in Default.
    EXPECT_EQ(StateManager::GetGridStateType(), States::GridStateType::Default);
    EXPECT_EQ(StateManager::GetEditorStateType(), States::EditorStateType::Default);
    // The machine exists but has not been given a state, and that alone makes the query empty.
    EXPECT_FALSE(StateManager::GetPresetEditorState().has_value());
    EXPECT_EQ(StateManager::GetNetworkStateType(), PVA::Network::NetworkStateType::Default);  // its machine starts there

    // Quiet states stand in for the real ones, so only the reported type changes and no editor
    // behaviour runs.
    grid.SetState(std::make_unique<QuietState<States::GridState>>(States::GridStateType::Resize));
    editor.SetState(std::make_unique<QuietState<States::EditorState>>(States::EditorStateType::Default));
    presetEditor.SetState(std::make_unique<QuietState<States::PresetEditorState>>(States::PresetEditorStateType::Enable));
    // This machine takes a type value and creates the state itself, unlike the three above, which
    // are handed a finished state.
    network.SetState(PVA::Network::NetworkStateType::Connected);

    EXPECT_EQ(StateManager::GetGridStateType(), States::GridStateType::Resize);
    EXPECT_EQ(StateManager::GetEditorStateType(), States::EditorStateType::Default);
    EXPECT_EQ(StateManager::GetPresetEditorState(), States::PresetEditorStateType::Enable);
    EXPECT_EQ(StateManager::GetNetworkStateType(), PVA::Network::NetworkStateType::Connected);
}

TEST_F(StateManagerTest, PresetEditorQueryIsAbsentWithoutItsInstance)
{
    // Empties the static slot while presetEditor itself is still alive, so the query has to cope
    // with a null instance.
    Controllers::PresetEditorStateController::ResetInstance();
    EXPECT_FALSE(StateManager::GetPresetEditorState().has_value());
}

TEST_F(StateManagerTest, MachinesAreCachedUntilTheContainerIsReplaced)
{
    // Fills the cache first; without this call the later check would not show that replacing the
    // container drops a cached machine.
    EXPECT_EQ(&StateManager::ViewStateController(), &view);
    engine::Container other;
    PVA::Core::ViewStateController otherView;
    other.Bind<PVA::Core::ViewStateController>().FromInstance(otherView);
    StateManager::SetContainer(&other);
    EXPECT_EQ(&StateManager::ViewStateController(), &otherView);
    // The new container has no editor machine, so the call must throw rather than fall back to the
    // one in the fixture's container.
    EXPECT_THROW(StateManager::EditorStateController(), engine::ResolveError);
}

TEST(StateManager, AskingWithoutAContainerFails)
{
    // Set explicitly, because the pointer is shared by the whole process and the result should not
    // depend on which test ran before.
    StateManager::SetContainer(nullptr);
    // Having no container is reported with the same exception type as a missing binding, so
    // callers need to handle only one.
    EXPECT_THROW(StateManager::ToolBarStateController(), engine::ResolveError);
}

} // namespace
} // namespace StatesTest
