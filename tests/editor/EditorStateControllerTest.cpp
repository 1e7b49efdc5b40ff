/*
 * Checks the editor state machine: which state each request builds, where its arguments come from,
 * what it announces, and where reset and back navigation lead. The fixture composes a small
 * container with the app mode controller, supplies a current widget, and records announcements and
 * control enter/exit events in vectors that the tests compare. A request passes through
 * SetStateType, which settles the arguments, leaves the old state and enters the new one. The
 * selection cache is static and shared with the states, so tests set it deliberately and the
 * fixture clears it afterwards. Reset and back navigation also depend on the app mode, which a
 * test has to set before calling them.
 */
#include "app/widgets/ModeFixture.h"
#include "editor/events/EditorEvents.h"
#include "editor/states/EditorControlPropertyAttributeEditState.h"
#include "editor/states/EditorStateChangeObserver.h"
#include "editor/states/EditorStateController.h"
#include "engine/container/Container.h"
#include "foundation/app/AppModeState.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/view/EditorCachedObjects.h"
#include "foundation/view/IPVAController.h"
#include "model/kinds/KindsTestKit.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/events/NetworkEvents.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using PVA::Core::Controllers::AppModeStateController;
using PVA::Core::Controllers::EditorCachedObjects;
using PVA::Core::Controllers::EditorStateController;
using PVA::Core::Models::ControlModel;
using PVA::Core::Models::IAttribute;
using PVA::Core::Models::IProperty;
using PVA::Core::Models::PropertyType;
using PVA::Core::States::AppModeType;
using PVA::Core::States::EditorState;
using PVA::Core::States::EditorStateType;
namespace Signals = PVA::Core::Signals;

// The widget the editor works on.
class CurrentWidget final : public PVA::Core::Controllers::IPVAController {
public:
    std::shared_ptr<PVA::Core::Models::ILayout> GetActiveLayoutModel() const override { return nullptr; }
    // The interface returns a reference, so the layout has to be a member that lives as long as
    // this object; a local would leave the caller with a dangling reference.
    const std::shared_ptr<PVA::Core::Models::ILayout>& LastSelectedLayout() const override { return layout; }
    std::shared_ptr<PVA::Core::Models::IWidget> GetCurrentWidget() const override { return widget; }
    void ReturnToPreviouslyFocusedWidget() override {}
    void Activate() override {}
    void UnloadActiveLayout() override {}
    void DrawUnloadedLayout() override {}
    std::shared_ptr<PVA::Core::Models::ILayout> layout;
    std::shared_ptr<PVA::Core::Models::IWidget> widget;
};

// Members are destroyed in reverse order, so the subscriptions go first, before the vectors their
// callbacks write to and before the controller. The container is declared first and therefore
// outlives everything that relies on it.
class EditorStateControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The factory and the controller are bound before composition is finished, and the
        // controller is resolved only after that.
        container.BindFactory<PVA::Core::States::AppModeState::Factory>().FromFactory<ModeTest::PlainModeFactory>();
        container.BindInterfacesAndSelfTo<AppModeStateController>().AsSingle();
        container.FinishComposition();
        appMode = &container.Resolve<AppModeStateController>();
        current.widget = widget;
        // One switch is announced on two channels, the controller's own observable and a global
        // event. They are recorded separately so that a test can tell if one of them fails or
        // fires twice.
        changes = states.OnStateChanged().Subscribe([this](EditorStateType type) { announced.push_back(type); });
        published = Signals::EditorStateChangeEvent::SubscribeToken(
            [this](const Signals::EditorStateChangeEvent::SignalData& data) { broadcast.push_back(data.StateType); });
        // Enter and exit go into one shared list, which keeps their relative order; two lists
        // could not show that the old state is left before the new one is entered.
        entering = Signals::EditorStateWorkingWithControlEnteringEvent::SubscribeToken(
            [this](const auto& data) { work.push_back("enter " + data.ControlModel->Uid()); });
        exiting = Signals::EditorStateWorkingWithControlExitingEvent::SubscribeToken(
            [this](const auto& data) { work.push_back("exit " + data.ControlModel->Uid()); });
    }
    void TearDown() override
    {
        EditorCachedObjects::CacheSelectedControl(nullptr);
        EditorCachedObjects::CacheSelectedProperty(nullptr);
        EditorCachedObjects::CacheSelectedAttribute(nullptr);
    }

    EditorStateType Current() const { return states.CurrentState()->StateType(); }

    // A property of the control with `count` attributes; the first one is returned with it.
    std::pair<std::shared_ptr<IProperty>, std::shared_ptr<IAttribute>> AddProperty(const std::shared_ptr<ControlModel>& control,
                                                                                  PropertyType type, int count = 1)
    {
        // Only the first attribute is kept, while later rounds add more to the same property. A
        // count of zero would return a null attribute.
        std::shared_ptr<IAttribute> first;
        for (int i = 0; i < count; ++i) {
            auto attribute = KindsTest::AddAttribute(control, type);
            first = first ? first : attribute;
        }
        // The property is looked up after the loop, once the attributes have been added to the
        // control.
        return {control->GetProperty(type), first};
    }

    engine::Container container;
    // Borrowed from the container, which owns the controller; it is null until SetUp resolves it.
    AppModeStateController* appMode = nullptr;
    CurrentWidget current;
    std::shared_ptr<WidgetTest::WidgetModel> widget = WidgetTest::NewWidget("w1");
    std::shared_ptr<ControlModel> mainPanel = WidgetTest::AddMainPanel(widget, "main");
    // Deliberately not attached to the main panel here. The panel therefore starts without
    // children, and the resting state in editor mode depends on that.
    std::shared_ptr<ControlModel> button = ModelTest::NewControl("button");
    EditorStateController states;
    std::vector<EditorStateType> announced;
    std::vector<EditorStateType> broadcast;
    std::vector<std::string> work;
    engine::Subscription changes, published, entering, exiting;
};

TEST_F(EditorStateControllerTest, StartsInDefaultAndBuildsAStateForEveryType)
{
    EXPECT_EQ(Current(), EditorStateType::Default);
    auto [property, attribute] = AddProperty(button, PropertyType::Text);
    // The requested and the built type are separate fields because they can differ: SwipeWidget is
    // requested but Default is built. Likewise SelectControls needs a control to start, yet its
    // state keeps no arguments.
    struct Case {
        EditorStateType type;
        std::any args;
        EditorStateType built;
        bool keepsArgs;
    };
    const std::vector<Case> cases = {
        {EditorStateType::Default, {}, EditorStateType::Default, false},
        {EditorStateType::SelectControls, button, EditorStateType::SelectControls, false},
        {EditorStateType::SwipeWidget, {}, EditorStateType::Default, false},
        {EditorStateType::Disconnect, {}, EditorStateType::Disconnect, false},
        {EditorStateType::PresetEdit, {}, EditorStateType::PresetEdit, false},
        {EditorStateType::ControlProperties, button, EditorStateType::ControlProperties, true},
        {EditorStateType::ControlPropertyAttributes, property, EditorStateType::ControlPropertyAttributes, true},
        {EditorStateType::ControlPropertyAttributeEdit, attribute, EditorStateType::ControlPropertyAttributeEdit, true},
        {EditorStateType::Initial, {}, EditorStateType::Initial, false},
        {EditorStateType::ControlInnerSizeEdit, button, EditorStateType::ControlInnerSizeEdit, true},
        {EditorStateType::ControlPresets, button, EditorStateType::ControlPresets, true},
        {EditorStateType::SelectChildren, button, EditorStateType::SelectChildren, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Both records are emptied before each switch, so the comparisons below demand exactly one
        // announcement per channel for this request.
        announced.clear();
        broadcast.clear();
        states.SetStateType(c.type, c.args);
        EXPECT_EQ(Current(), c.built);
        EXPECT_EQ(states.CurrentState()->Args().has_value(), c.keepsArgs);
        // The announcements carry the requested type, also for SwipeWidget.
        EXPECT_EQ(announced, std::vector<EditorStateType>{c.type});
        EXPECT_EQ(broadcast, std::vector<EditorStateType>{c.type});
    }
}

TEST_F(EditorStateControllerTest, MissingArgumentsComeFromTheSelectionCacheOrTheMainPanel)
{
    // No arguments are passed to the next switch, so the cached button is the only source for its
    // control.
    EditorCachedObjects::CacheSelectedControl(button);
    states.SetStateType(EditorStateType::ControlProperties);
    EXPECT_EQ(EditorState::ArgAs<ControlModel>(states.CurrentState()->Args()), button);
    // The last arguments hold the control that was found, not the empty value that was passed, so
    // later commands and reloads see the real subject.
    EXPECT_EQ(EditorState::ArgAs<ControlModel>(states.GetLastArguments()), button);

    // An argument of the wrong type is replaced rather than rejected here, and the replacement is
    // the main panel even though the button was cached above.
    states.SetStateType(EditorStateType::ControlInnerSizeEdit, std::string("not a control"));
    EXPECT_EQ(EditorState::ArgAs<ControlModel>(states.CurrentState()->Args()), mainPanel);
}

TEST_F(EditorStateControllerTest, WrongArgumentsRaiseTheirErrors)
{
    struct Case {
        EditorStateType type;
        std::any args;
        std::string message;
    };
    // SelectControls distinguishes an absent argument ("args") from one of the wrong type
    // ("_targetModel"). ControlProperties fails only because nothing is cached in this test; with
    // a cached control the same call succeeds.
    const std::vector<Case> cases = {
        {EditorStateType::SelectControls, {}, "args"},
        {EditorStateType::SelectControls, std::string("x"), "_targetModel"},
        {EditorStateType::ControlProperties, {}, "args"},
        {EditorStateType::ControlPropertyAttributeEdit, button, "args should be of type IAttribute"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            states.SetStateType(c.type, c.args);
            // Reached only if the switch did not throw; without it a case that raises nothing
            // would pass unnoticed. An exception of another type is not caught here and fails the
            // test as well.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    // With no widget the inner-size editor has nothing to fall back on.
    current.widget = nullptr;
    EXPECT_THROW(states.SetStateType(EditorStateType::ControlInnerSizeEdit), std::invalid_argument);
}

TEST_F(EditorStateControllerTest, StatesAnnounceTheControlTheyWorkOnAndReenterOnTheSameType)
{
    auto [property, attribute] = AddProperty(button, PropertyType::Text);
    states.SetStateType(EditorStateType::ControlProperties, button);
    // Asking for the same type with the same control is not a no-op: the state is left and entered
    // again, which accounts for the second "exit button", "enter button" in the list below.
    states.SetStateType(EditorStateType::ControlProperties, button);
    states.SetStateType(EditorStateType::ControlPropertyAttributes, property);
    states.SetStateType(EditorStateType::Default);
    // Four switches give six entries: the first enters, the second and third each exit and enter,
    // and Default only exits. The third was given a property, yet it still reports the button as
    // its control.
    EXPECT_EQ(work, (std::vector<std::string>{"enter button", "exit button", "enter button", "exit button", "enter button",
                                              "exit button"}));
    // Going to Default does not clear the cached property; it stays selected until something
    // replaces it.
    EXPECT_EQ(EditorCachedObjects::GetCachedSelectedProperty(), property);
}

TEST_F(EditorStateControllerTest, MultipleSelectionFromTheContextMenu)
{
    PVA::Core::Services::EditorStateChangeObserver observer(states);
    // The observer has to be initialized before the event is raised, since the menu event reaches
    // the controller through it.
    observer.Initialize();
    std::vector<std::string> toggled;
    auto toggles = Signals::SelectControlInMultipleSelectionStateEvent::SubscribeToken(
        [&](const auto& data) { toggled.push_back(data.ControlModel->Uid()); });
    Signals::MultipleControlSelectionSelectInDropDownPanelEvent::Invoke(
        Signals::MultipleControlSelectionSelectInDropDownPanelEventSignalData(button));
    EXPECT_EQ(Current(), EditorStateType::SelectControls);
    // The control the menu was opened on must be toggled exactly once; a second toggle of the same
    // control would show up here as a second entry.
    EXPECT_EQ(toggled, std::vector<std::string>{"button"});
}

TEST_F(EditorStateControllerTest, ResetGoesToTheRestingStateOfTheMode)
{
    // The mode is set first because the reset chooses its state by it: Editor leads to Initial or
    // ControlPresets, View to Default.
    appMode->SetAppModeState(AppModeType::Editor, std::string("w1"));
    states.ResetToDefaultStateInAppMode();
    EXPECT_EQ(Current(), EditorStateType::Initial);

    // The first child on the main panel changes the resting state from Initial to ControlPresets.
    ModelTest::Attach(mainPanel, button);
    states.ResetToDefaultStateInAppMode();
    EXPECT_EQ(Current(), EditorStateType::ControlPresets);
    // The presets state is entered without a control here, although it keeps one when it is given
    // one.
    EXPECT_FALSE(states.CurrentState()->Args().has_value());

    appMode->SetAppModeState(AppModeType::View);
    states.ResetToDefaultStateInAppMode();
    EXPECT_EQ(Current(), EditorStateType::Default);
}

TEST_F(EditorStateControllerTest, BackNavigation)
{
    // Editor mode together with the unattached button makes Initial the resting state, which the
    // first two cases expect. Attaching the button to the main panel would turn their result into
    // ControlPresets.
    appMode->SetAppModeState(AppModeType::Editor, std::string("w1"));
    auto toggle = KindsTest::Make<PVA::Core::Models::ToggleSwitchModel>("toggle");
    auto [single, singleAttribute] = AddProperty(button, PropertyType::Text);
    auto [several, severalAttribute] = AddProperty(button, PropertyType::Border, 2);
    auto [action, tap] = AddProperty(button, PropertyType::Action);
    // The Action attribute needs a Tap value, because going back from Repeat has to find the tap
    // action among the control's actions.
    tap->SetValue(std::make_shared<PVA::Core::Models::ActionAttributeValue>(PVA::Core::Models::ActionType::Tap, std::string("x")), true);
    auto [repeat, repeatAttribute] = AddProperty(button, PropertyType::Repeat);
    auto [stateProperty, stateAttribute] = AddProperty(toggle, PropertyType::State);
    auto state0 = std::make_shared<PVA::Core::Models::Property>(PropertyType::State0);
    // The link is made in both directions: State lists State0 as a sub-property, and State0 names
    // State as its parent. The toggle case goes back along this relation.
    stateProperty->AddSubProperty(state0);
    state0->SetParent(stateProperty);

    struct Case {
        const char* name;
        EditorStateType from;
        std::any fromArgs;
        std::shared_ptr<ControlModel> cachedControl;
        std::shared_ptr<IProperty> cachedProperty;
        EditorStateType to;
        // std::any remembers the exact stored type, so the value has to be a shared_ptr to
        // ControlModel, IProperty or IAttribute. That is why the toggle and state0 are converted
        // explicitly in the rows; a shared_ptr to the concrete type would match none of the casts
        // below and go unchecked.
        std::any expectedArg; // empty: not checked
    };
    // The number of attributes decides how far back goes from an attribute editor: Text has one,
    // so its list is skipped and the control's properties open, while Border has two and returns
    // to its list. The Repeat row must stay last, because the check after the loop reads the cache
    // it leaves behind.
    const std::vector<Case> cases = {
        {"properties to rest", EditorStateType::ControlProperties, button, button, nullptr, EditorStateType::Initial, {}},
        {"presets to rest", EditorStateType::ControlPresets, {}, button, nullptr, EditorStateType::Initial, {}},
        {"attributes to properties", EditorStateType::ControlPropertyAttributes, several, button, several,
         EditorStateType::ControlProperties, button},
        {"one attribute straight to properties", EditorStateType::ControlPropertyAttributeEdit, singleAttribute, button, single,
         EditorStateType::ControlProperties, button},
        {"several attributes to the attributes", EditorStateType::ControlPropertyAttributeEdit, severalAttribute, button, several,
         EditorStateType::ControlPropertyAttributes, several},
        {"toggle state0 to its State property", EditorStateType::ControlPropertyAttributes, std::shared_ptr<IProperty>(state0),
         toggle, std::shared_ptr<IProperty>(state0), EditorStateType::ControlPropertyAttributes, stateProperty},
        {"toggle State to properties", EditorStateType::ControlPropertyAttributes, stateProperty, toggle, stateProperty,
         EditorStateType::ControlProperties, std::shared_ptr<ControlModel>(toggle)},
        {"others stay", EditorStateType::Initial, {}, button, nullptr, EditorStateType::Initial, {}},
        {"repeat to the tap action", EditorStateType::ControlPropertyAttributes, repeat, button, repeat,
         EditorStateType::ControlPropertyAttributeEdit, tap},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        states.SetStateType(c.from, c.fromArgs);
        // The cache is filled after the switch, since entering a state can change it. Back
        // navigation then sees exactly the control and property the case names.
        EditorCachedObjects::CacheSelectedControl(c.cachedControl);
        EditorCachedObjects::CacheSelectedProperty(c.cachedProperty);
        states.NavigateToPreviousState();
        EXPECT_EQ(Current(), c.to);
        const auto& args = states.CurrentState()->Args();
        // The pointer form of any_cast gives null on another type instead of throwing, so at most
        // one branch runs, and an empty expected argument skips them all.
        if (const auto* control = std::any_cast<std::shared_ptr<ControlModel>>(&c.expectedArg)) {
            EXPECT_EQ(EditorState::ArgAs<ControlModel>(args), *control);
        } else if (const auto* property = std::any_cast<std::shared_ptr<IProperty>>(&c.expectedArg)) {
            EXPECT_EQ(EditorState::ArgAs<IProperty>(args), *property);
        } else if (const auto* attribute = std::any_cast<std::shared_ptr<IAttribute>>(&c.expectedArg)) {
            EXPECT_EQ(EditorState::ArgAs<IAttribute>(args), *attribute);
        }
    }
    // The last case, a Repeat property, also selected the control's Action property.
    EXPECT_EQ(EditorCachedObjects::GetCachedSelectedProperty(), action);
}

TEST_F(EditorStateControllerTest, AttributeEditorKeepsThePickedModeOnReloadExceptForIcons)
{
    auto [text, textAttribute] = AddProperty(button, PropertyType::Text);
    auto [icon, iconAttribute] = AddProperty(button, PropertyType::Icon);
    // The mode is picked through the command event, as a real command would arrive, so the test
    // depends on the current state listening to it.
    const auto pick = [](const std::string& mode) {
        Signals::ActionCommandEvent::Invoke(Signals::ActionCommandEvent::SignalData(
            {PVA::Core::States::EditorControlPropertyAttributeEditState::EditModeCommand, mode, {}}, nullptr, ""));
    };
    // The state is fetched anew on each call because a reload may replace it. The static_cast is
    // unchecked and valid only while the attribute editor is the current state, so this must not
    // be called after switching to another type.
    const auto editType = [this] {
        return static_cast<const PVA::Core::States::EditorControlPropertyAttributeEditState*>(states.CurrentState())->CachedEditType();
    };

    states.SetStateType(EditorStateType::ControlPropertyAttributeEdit, textAttribute);
    pick("Manual");
    EXPECT_EQ(editType(), PVA::Core::Models::AttributeEditType::Manual);
    // An unknown name does not leave the earlier Manual in place; it resets the mode to
    // NotDefined.
    pick("no such mode");
    EXPECT_EQ(editType(), PVA::Core::Models::AttributeEditType::NotDefined);
    // Custom differs from both modes seen so far, so finding it after the reload shows that the
    // pick was carried over and not recomputed or left from before.
    pick("Custom");
    states.ReloadCurrentState();
    EXPECT_EQ(editType(), PVA::Core::Models::AttributeEditType::Custom);

    // The same steps on an Icon attribute end in NotDefined: the reload drops the pick there
    // instead of keeping it.
    states.SetStateType(EditorStateType::ControlPropertyAttributeEdit, iconAttribute);
    pick("Custom");
    states.ReloadCurrentState();
    EXPECT_EQ(editType(), PVA::Core::Models::AttributeEditType::NotDefined);

    // Left states stop listening.
    states.SetStateType(EditorStateType::Default);
    // No expectation follows, so this step can fail only by throwing or crashing when the command
    // finds no attribute editor active.
    pick("Manual");
}

} // namespace
