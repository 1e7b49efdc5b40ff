/*
 * Sends editor taps as click events and checks which editor state follows and which control or
 * property it carries. The action handler turns a tap into a state change on the shared
 * EditorStateController, judging it by what is selected already, so the order of taps within a
 * test matters. The marshaller reacts to the states being entered: it caches the selection and,
 * through the input manager, marks the facade of the selected control. The cached selection is
 * static and outlives a test, so it is cleared after each one.
 */
#include "app/widgets/ModeFixture.h"
#include "editor/controllers/ControlEditorActionHandler.h"
#include "editor/events/EditorEvents.h"
#include "editor/services/ControlInputManager.h"
#include "editor/services/ControlSelectionMarshaller.h"
#include "editor/states/GridStateController.h"
#include "editor/states/EditorStateController.h"
#include "engine/container/Container.h"
#include "foundation/app/AppModeState.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/view/EditorCachedObjects.h"
#include "model/controls/kinds/RadioButtonGroupModel.h"
#include "presentation/facades/ControlFacade.h"
#include "model/events/ControlEvents.h"
#include "model/kinds/KindsTestKit.h"
#include "model/widgets/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ControlEditorActionHandlerTest {
namespace {

using namespace PVA::Core::Models;
using PVA::Core::Controllers::AppModeStateController;
using PVA::Core::Controllers::EditorCachedObjects;
using PVA::Core::Controllers::EditorStateController;
using PVA::Core::States::AppModeType;
using PVA::Core::States::EditorState;
using PVA::Core::States::EditorStateType;
using ControlPtr = std::shared_ptr<ControlModel>;

// The handler and the input manager are given the same states object, so a state set directly by a
// test and one reached by a tap are the same to both. The members are declared in the order in
// which they need each other, with the marshaller last.
class ControlEditorActionHandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        container.BindFactory<PVA::Core::States::AppModeState::Factory>().FromFactory<ModeTest::PlainModeFactory>();
        container.BindInterfacesAndSelfTo<AppModeStateController>().AsSingle();
        container.FinishComposition();
        container.Resolve<AppModeStateController>().SetAppModeState(AppModeType::Editor, std::string("w1"));
        // Puts the panel under the main panel, so a control added to it has a full chain of
        // parents.
        ModelTest::Attach(mainPanel, panel);
        marshaller.Initialize();
    }
    // The two listeners are disposed first and the static caches emptied after them; controls left
    // in the caches would be kept alive and seen by the next test.
    void TearDown() override
    {
        handler.Dispose();
        marshaller.Dispose();
        EditorCachedObjects::CacheSelectedControl(nullptr);
        EditorCachedObjects::CacheSelectedProperty(nullptr);
        EditorCachedObjects::CacheSelectedAttribute(nullptr);
    }

    // Raises the event in which an editor tap ends, so neither pointer input nor the input
    // manager's own choice of control takes part.
    static void Tap(const ControlPtr& control)
    {
        PVA::Core::Signals::ControlEditorClickEvent::Invoke(PVA::Core::Signals::ControlEditorClickEventSignalData(control));
    }
    EditorStateType Current() const { return states.CurrentState()->StateType(); }
    // The control the current state works on, by uid; "-" for none.
    std::string Subject() const
    {
        // The argument of a state need not be a control: it can be absent, or a property when
        // attributes are open. ArgAs then gives null, and the answer is the dash.
        const auto control = EditorState::ArgAs<ControlModel>(states.CurrentState()->Args());
        return control ? control->Uid() : "-";
    }
    ControlPtr Add(const ControlPtr& parent, const std::string& uid, ControlType type)
    {
        auto control = WidgetTest::NewTyped(uid, type);
        ModelTest::Attach(parent, control);
        return control;
    }

    engine::Container container;
    std::shared_ptr<WidgetTest::WidgetModel> widget = WidgetTest::NewWidget("w1");
    ControlPtr mainPanel = WidgetTest::AddMainPanel(widget, "main");
    ControlPtr panel = WidgetTest::NewTyped("panel", ControlType::Panel);
    EditorStateController states;
    PVA::Core::Controllers::ControlEditorActionHandler handler{states};
    PVA::Core::Controllers::GridStateController grid;
    PVA::Core::Services::ControlInputManager input{grid, states};
    // Caches the selection as states are entered.
    PVA::Core::Services::ControlSelectionMarshaller marshaller{input};
};

// After the second tap only the loss of the selection is checked, not which state takes its place.
TEST_F(ControlEditorActionHandlerTest, ATapSelectsAndASecondTapOnTheSameControlDeselects)
{
    const auto label = Add(panel, "label", ControlType::Label);
    Tap(label);
    EXPECT_EQ(Current(), EditorStateType::ControlProperties);
    EXPECT_EQ(Subject(), "label");
    Tap(label);
    EXPECT_NE(Current(), EditorStateType::ControlProperties);
    EXPECT_EQ(Subject(), "-");
}

TEST_F(ControlEditorActionHandlerTest, ALockedPanelIsSelectedFirstThenTheTappedControl)
{
    // The lock sits on the parent and not on the tapped label. The first tap therefore goes to the
    // panel, and once the panel is the selected control the same tap reaches the label.
    WidgetTest::AddAttribute(panel, PropertyType::General, AttributeType::Locked, true);
    const auto label = Add(panel, "label", ControlType::Label);
    Tap(label);
    EXPECT_EQ(Subject(), "panel");
    Tap(label);
    EXPECT_EQ(Subject(), "label");
}

TEST_F(ControlEditorActionHandlerTest, GroupedControlsSelectTheirGroupFirst)
{
    const auto tabs = Add(panel, "tabs", ControlType::Tabs);
    const auto tab = Add(tabs, "tab", ControlType::Tab);
    const auto bar = Add(panel, "bar", ControlType::ToggleBar);
    const auto barButton = Add(bar, "barButton", ControlType::Button);
    std::shared_ptr<RadioButtonGroupModel> group = KindsTest::Make<RadioButtonGroupModel>("group");
    ModelTest::Attach(panel, group);
    const auto radio = Add(group, "radio", ControlType::Radiobutton);

    // Both taps go to the same control; what differs is what is selected when each arrives.
    struct Case {
        ControlPtr first;
        const char* firstSelects;
        const char* secondSelects;
    };
    // A tab or a bar's button is reached by the second tap, once its container is selected. A
    // radio button is not: both taps give the group, so the last row expects the same uid twice.
    const Case cases[] = {
        {tab, "tabs", "tab"},
        {barButton, "bar", "barButton"},
        {radio, "group", "group"},
    };
    for (const Case& c : cases) {
        // Starts every case with the main panel selected, so that a control selected by the
        // previous case cannot affect the first tap.
        states.SetStateType(EditorStateType::ControlProperties, mainPanel);
        Tap(c.first);
        EXPECT_EQ(Subject(), c.firstSelects) << c.first->Uid();
        Tap(c.first);
        EXPECT_EQ(Subject(), c.secondSelects) << c.first->Uid();
    }
}

TEST_F(ControlEditorActionHandlerTest, TappingTheSelectedMainPanelOpensThePresetsAndViewModeIgnoresTaps)
{
    // A separate model of type MainPanel, not the fixture's member, though it has the same uid. It
    // is put into the state directly, so the tap finds it already selected; where an ordinary
    // control would be deselected, the main panel opens its presets.
    const ControlPtr main = WidgetTest::NewTyped("main", ControlType::MainPanel);
    states.SetStateType(EditorStateType::ControlProperties, main);
    Tap(main);
    EXPECT_EQ(Current(), EditorStateType::ControlPresets);

    container.Resolve<AppModeStateController>().SetAppModeState(AppModeType::View);
    // Leaves the presets first, so that a state still at Default after the tap shows the tap was
    // ignored. In Editor mode the same tap on a label would select it.
    states.SetStateType(EditorStateType::Default);
    Tap(Add(panel, "label", ControlType::Label));
    EXPECT_EQ(Current(), EditorStateType::Default);
}

TEST_F(ControlEditorActionHandlerTest, AnOpenPropertyFollowsTheTapToAControlOfTheSameType)
{
    const auto first = Add(panel, "first", ControlType::Button);
    const auto second = Add(panel, "second", ControlType::Button);
    const auto label = Add(panel, "label", ControlType::Label);
    // Both buttons get the Text property, because the open property can move only to a control
    // that has one too; the label gets none and is of another type.
    for (const auto& control : {first, second}) {
        WidgetTest::AddAttribute(control, PropertyType::Text, AttributeType::Text, std::string("t"));
    }
    // The state is entered directly with a property as its argument, which does not pass on the
    // control as such. The caches are therefore filled by hand with the control and property that
    // would be open.
    EditorCachedObjects::CacheSelectedControl(first);
    EditorCachedObjects::CacheSelectedProperty(first->GetPropertyEditable(PropertyType::Text));
    states.SetStateType(EditorStateType::ControlPropertyAttributes, first->GetPropertyEditable(PropertyType::Text));

    Tap(second);
    EXPECT_EQ(Current(), EditorStateType::ControlPropertyAttributes);
    // It must be the second button's own property object; the first one's, though of the same
    // type, would leave the editor changing the wrong control.
    EXPECT_EQ(EditorState::ArgAs<IProperty>(states.CurrentState()->Args()), second->GetPropertyEditable(PropertyType::Text));
    EXPECT_EQ(EditorCachedObjects::GetCachedSelectedControl(), second);

    // No property can be carried over to the label, so the tap falls back to plain selection.
    Tap(label);
    EXPECT_EQ(Current(), EditorStateType::ControlProperties);
    EXPECT_EQ(Subject(), "label");
}

TEST_F(ControlEditorActionHandlerTest, TheSelectedControlsFacadeIsMarkedUntilItsStateIsLeft)
{
    const auto label = Add(panel, "label", ControlType::Label);
    std::shared_ptr<RadioButtonGroupModel> group = KindsTest::Make<RadioButtonGroupModel>("group");
    ModelTest::Attach(panel, group);
    const auto radio = Add(group, "radio", ControlType::Radiobutton);
    // The marks live on real facades. Each is set on its control and also registered with the
    // input manager, which the marshaller works through.
    for (const auto& control : {label, radio}) {
        auto facade = std::make_shared<PVA::GUI::ControlFacade>(control);
        control->SetFacade(facade);
        input.Register(facade);
    }
    const auto labelFacade = PVA::GUI::ControlFacade::Of(*label);
    // No tap is needed: the mark follows the state, whoever sets it.
    states.SetStateType(EditorStateType::ControlProperties, label);
    EXPECT_TRUE(labelFacade->IsSelected);
    EXPECT_EQ(EditorCachedObjects::GetCachedSelectedControl(), label);

    // Moving from the label to the radio button changes only the state's argument, not its type,
    // and still counts as leaving the label.
    states.SetStateType(EditorStateType::ControlProperties, radio);
    EXPECT_FALSE(labelFacade->IsSelected) << "left with its state";
    EXPECT_FALSE(PVA::GUI::ControlFacade::Of(*radio)->IsSelected) << "a grouped radio button is never marked";

    // Raises the event directly without entering the multi-selection state, so the two flags below
    // come from the event alone.
    const auto toggle = [&] {
        PVA::Core::Signals::SelectControlInMultipleSelectionStateEvent::Invoke(
            PVA::Core::Signals::SelectControlInMultipleSelectionStateEventSignalData(label));
    };
    toggle();
    EXPECT_TRUE(labelFacade->IsSelected && labelFacade->SelectedInSelectMode);
    toggle();
    EXPECT_FALSE(labelFacade->IsSelected || labelFacade->SelectedInSelectMode) << "a second tap takes it out again";
    // A facade holds its control: the pair is let go here, or neither is ever freed.
    for (const auto& control : {label, radio}) {
        control->SetFacade(nullptr);
    }
}

} // namespace
} // namespace ControlEditorActionHandlerTest
