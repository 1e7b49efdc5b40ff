// How a widget follows the device from one orientation to the other: in the editor, in the
// preset editor, in view mode without a link, and when a received layout is drawn.
#include "app/widgets/ModeFixture.h"
#include "editor/controllers/EditorController.h"
#include "editor/controllers/GridController.h"
#include "editor/orientation/EditorOrientationStrategy.h"
#include "editor/orientation/PresetEditorOrientationStrategy.h"
#include "editor/orientation/ViewOrientationStrategy.h"
#include "editor/states/EditorStateController.h"
#include "editor/states/GridState.h"
#include "editor/states/GridStateController.h"
#include "engine/container/Container.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/states/StateManager.h"
#include "model/contracts/ICommand.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetTestKit.h"
#include "presentation/grid/GridHelper.h"

#include "editor/EditorTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace OrientationStrategiesTest {
namespace {

using EditorTest::QuietGridState;
using EditorTest::StubFacade;

using namespace PVA::Core::Models;
using PVA::Core::Services::EditorOrientationStrategy;
using PVA::Core::Services::PresetEditorOrientationStrategy;
using PVA::Core::Services::ViewOrientationStrategy;
using PVA::Core::States::ApplicationOrientation;
using PVA::Core::States::EditorStateType;
using ControlPtr = std::shared_ptr<ControlModel>;

// Turns controls of one widget between landscape and portrait and checks where each ends up,
// whether it shows, and which toasts and commands result. Each control carries a live place plus
// one stored entry per orientation; a turn moves data between the two. The fixture builds a layout
// holding widget "w1" and its main panel, and tests hang controls under that panel before running
// a strategy on it. Toasts and commands arrive through event subscriptions, so a test reads them
// from the fixture after the turn.
struct Placement {
    engine::Vector2 position;
    GSize outer;
};

class OrientationStrategiesTest : public ::testing::Test {
protected:
    // The order matters: bindings are closed by FinishComposition, the container is then published
    // through StateManager, and only after that is the mode controller resolved and put in Editor
    // mode for "w1", the uid the fixture's widget has. The panel starts at 17 by 5 cells inside
    // and outside, the landscape size that the tests see change to 6 by 10.
    void SetUp() override
    {
        container.BindFactory<PVA::Core::States::AppModeState::Factory>().FromFactory<ModeTest::PlainModeFactory>();
        container.BindInterfacesAndSelfTo<PVA::Core::Controllers::AppModeStateController>().AsSingle();
        container.Bind<PVA::Core::Controllers::GridStateController>().FromInstance(gridStates);
        container.FinishComposition();
        PVA::Core::StateManager::SetContainer(&container);
        container.Resolve<PVA::Core::Controllers::AppModeStateController>().SetAppModeState(PVA::Core::States::AppModeType::Editor,
                                                                                           std::string("w1"));
        gridStates.SetState(std::make_unique<QuietGridState>());

        layout->SetUid("layout");
        widget->SetParent(layout);
        layout->AddChild(widget);
        editor.layout = layout;
        editor.widget = widget;
        panel->ResizeInner({17, 5});
        panel->OuterSize().SetValue({17, 5});

        toasts = PVA::Core::Signals::CreateToastEvent::SubscribeToken([this](const auto& data) { toastTexts.push_back(data.Message); });
        // The undo stack's part: each command is done and its subject noted.
        commands = PVA::Core::Signals::ExecuteCommandEvent::SubscribeToken([this](const auto& data) {
            // No undo stack runs here, so the fixture has to carry out the command itself; without
            // this call a Hidden attribute would keep its old value and the checks on it would
            // fail.
            data.Command->Do();
            ++commandCount;
        });
    }
    // Runs before the members are destroyed, so the global pointer is cleared while the container
    // it points to still exists and no later test finds a dangling one.
    void TearDown() override { PVA::Core::StateManager::SetContainer(nullptr); }

    // A control under the main panel, placed live as its landscape entry says.
    ControlPtr Add(const std::string& uid, const Placement& landscape, const Placement* portrait)
    {
        // A null portrait leaves the portrait entry at its default, which is how the strategies
        // recognise a control with no place there. The live position and outer size are set apart
        // from the entries, because a turn away from landscape starts from what is live.
        auto control = WidgetTest::NewTyped(uid, ControlType::Panel);
        ModelTest::Attach(panel, control);
        SetEntry(control, ApplicationOrientation::L, landscape);
        if (portrait) {
            SetEntry(control, ApplicationOrientation::P, *portrait);
        }
        control->Move(landscape.position);
        control->OuterSize().SetValue(landscape.outer);
        return control;
    }
    static void SetEntry(const ControlPtr& control, ApplicationOrientation orientation, const Placement& placement)
    {
        const auto& props = *control->OrientationProperties();
        const auto& slot = orientation == ApplicationOrientation::P ? props.P() : props.L();
        slot->SetPosition(placement.position);
        slot->SetOuterSize(placement.outer);
        // Inner and outer size get the same value, so a placement here has no difference between
        // frame and content.
        slot->SetInnerSize(placement.outer);
    }
    // The attribute starts as false, meaning not hidden. Controls without it can still be hidden
    // by a turn, but then no command is issued.
    static std::shared_ptr<IAttribute> AddHidden(const ControlPtr& control)
    {
        return WidgetTest::AddAttribute(control, PropertyType::General, AttributeType::Hidden, DynamicValue(false));
    }
    void Turn(ApplicationOrientation to, ApplicationOrientation from)
    {
        EditorOrientationStrategy(&editor, states, grid).MoveToOrientation(to, from);
    }
    // Visibility is checked along with the place, since a hidden control could still hold the
    // expected position. The uid is printed because several controls go through this helper in one
    // test.
    static void ExpectAt(const ControlPtr& control, engine::Vector2 position, GSize outer)
    {
        EXPECT_TRUE(control->IsVisible().Value()) << control->Uid();
        EXPECT_EQ(control->Position().Value(), position) << control->Uid();
        EXPECT_EQ(control->OuterSize().Value(), outer) << control->Uid();
    }

    engine::Container container;
    PVA::Core::Controllers::GridStateController gridStates;
    // Declared ahead of the grid controller because members are initialised in declaration order
    // and the controller is constructed from this helper. The same holds for the widget and the
    // panel further down.
    PVA::GUI::GridHelper helper{nullptr, PVA::GUI::GridSettings{1, {1, 1}, {24, 24}, {4, 4}, {2, 2}}};
    PVA::Core::Controllers::GridController grid{helper};
    PVA::Core::Controllers::EditorStateController states;
    EditorTest::EditedWidget editor;
    std::shared_ptr<ApplicationLayoutModel> layout = std::make_shared<ApplicationLayoutModel>();
    std::shared_ptr<WidgetTest::WidgetModel> widget = WidgetTest::NewWidget("w1");
    ControlPtr panel = WidgetTest::AddMainPanel(widget, "main");
    std::vector<std::string> toastTexts;
    int commandCount = 0;
    // The subscriptions come last so that they are destroyed first, before the list and the
    // counter their callbacks write to through the fixture.
    engine::Subscription toasts;
    engine::Subscription commands;
};

TEST_F(OrientationStrategiesTest, TheEditorHidesWhatHasNoPortraitPlaceAndTurningBackRestoresEveryPlace)
{
    // Control a has a place in both orientations: (1,1) sized 2 by 1 in landscape and (1,3) sized
    // 1 by 1 in portrait. Control b has only the landscape one, so the same turn must move a and
    // hide b.
    const Placement both{{1, 3}, {1, 1}};
    const auto a = Add("a", {{1, 1}, {2, 1}}, &both);
    const auto b = Add("b", {{3, 1}, {2, 1}}, nullptr);
    const auto bHidden = AddHidden(b);

    Turn(ApplicationOrientation::P, ApplicationOrientation::L);
    ExpectAt(a, {1, 3}, {1, 1});
    EXPECT_FALSE(b->IsVisible().Value());
    EXPECT_TRUE(bHidden->GetValue<bool>()) << "the hidden state is recorded through the undo stack";
    EXPECT_EQ(commandCount, 1);
    EXPECT_EQ(panel->InnerSize().Value(), (GSize{6, 10})) << "a landscape-made panel gets the portrait grid";
    EXPECT_EQ(toastTexts, (std::vector<std::string>{"You have 1 hidden controls"}));

    // Changes only the live position; the portrait entry still says (1,3). The turn back must
    // therefore store the live place in the entry of the orientation it leaves before loading the
    // landscape one.
    a->Move({2, 4}); // edited in portrait
    Turn(ApplicationOrientation::L, ApplicationOrientation::P);
    ExpectAt(a, {1, 1}, {2, 1});
    ExpectAt(b, {3, 1}, {2, 1});
    EXPECT_FALSE(bHidden->GetValue<bool>());
    // Only b is listed, because a stayed visible through both turns and had nothing to restore.
    EXPECT_EQ(editor.restored, (std::vector<std::string>{"b"})) << "a control shown again without views gets them";
    EXPECT_EQ(panel->InnerSize().Value(), (GSize{17, 5}));
    EXPECT_EQ(toastTexts.size(), 1u) << "nothing hidden, nothing said";

    Turn(ApplicationOrientation::P, ApplicationOrientation::L);
    // Proves the edit was saved: the control returns to (2,4), not to the (1,3) it was first
    // given, and keeps its portrait size of 1 by 1.
    ExpectAt(a, {2, 4}, {1, 1});
}

TEST_F(OrientationStrategiesTest, TheEditorCountsEveryHiddenControlAndLeavesASelectionThatBecameHidden)
{
    const Placement portrait{{1, 1}, {1, 1}};
    Add("kept", {{1, 1}, {1, 1}}, &portrait);
    const auto selected = Add("x", {{2, 1}, {1, 1}}, nullptr);
    Add("y", {{3, 1}, {1, 1}}, nullptr);
    Add("z", {{4, 1}, {1, 1}}, nullptr);
    // The selected control is one of the three without a portrait place, so the turn hides the
    // very control the state refers to.
    states.SetStateType(EditorStateType::ControlProperties, selected);
    // Guards the later inequality check, which would pass for no reason if the state had never
    // been entered.
    ASSERT_EQ(states.CurrentState()->StateType(), EditorStateType::ControlProperties);

    Turn(ApplicationOrientation::P, ApplicationOrientation::L);
    // One toast carries the total: of four controls, "kept" has a portrait entry and x, y and z do
    // not, which gives 3.
    EXPECT_EQ(toastTexts, (std::vector<std::string>{"You have 3 hidden controls"}));
    EXPECT_NE(states.CurrentState()->StateType(), EditorStateType::ControlProperties) << "the hidden control is deselected";
    EXPECT_EQ(commandCount, 0) << "no Hidden attribute, no command";
}

TEST_F(OrientationStrategiesTest, TheEditorDoesNothingWithoutALoadedLayout)
{
    const auto b = Add("b", {{3, 1}, {2, 1}}, nullptr);
    // Clears only the editor's reference; the fixture still holds the layout, so the models stay
    // alive and can be inspected.
    editor.layout = nullptr;
    Turn(ApplicationOrientation::P, ApplicationOrientation::L);
    EXPECT_TRUE(b->IsVisible().Value());
    // The portrait entry must stay at its default too, so a turn without a layout writes no data
    // as well as hiding nothing.
    EXPECT_TRUE(b->OrientationProperties()->IsDataDefault(ApplicationOrientation::P));
}

TEST_F(OrientationStrategiesTest, ThePresetEditorFillsAMissingPlaceFromTheOtherOrientation)
{
    const auto b = Add("b", {{3, 1}, {2, 1}}, nullptr);
    // Works from the panel passed in. Unlike the widget editor, it shows a control lacking a
    // portrait entry at its landscape place, (3,1) sized 2 by 1, and writes that entry, so there
    // is nothing to hide or report.
    PresetEditorOrientationStrategy(panel, &editor, grid).MoveToOrientation(ApplicationOrientation::P, ApplicationOrientation::L);
    ExpectAt(b, {3, 1}, {2, 1});
    EXPECT_FALSE(b->OrientationProperties()->IsDataDefault(ApplicationOrientation::P));
    EXPECT_TRUE(toastTexts.empty());
}

// What drawing a received layout runs for the screen's orientation.
TEST_F(OrientationStrategiesTest, AReceivedLayoutShowsEachControlInTheEntryOfTheOrientation)
{
    const Placement portrait{{2, 5}, {3, 2}};
    const auto placed = Add("placed", {{1, 1}, {2, 1}}, &portrait);
    const auto landscapeOnly = Add("landscapeOnly", {{3, 1}, {2, 1}}, nullptr);
    // Built by hand because Add would write a landscape entry. With both entries at their defaults
    // the control has no orientation data to follow, so it must stay visible at its live place,
    // (4,4), rather than be hidden like a control with an entry for the other orientation only.
    auto older = WidgetTest::NewTyped("older", ControlType::Panel); // a record without entries
    ModelTest::Attach(panel, older);
    older->Move({4, 4});
    older->OuterSize().SetValue({1, 1});
    SetEntry(panel, ApplicationOrientation::L, {{0, 0}, {17, 5}}); // made in landscape

    // A static call that takes just the panel and the target orientation: there is no orientation
    // being left, so no live place is to be saved first.
    EditorOrientationStrategy::SetGridPropertiesFromOrientationProperties(panel, ApplicationOrientation::P);
    ExpectAt(placed, {2, 5}, {3, 2});
    EXPECT_FALSE(landscapeOnly->IsVisible().Value()) << "no portrait entry: hidden";
    ExpectAt(older, {4, 4}, {1, 1});
    EXPECT_EQ(panel->InnerSize().Value(), (GSize{6, 10}));
    EXPECT_EQ(commandCount, 0) << "nothing of a received layout goes to the undo stack";
}

TEST_F(OrientationStrategiesTest, ViewModeWithoutALinkKeepsEveryControlShown)
{
    const Placement portrait{{1, 1}, {1, 1}};
    const auto a = Add("a", {{1, 1}, {2, 1}}, &portrait);
    const auto b = Add("b", {{3, 1}, {2, 1}}, nullptr);
    // This control has a portrait entry, so if it ends up hidden the attribute is the reason and
    // not a missing place.
    const auto byAttribute = Add("byAttribute", {{5, 1}, {1, 1}}, &portrait);
    AddHidden(byAttribute)->SetValue(ModelTest::Holder(DynamicValue(true)), false);
    // The live flag is set by hand to agree with the attribute, giving the state a hidden control
    // would have before the turn.
    byAttribute->SetVisibility(false);
    // A static value outlives a single test, so it is emptied here to make the final check
    // independent of what ran earlier.
    ViewOrientationStrategy::OrientationBeforeRequest.reset();

    ViewOrientationStrategy(layout, widget, grid, nullptr).MoveToOrientation(ApplicationOrientation::P, ApplicationOrientation::L);
    EXPECT_TRUE(a->IsVisible().Value());
    // b has no portrait entry yet stays shown, because other controls of the widget do have one.
    // The next test covers the case where none has.
    EXPECT_TRUE(b->IsVisible().Value());
    EXPECT_FALSE(byAttribute->IsVisible().Value()) << "what the Hidden attribute hides stays hidden";
    EXPECT_FALSE(ViewOrientationStrategy::OrientationBeforeRequest.has_value()) << "nothing was asked for";
    EXPECT_TRUE(toastTexts.empty());
}

TEST_F(OrientationStrategiesTest, ViewModeSaysWhenTheWidgetHasNothingForTheOrientation)
{
    // The only control has no portrait entry, so the widget as a whole offers nothing for
    // portrait: the control is hidden and a message about the widget replaces the count of hidden
    // controls.
    const auto a = Add("a", {{1, 1}, {2, 1}}, nullptr);
    ViewOrientationStrategy(layout, widget, grid, nullptr).MoveToOrientation(ApplicationOrientation::P, ApplicationOrientation::L);
    EXPECT_FALSE(a->IsVisible().Value());
    EXPECT_EQ(toastTexts, (std::vector<std::string>{"Portrait widget not available"}));
}

} // namespace
} // namespace OrientationStrategiesTest
