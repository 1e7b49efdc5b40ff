/*
 * Checks what a rendered control does on its own: its facade kind, its response to model
 * attributes, action events and pointer or key input, and what it sends back. A fixture loads a
 * JSON layout into models but draws nothing, so a test first adds attributes or sets the app mode,
 * then calls Render and looks up the facade through the model. Time moves only when the scene is
 * stepped in frames, so fades and delayed links are checked before and after a counted run. Action
 * events collect in one list in the order they are sent. The two slider value functions are tested
 * without any scene.
 */
#include "presentation/PresentationHarness.h"

#include "engine/scene/Graphic.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/input/InputField.h"
#include "engine/scene/input/KeyPress.h"
#include "engine/scene/tween/TweenManager.h"
#include "model/contracts/IDynamicControlManager.h"
#include "model/events/ControlEvents.h"
#include "model/widgets/WidgetTestKit.h"
#include "presentation/controls/ButtonFacade.h"
#include "presentation/controls/CheckboxFacade.h"
#include "presentation/controlviews/CheckboxView.h"
#include "presentation/controls/InputFieldFacade.h"
#include "presentation/controls/RadioButtonGroupFacade.h"
#include "presentation/controls/SwitchFacade.h"
#include "presentation/controls/ToggleFacade.h"
#include "toolkit/gui/ripple/UiRipple.h"
#include "presentation/controls/ToggleSwitchFacade.h"
#include "presentation/controls/LineFacade.h"
#include "presentation/controls/ProgressBarFacade.h"
#include "presentation/controlviews/ProgressBarView.h"
#include "presentation/controls/SliderFacade.h"
#include "presentation/controlviews/SliderView.h"
#include "presentation/controls/StepperFacade.h"
#include "presentation/controlviews/SwitchView.h"
#include "presentation/controlviews/ThumbPropertyView.h"
#include "presentation/controls/TouchpadInputEmulatorFacade.h"
#include "presentation/controlviews/TrackPropertyView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ControlKindFacadeTest {
namespace {

using namespace PresentationTest;
using namespace std::chrono_literals;
using PVA::GUI::ControlFacade;
using PVA::Core::Signals::ControlActionEvent;
using PVA::Core::Signals::ControlActionEventSignalData;
using State = PVA::GUI::InteractableComponentStateType;
using WidgetTest::AddAttribute;

// The main panel is a grid of 6 columns and 10 rows, and positions count from 1. So "other" at
// column 4 starts right after "box", which takes columns 1 to 3, and "pad" takes rows 7 and 8. The
// uids are the keys under which the tests find their models, so renaming one here breaks the
// lookups below.
constexpr const char* Kinds = R"({"uid": "kinds", "widgets": [{"uid": "w", "name": "Kinds", "sortingOrder": 1, "pinned": "", "controls": [
  {"uid": "main", "type": "MainPanel", "position": [1, 1], "outerSize": [6, 10], "innerSize": [6, 10], "children": [
    {"uid": "box", "type": "Checkbox", "position": [1, 1], "outerSize": [3, 1], "text": "Box"},
    {"uid": "other", "type": "Checkbox", "position": [4, 1], "outerSize": [3, 1], "text": "Other"},
    {"uid": "radio", "type": "Radiobutton", "position": [1, 2], "outerSize": [3, 1], "text": "Radio"},
    {"uid": "slide", "type": "Slider", "position": [1, 3], "outerSize": [6, 1]},
    {"uid": "level", "type": "ProgressBar", "position": [1, 4], "outerSize": [6, 1]},
    {"uid": "note", "type": "InputField", "position": [1, 5], "outerSize": [6, 1], "text": "old"},
    {"uid": "line", "type": "Line", "position": [1, 6], "outerSize": [6, 1]},
    {"uid": "pad", "type": "TouchpadInputEmulator", "position": [1, 7], "outerSize": [6, 2]},
    {"uid": "step", "type": "Stepper", "position": [1, 9], "outerSize": [3, 1], "innerSize": [3, 1]},
    {"uid": "push", "type": "Button", "position": [4, 9], "outerSize": [3, 1], "text": "Push"}
  ]}]}]})";

// Shared base of the fixtures in this namespace. It keeps the layout, the models by uid and the
// action events sent so far; derived fixtures add lookups for one kind of control.
class ControlKinds : public ::testing::Test {
protected:
    // The default argument lets gtest build the fixture without arguments, while a derived fixture
    // can pass another layout. Nothing is rendered here, because attributes such as Selected or
    // Track have to be on the models before the first Render for a test of the initial look.
    explicit ControlKinds(const char* fixture = Kinds)
    {
        layout = harness.LoadText(fixture, models);
        // Records events of every action type from every control, so a test can also prove that
        // nothing was sent. Sent() does the filtering later.
        actions = ControlActionEvent::SubscribeToken([this](const ControlActionEventSignalData& data) { sent.push_back(data); });
    }
    void Render() { harness.Render(layout); }
    // Gives an empty pointer when the control's facade is of another kind, so a bare EXPECT_TRUE
    // on the result is a type check. The default kind fetches the facade as its base type. An
    // unknown uid makes at() throw, which fails the test.
    template <class Kind = ControlFacade>
    std::shared_ptr<Kind> FacadeOf(const std::string& uid)
    {
        return std::dynamic_pointer_cast<Kind>(models.at(uid)->Facade());
    }
    // Frames of 10 ms until `seconds` have passed.
    void Run(double seconds) { harness.scene.Step(static_cast<int>(seconds * 100 + 0.5), 10ms); }
    // Puts a value and a range on the control's Track property. The tick count travels as the
    // width of a Size attribute, so 5 ticks become GSize(5, 0). With 0 ticks no Size attribute is
    // added at all, which is how a test asks for a track without ticks.
    void Track(const std::string& uid, int value, Range range, int ticks = 0)
    {
        AddAttribute(models.at(uid), PropertyType::Track, AttributeType::NumericValue, value);
        AddAttribute(models.at(uid), PropertyType::Track, AttributeType::RangeValue, range);
        if (ticks > 0) {
            AddAttribute(models.at(uid), PropertyType::Track, AttributeType::Size, GSize(static_cast<float>(ticks), 0));
        }
    }
    // Returns copies in the order of sending, so an index in the result is the position among
    // events of this type: after slides to 50 and 100, [0] is the 50.
    std::vector<ControlActionEventSignalData> Sent(ActionType type) const
    {
        std::vector<ControlActionEventSignalData> found;
        for (const auto& each : sent) {
            if (each.ActionType == type) {
                found.push_back(each);
            }
        }
        return found;
    }

    PresentationHarness harness;
    std::shared_ptr<LayoutModel> layout;
    // Filled by LoadText with one entry per uid. A test that loads a second layout replaces the
    // whole map, after which the lookups above see the new models.
    std::map<std::string, std::shared_ptr<ControlModel>> models;
    std::vector<ControlActionEventSignalData> sent;
    // Declared after sent on purpose: members are destroyed in reverse order, so the subscription
    // goes before the list its callback writes to.
    engine::Subscription actions;
};

// Pins the mapping from the type name in the layout to the facade class. Each check relies on
// FacadeOf giving an empty pointer for a wrong class.
TEST_F(ControlKinds, EachTypeGetsItsFacadeKind)
{
    Render();
    EXPECT_TRUE(FacadeOf<PVA::GUI::CheckboxFacade>("box"));
    // A radio button has no facade class of its own here; it shares the checkbox's, so a change to
    // that class touches both kinds.
    EXPECT_TRUE(FacadeOf<PVA::GUI::CheckboxFacade>("radio"));
    EXPECT_TRUE(FacadeOf<PVA::GUI::SliderFacade>("slide"));
    EXPECT_TRUE(FacadeOf<PVA::GUI::ProgressBarFacade>("level"));
    EXPECT_TRUE(FacadeOf<PVA::GUI::InputFieldFacade>("note"));
    EXPECT_TRUE(FacadeOf<PVA::GUI::LineFacade>("line"));
    EXPECT_TRUE(FacadeOf<PVA::GUI::TouchpadInputEmulatorFacade>("pad"));
    EXPECT_TRUE(FacadeOf<PVA::GUI::StepperFacade>("step"));
    EXPECT_TRUE(FacadeOf<PVA::GUI::ButtonFacade>("push"));
    // A stepper is a compound that may hold children and lets them be selected one by one. All
    // three flags must hold together, so they are checked in one expression.
    EXPECT_TRUE(models.at("step")->IsCompound && models.at("step")->IsCompoundAllowSelectingChild && models.at("step")->CanBeParent());
    EXPECT_FALSE(models.at("line")->CanBeParent()) << "a line never holds other controls";
}

// The ripple object exists on the view of every kind listed, pressed or not; what differs is
// whether it is enabled. A view that comes from a pool could otherwise carry the setting of the
// control that used it before.
TEST_F(ControlKinds, ThePressedKindsShowAPressRippleAndTheOthersNone)
{
    Render();
    const std::pair<const char*, bool> cases[] = {{"push", true}, {"box", true},   {"radio", true}, {"pad", true},
                                                  {"slide", false}, {"level", false}, {"note", false}, {"line", false}};
    for (const auto& [uid, pressed] : cases) {
        const auto facade = FacadeOf(uid);
        ASSERT_TRUE(facade) << uid;
        const PVA::GUI::UiRipple* ripple = facade->GetControlView()->RippleVfx.Get();
        // An ASSERT, because the next check dereferences the pointer. The uid in the message tells
        // which turn of the loop failed.
        ASSERT_TRUE(ripple) << uid << ": every view has the ripple, its facade switches it";
        EXPECT_EQ(ripple->IsEnabled(), pressed) << uid;
    }
}

// The checkbox's mark, faded in and out on its switch.
class Checkboxes : public ControlKinds {
protected:
    // Walks from the facade's view to its switch and from there to the graphic that draws the
    // mark. It looks everything up anew on each call, so after models is replaced it reads the
    // view of the new facade. The results are dereferenced unchecked: call it after Render, and
    // for a control drawn with a CheckboxView.
    engine::Graphic& Mark(const std::string& uid)
    {
        auto* view = dynamic_cast<PVA::GUI::CheckboxView*>(FacadeOf(uid)->GetControlView());
        return *view->Switch.Get()->ForegroundProp.Get()->GetComponent<engine::Graphic>();
    }
    // The box around the mark is a separate graphic, reached through the panel switch. Being
    // separate, it can stay opaque while the mark is at alpha 0, and it fades out with the mark
    // when the control is disabled.
    engine::Graphic& Box(const std::string& uid)
    {
        auto* view = dynamic_cast<PVA::GUI::CheckboxView*>(FacadeOf(uid)->GetControlView());
        return *view->PanelSwitch.Get()->Owner().GetComponent<engine::Graphic>();
    }
    // Kept by tests that change the Selected attribute after adding it.
    std::shared_ptr<IAttribute> selected;
};

// Follows one checkbox through its states in a fixed order, each step starting from the alphas the
// last one left. The timing is part of the check: 0.2 s for the first fade to Selected and 0.1 s
// for the fade to Disabled.
TEST_F(Checkboxes, ShowTheModelsStateAndFadeOnlyWhenItChanges)
{
    selected = AddAttribute(models.at("box"), PropertyType::State, AttributeType::Selected, false);
    // Pure red makes the colour checks simple: red is 1 while the model's colour shows and 0 once
    // Active has turned the mark black.
    AddAttribute(models.at("box"), PropertyType::Foreground, AttributeType::Color, engine::Color{1, 0, 0, 1});
    Render();
    const auto box = FacadeOf<PVA::GUI::CheckboxFacade>("box");
    EXPECT_EQ(box->CachedState(), State::Enabled);
    EXPECT_FLOAT_EQ(Mark("box").GetColor().a, 0) << "unchecked: no mark";
    EXPECT_FLOAT_EQ(Box("box").GetColor().a, 1);
    EXPECT_EQ(Mark("box").GetColor().r, 1) << "the model's foreground colour";
    EXPECT_EQ(Mark("box").GetColor().g, 0);

    box->SetState(State::Selected);
    // 10 frames, half of the 0.2 s fade, so the alpha must lie well between the ends. With the 15
    // frames that follow, 0.25 s have passed and the fade is over.
    Run(0.1);
    EXPECT_GT(Mark("box").GetColor().a, 0.1F);
    EXPECT_LT(Mark("box").GetColor().a, 0.9F) << "the first change fades over 0.2 s";
    Run(0.15);
    EXPECT_FLOAT_EQ(Mark("box").GetColor().a, 1);
    // Spoils the alpha by hand to tell three behaviours apart: ignoring a repeated state would
    // leave 0.5, a new fade would still be near 0.5 in this frame, and setting at once gives 1.
    Mark("box").SetAlpha(0.5F);
    box->SetState(State::Selected);
    EXPECT_FLOAT_EQ(Mark("box").GetColor().a, 1) << "the same state again is set at once";

    box->SetState(State::Active);
    EXPECT_EQ(box->CachedState(), State::Active);
    EXPECT_FLOAT_EQ(Mark("box").GetColor().a, 1) << "active keeps the alphas";
    EXPECT_EQ(Mark("box").GetColor().r, 0) << "and turns the colour black";

    box->SetState(State::Disabled);
    // 0.15 s is longer than the 0.1 s fade out but shorter than the 0.2 s fade in, so a fade with
    // the wrong duration would not have reached 0 yet.
    Run(0.15);
    EXPECT_FLOAT_EQ(Mark("box").GetColor().a, 0);
    EXPECT_FLOAT_EQ(Box("box").GetColor().a, 0) << "disabled hides both in 0.1 s";
}

// Views outlive their facades in a pool, so anything a view keeps, such as the mark's alpha or its
// ticks, must be brought in line with the new model. The first layout is unchecked with five
// ticks, the second checked with three.
TEST_F(Checkboxes, ARerenderedLayoutShowsItsStatesAndTicksOnTheReusedViews)
{
    AddAttribute(models.at("box"), PropertyType::State, AttributeType::Selected, false);
    Track("slide", 0, {0, 100}, 5);
    Render();
    Run(0.3);
    // The layout has three controls that can share this kind of view, and the pool may hand any of
    // the three back to "box". The set accepts whichever comes. There is only one slider, so its
    // view is compared directly.
    const std::set<const PVA::GUI::ControlView*> toggleViews{FacadeOf("box")->GetControlView(), FacadeOf("other")->GetControlView(),
                                                             FacadeOf("radio")->GetControlView()};
    const auto* slideView = FacadeOf("slide")->GetControlView();
    EXPECT_FLOAT_EQ(Mark("box").GetColor().a, 0);

    // The same layout anew, now checked and with three ticks: the facades are new, the views pooled.
    std::map<std::string, std::shared_ptr<ControlModel>> again;
    // Loaded into a map of its own, so that the first models and their facades still exist while
    // the second layout is prepared.
    const auto second = harness.LoadText(Kinds, again);
    AddAttribute(again.at("box"), PropertyType::State, AttributeType::Selected, true);
    AddAttribute(again.at("slide"), PropertyType::Track, AttributeType::NumericValue, 0);
    AddAttribute(again.at("slide"), PropertyType::Track, AttributeType::RangeValue, Range{0, 100});
    AddAttribute(again.at("slide"), PropertyType::Track, AttributeType::Size, GSize(3, 0));
    harness.Render(second);
    // From here on FacadeOf and Mark look at the second layout. Before this line they would still
    // read the facades of the first.
    models = again;
    Run(0.3);
    ASSERT_TRUE(toggleViews.contains(FacadeOf("box")->GetControlView())) << "the checkbox's view came back from the pool";
    // Must stop the test on failure, since the track below is read through the pointer taken
    // before the second render.
    ASSERT_EQ(FacadeOf("slide")->GetControlView(), slideView);
    EXPECT_EQ(FacadeOf<PVA::GUI::CheckboxFacade>("box")->CachedState(), State::Selected);
    EXPECT_FLOAT_EQ(Mark("box").GetColor().a, 1) << "the mark of the reused view shows the new state";
    const auto* track = dynamic_cast<const PVA::GUI::SliderView*>(slideView)->TrackProp.Get();
    // The reused track had five ticks and now needs three, so two have to disappear from its list.
    // The loop then makes sure that the three left are live objects that are shown, not leftovers
    // switched off with the old layout.
    ASSERT_EQ(track->Ticks().size(), 3u);
    for (const auto& tick : track->Ticks()) {
        ASSERT_NE(tick.Get(), nullptr);
        EXPECT_TRUE(tick.Get()->Owner().ActiveInHierarchy());
        EXPECT_EQ(tick.Get()->Owner().Parent(), &track->Owner()) << "ticks are made under the track";
    }
}

// A checkbox takes its state from two sources: the change of its Selected attribute, and a tap
// event that makes it read that attribute again. The test drives each source alone.
TEST_F(Checkboxes, FollowTheirSelectedAttributeAndReReadItOnTheirOwnTapOrATapWithoutControl)
{
    selected = AddAttribute(models.at("box"), PropertyType::State, AttributeType::Selected, false);
    Render();
    const auto box = FacadeOf<PVA::GUI::CheckboxFacade>("box");
    selected->SetValue(std::make_shared<AttributeValue>(DynamicValue(true)), false);
    EXPECT_EQ(box->CachedState(), State::Selected) << "a Selected change shows at once";

    // Active serves as a marker. The attribute stays true throughout, so a checkbox that reads it
    // again turns to Selected, while one that ignores the event stays Active.
    box->SetState(State::Active);
    ControlActionEvent::Invoke({models.at("other"), ActionType::Tap, {}});
    EXPECT_EQ(box->CachedState(), State::Active) << "another control's tap changes nothing";
    ControlActionEvent::Invoke({models.at("box"), ActionType::Slide, {}});
    EXPECT_EQ(box->CachedState(), State::Active) << "only taps";
    // A tap that names no control counts for every checkbox, unlike the tap that names "other"
    // above.
    ControlActionEvent::Invoke({nullptr, ActionType::Tap, {}});
    EXPECT_EQ(box->CachedState(), State::Selected);
    // The marker has to be set again, as the tap without a control has just replaced it.
    box->SetState(State::Active);
    ControlActionEvent::Invoke({models.at("box"), ActionType::Tap, {}});
    EXPECT_EQ(box->CachedState(), State::Selected);

    box->Dispose();
    // The attribute is now false, so a checkbox that still listened to either the attribute or the
    // tap would leave Selected.
    selected->SetValue(std::make_shared<AttributeValue>(DynamicValue(false)), false);
    ControlActionEvent::Invoke({nullptr, ActionType::Tap, {}});
    EXPECT_EQ(box->CachedState(), State::Selected) << "a disposed checkbox no longer listens, nor do its attribute facades";
}

// "near" and "far" differ in one thing: the switch lies two levels below the first checkbox
// (panel, switch) and three below the second (panel, panel, switch). "group" holds a single radio
// button, "full" two, which decides whether the group is rebuilt from its captions.
constexpr const char* Toggles = R"({"uid": "toggles", "widgets": [{"uid": "w", "name": "Toggles", "sortingOrder": 1, "pinned": "", "controls": [
  {"uid": "main", "type": "MainPanel", "position": [1, 1], "outerSize": [6, 10], "innerSize": [6, 10], "children": [
    {"uid": "near", "type": "Checkbox", "position": [1, 1], "outerSize": [3, 1], "children": [
      {"uid": "nearPanel", "type": "Panel", "position": [1, 1], "outerSize": [1, 1], "innerSize": [1, 1], "children": [
        {"uid": "nearSwitch", "type": "Switch", "position": [1, 1], "outerSize": [1, 1]}]}]},
    {"uid": "far", "type": "Checkbox", "position": [1, 2], "outerSize": [3, 1], "children": [
      {"uid": "farPanel", "type": "Panel", "position": [1, 1], "outerSize": [1, 1], "innerSize": [1, 1], "children": [
        {"uid": "farInner", "type": "Panel", "position": [1, 1], "outerSize": [1, 1], "innerSize": [1, 1], "children": [
          {"uid": "farSwitch", "type": "Switch", "position": [1, 1], "outerSize": [1, 1]}]}]}]},
    {"uid": "flip", "type": "ToggleSwitch", "position": [1, 3], "outerSize": [3, 1]},
    {"uid": "lamp", "type": "Toggle", "position": [4, 3], "outerSize": [3, 1], "children": [
      {"uid": "lampLabel", "type": "Label", "position": [1, 1], "outerSize": [3, 1]}]},
    {"uid": "group", "type": "RadioButtonGroup", "position": [1, 4], "outerSize": [6, 3], "innerSize": [6, 3], "children": [
      {"uid": "master", "type": "Radiobutton", "position": [1, 1], "outerSize": [6, 1], "children": [
        {"uid": "masterLabel", "type": "Label", "position": [1, 1], "outerSize": [5, 1]}]}]},
    {"uid": "full", "type": "RadioButtonGroup", "position": [1, 7], "outerSize": [6, 3], "innerSize": [6, 3], "children": [
      {"uid": "one", "type": "Radiobutton", "position": [1, 1], "outerSize": [6, 1]},
      {"uid": "two", "type": "Radiobutton", "position": [1, 2], "outerSize": [6, 1]}]}
  ]}]}]})";

// Records the radio groups' item lists instead of cloning buttons.
class RecordingDynamicControls final : public PVA::Core::Models::IDynamicControlManager {
public:
    // Ignored, since the tests look only at the lists that arrive.
    void RemoveDynamicControlData(const std::shared_ptr<PVA::Control::Dynamic::DynamicControlCluster>& /*cluster*/) override {}
    // Keeps the uid and the parsed array in order of arrival. Only a button that is not null is
    // asked for its uid. Text that is not valid JSON makes parse throw, so a malformed list fails
    // the test here and not at a later lookup.
    void ReceiveStaticRadioButtonGroupData(const std::shared_ptr<ControlModel>& radioButton, const std::string& jsonArray) override
    {
        received.emplace_back(radioButton ? radioButton->Uid() : "", nlohmann::json::parse(jsonArray));
    }
    std::vector<std::pair<std::string, nlohmann::json>> received;
};

// Loads the Toggles layout through the base class. Its tests use the same helpers and the same
// list of sent events.
class ToggleKinds : public ControlKinds {
protected:
    ToggleKinds() : ControlKinds(Toggles) {}
    // Constructed after the base class has loaded the layout but before a test body calls Render,
    // so it exists by the time the groups are drawn.
    RecordingDynamicControls dynamicControls;
};

// A switch inside a checkbox acts as its mark: when the link exists, the switch's Selected is
// shown by the checkbox. The search for the switch runs after a short delay and goes two levels
// deep.
TEST_F(ToggleKinds, ASwitchTwoLevelsDownShowsItsSelectedOnTheCheckboxOneThreeLevelsDownDoesNot)
{
    const auto nearSelected = AddAttribute(models.at("nearSwitch"), PropertyType::State, AttributeType::Selected, false);
    const auto farSelected = AddAttribute(models.at("farSwitch"), PropertyType::State, AttributeType::Selected, false);
    Render();
    const auto nearSwitch = FacadeOf<PVA::GUI::SwitchFacade>("nearSwitch");
    const auto farSwitch = FacadeOf<PVA::GUI::SwitchFacade>("farSwitch");
    ASSERT_TRUE(nearSwitch && farSwitch);
    EXPECT_FALSE(nearSwitch->ToggleParent()) << "the switch is looked for a little after the children are attached";
    // 12 frames, so the delayed search has run. The check before this line shows that the link is
    // not there right after Render, which matters to code that reads ToggleParent early.
    Run(0.12);
    EXPECT_EQ(nearSwitch->ToggleParent(), FacadeOf<PVA::GUI::CheckboxFacade>("near"));
    EXPECT_FALSE(farSwitch->ToggleParent()) << "only children and their children are searched";

    // Both checkboxes start from Active, a state that neither value of Selected would give. After
    // the two switches change, "near" has moved to Selected, and "far" still being Active proves
    // that nothing reached it.
    FacadeOf<PVA::GUI::CheckboxFacade>("near")->SetState(State::Active);
    FacadeOf<PVA::GUI::CheckboxFacade>("far")->SetState(State::Active);
    nearSelected->SetValue(std::make_shared<AttributeValue>(DynamicValue(true)), false);
    farSelected->SetValue(std::make_shared<AttributeValue>(DynamicValue(true)), false);
    EXPECT_EQ(FacadeOf<PVA::GUI::CheckboxFacade>("near")->CachedState(), State::Selected);
    EXPECT_EQ(FacadeOf<PVA::GUI::CheckboxFacade>("far")->CachedState(), State::Active);

    // Tries to hand the linked switch to another checkbox. The call is ignored because a parent is
    // already set, so a later search cannot steal a switch.
    nearSwitch->SetToggleParent(FacadeOf<PVA::GUI::CheckboxFacade>("far"));
    EXPECT_EQ(nearSwitch->ToggleParent(), FacadeOf<PVA::GUI::CheckboxFacade>("near")) << "the first link stays";
}

// Covers the look of a toggle that is on: present at the first draw, following the attribute both
// ways, placed between the background parts and the content, and gone when the control is drawn
// again while off.
TEST_F(ToggleKinds, AToggleShowsWhenItIsOnUnderItsPartsAndGivesBackItsViewOff)
{
    // Set to true before Render, so the first check sees the initial draw and not a reaction to a
    // change.
    const auto selected = AddAttribute(models.at("lamp"), PropertyType::State, AttributeType::Selected, true);
    Render();
    auto lamp = FacadeOf<PVA::GUI::ToggleFacade>("lamp");
    ASSERT_TRUE(lamp);
    EXPECT_TRUE(lamp->ShowsSelected()) << "a toggle drawn on shows it at once";
    selected->SetValue(std::make_shared<AttributeValue>(DynamicValue(false)), false);
    EXPECT_FALSE(lamp->ShowsSelected()) << "and follows its Selected attribute";
    selected->SetValue(std::make_shared<AttributeValue>(DynamicValue(true)), false);
    // The overlay must be on for the order check that follows, hence an ASSERT.
    ASSERT_TRUE(lamp->ShowsSelected());

    // The look lies over the background and under the parts (the scroll content with the label).
    const auto children = lamp->GetControlView()->Owner().Children();
    const auto at = [&](const std::string& name) {
        // Gives the index of the child with this name. The siblings are drawn in list order, so a
        // smaller index lies underneath: the border comes first, then the overlay, then the scroll
        // content. The list is copied once, so all indexes refer to the same order.
        return std::find_if(children.begin(), children.end(), [&](const auto* child) { return child->Name() == name; }) - children.begin();
    };
    EXPECT_LT(at("Border"), at(PVA::GUI::ToggleFacade::SelectedOverlayName));
    EXPECT_LT(at(PVA::GUI::ToggleFacade::SelectedOverlayName), at("Scroll"));

    // Drawn again while off, the reused view does not show the old on state.
    selected->SetValue(std::make_shared<AttributeValue>(DynamicValue(false)), false);
    Render();
    // Looked up again after the second draw, so that the check reads the facade the model holds
    // now and not the one from the first draw.
    lamp = FacadeOf<PVA::GUI::ToggleFacade>("lamp");
    ASSERT_TRUE(lamp);
    EXPECT_FALSE(lamp->ShowsSelected());
}

// The captions are a JSON array in the Group property's Text attribute. They are turned into a
// list of items only for a group that holds nothing but its first radio button, the master. With
// two buttons already present the group is left alone, even though "full" has three captions for
// its two buttons.
TEST_F(ToggleKinds, ARadioGroupWithOnlyItsMasterRebuildsItsButtonsFromItsCaptions)
{
    AddAttribute(models.at("group"), PropertyType::Group, AttributeType::Text, std::string(R"(["Low","High"])"));
    AddAttribute(models.at("full"), PropertyType::Group, AttributeType::Text, std::string(R"(["A","B","C"])"));
    Render();
    EXPECT_TRUE(FacadeOf<PVA::GUI::RadioButtonGroupFacade>("group"));
    EXPECT_TRUE(FacadeOf<PVA::GUI::ToggleSwitchFacade>("flip")->ToggleSwitchModel());
    ASSERT_FALSE(dynamicControls.received.empty()) << "the group with its master alone is rebuilt";
    // Loops because the list may arrive more than once; what counts is that each arrival is for
    // "master" and has the same content. The ids are strings that count from 1, so ["Low","High"]
    // becomes items "1" and "2" in caption order.
    for (const auto& [master, items] : dynamicControls.received) {
        EXPECT_EQ(master, "master") << "a group of two buttons is left as it is";
        ASSERT_EQ(items.size(), 2U);
        EXPECT_EQ(items[0].at("id"), "1");
        EXPECT_EQ(items[0].at("value"), "Low");
        EXPECT_EQ(items[1].at("id"), "2");
        EXPECT_EQ(items[1].at("value"), "High");
        EXPECT_EQ(items[1].at("hash"), "");
        EXPECT_EQ(items[1].at("delete"), false);
    }
}

// The value is Min plus the fraction of the span, held inside the range. Half of 20 to 100 is 20 +
// 0.5 * 80 = 60, and a finger past an end (1.3 or -0.2) gives that end. An empty range such as 5
// to 5 gives its single value.
TEST(SliderValues, AFingerFractionGivesAWholeNumberInsideTheRange)
{
    struct Case {
        float fraction;
        Range range;
        int expected;
    };
    // The case 0.505 lands on 50.5 and has to give 50, not 51, so it catches a change to rounding
    // half upward.
    const std::vector<Case> cases{
        {0, {0, 100}, 0},       {0.5F, {0, 100}, 50},  {1, {0, 100}, 100},   {1.3F, {0, 100}, 100}, {-0.2F, {0, 100}, 0},
        {0.505F, {0, 100}, 50}, {0.5F, {20, 100}, 60}, {0, {20, 100}, 20},   {0.5F, {0, 0}, 0},     {0.5F, {5, 5}, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PVA::GUI::SliderFacade::ValueAtFraction(c.fraction, c.range), c.expected)
            << c.fraction << " of " << c.range.ToString();
    }
}

// Ticks lie at multiples of Max / (ticks - 1) counted from 0, not from Min. With 5 ticks and Max
// 100 the step is 25: 62 / 25 = 2.48 goes to 50, 63 / 25 = 2.52 goes to 75. In the range 20 to
// 100, 22 goes to 25, which shows the count from 0.
TEST(SliderValues, SnappingGoesToTheNearestTickTiesToTheEvenOneAndNeverLeavesTheRange)
{
    struct Case {
        int value;
        int ticks;
        Range range;
        int expected;
    };
    // Two ties: on 3 ticks the step is 50, so 25 is 0.5 steps and goes to tick 0, while 75 is 1.5
    // steps and goes to tick 2. For 32 in the range 30 to 100 the nearest tick is 25, below Min,
    // so the result is held at 30. Max 0 makes the step 0 and must not divide.
    const std::vector<Case> cases{
        {62, 5, {0, 100}, 50},  {63, 5, {0, 100}, 75},  {25, 3, {0, 100}, 0},  {75, 3, {0, 100}, 100},
        {22, 5, {20, 100}, 25}, {32, 5, {30, 100}, 30}, {7, 4, {0, 0}, 0},     {99, 2, {0, 100}, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PVA::GUI::SliderFacade::SnapToTicks(c.value, c.ticks, c.range), c.expected)
            << c.value << " on " << c.ticks << " ticks of " << c.range.ToString();
    }
}

// Adds ways to aim at the slider's track and to measure it. All the lookups go through the facade,
// so they need a rendered layout.
class Sliders : public ControlKinds {
protected:
    PVA::GUI::SliderView& View() { return *dynamic_cast<PVA::GUI::SliderView*>(FacadeOf("slide")->GetControlView()); }
    PVA::GUI::TrackPropertyView& TrackView() { return *View().TrackProp.Get(); }
    // A screen point at `fraction` along the track, on its middle line.
    engine::Vector2 Along(float fraction)
    {
        const auto corners = TrackView().Owner().Transform().GetWorldCorners();
        // The fraction is not limited, so a test can aim beyond the track: for a track from x 100
        // to 500, 1.4 gives 660. Corners 0 and 2 are opposite, so their mean height is the middle
        // line.
        return {corners[0].x + fraction * (corners[2].x - corners[0].x), (corners[0].y + corners[2].y) / 2};
    }
    // Width of the filled part as laid out. Comparing it with Length() keeps the checks
    // independent of the size of the screen.
    float Filled() { return TrackView().Foreground.Get()->Owner().Transform().GetRect().width; }
    float Length() { return TrackView().Background.Get()->Owner().Transform().GetRect().width; }
    // Reads the number back from the model, not from the view, so it proves that a slide was
    // stored.
    int Value() { return models.at("slide")->GetProperty(PropertyType::Track)->GetAttribute(AttributeType::NumericValue)->ParseInt(); }
};

// Calls the facade directly, without pointer events, to check the path from a screen point to the
// value, the model and the Slide event.
TEST_F(Sliders, AFingerAlongTheTrackSetsTheModelAndSendsEachNewValueOnce)
{
    Track("slide", 0, {0, 100});
    Render();
    const auto slider = FacadeOf<PVA::GUI::SliderFacade>("slide");
    // A track longer than 100 units gives each of the 100 steps more than one unit, so the middle
    // of the track cleanly means 50.
    ASSERT_GT(Length(), 100);
    slider->SetPinPositionUnderFinger(Along(0.5F));
    EXPECT_EQ(Value(), 50);
    slider->SetPinPositionUnderFinger(Along(0.5F));
    slider->SetPinPositionUnderFinger(Along(1.4F));
    EXPECT_EQ(Value(), 100) << "beyond the right edge is still Max";
    slider->SetPinPositionUnderFinger(Along(0));
    EXPECT_EQ(Value(), 0);
    const auto slides = Sent(ActionType::Slide);
    // Four calls, three events: 50, 100 and 0. The second 50 changes nothing in the model and is
    // therefore not sent.
    ASSERT_EQ(slides.size(), 3U) << "the unchanged 50 sends nothing";
    EXPECT_EQ(slides[0].Value.ToString(), "50");
    EXPECT_EQ(slides[1].Value.ToString(), "100");
    EXPECT_EQ(slides[0].Control, models.at("slide"));
}

TEST_F(Sliders, ADragInViewModeSlidesUntilTheFingerLifts)
{
    Track("slide", 0, {0, 100}, 5);
    Render();
    const auto slider = FacadeOf<PVA::GUI::SliderFacade>("slide");
    harness.scene.PointerDown(Along(0.3F));
    harness.scene.Step();
    EXPECT_TRUE(slider->IsSliding());
    EXPECT_EQ(Value(), 25) << "30 snaps to the tick at 25";
    harness.scene.PointerMove(Along(0.62F));
    harness.scene.Step();
    EXPECT_EQ(Value(), 50);
    harness.scene.PointerMove(Along(0.9F));
    harness.scene.Step();
    harness.scene.PointerUp(Along(0.9F));
    harness.scene.Step(2);
    EXPECT_FALSE(slider->IsSliding());
    EXPECT_EQ(Value(), 100);
    const auto slides = Sent(ActionType::Slide);
    // One event each for 25, 50 and 100. Lifting the finger at the same place adds none.
    ASSERT_EQ(slides.size(), 3U);
    harness.scene.PointerMove(Along(0.1F));
    harness.scene.Step();
    EXPECT_EQ(Value(), 100) << "no sliding after the lift";
}

// The view must use the same mapping as the finger, counted from Min. For 75 in the range 50 to
// 100 that is (75 - 50) / (100 - 50) = 0.5, so the fill is half the track and not three quarters.
TEST_F(Sliders, TheThumbAndTheFilledPartFollowTheValueAndAnEmptyRangeDividesByNothing)
{
    Track("slide", 50, {0, 100});
    Render();
    // Fill and thumb are read after 20 frames, not straight after the draw. The checks below do
    // the same after each new value.
    Run(0.2);
    EXPECT_NEAR(Filled(), Length() / 2, 0.5F);
    EXPECT_NEAR(View().ThumbProp.Get()->Owner().Transform().AnchoredPosition().x, Length() / 2, 0.5F);

    FacadeOf<PVA::GUI::SliderFacade>("slide")->AlignLayoutWithValue(75, std::nullopt, Range{50, 100});
    Run(0.2);
    EXPECT_NEAR(Filled(), Length() / 2, 0.5F) << "the fill counts from Min, as the finger does";
    // With Min equal to Max the fraction would be 0 / 0 for the value 40 in the range 40 to 40. A
    // width that is not a number would spoil the layout, so the fill has to be exactly 0 instead.
    for (const Range empty : {Range{0, 0}, Range{40, 40}}) {
        FacadeOf<PVA::GUI::SliderFacade>("slide")->AlignLayoutWithValue(40, std::nullopt, empty);
        Run(0.2);
        EXPECT_TRUE(std::isfinite(Filled()));
        EXPECT_FLOAT_EQ(Filled(), 0) << empty.ToString();
    }
}

TEST_F(Sliders, TheEditorDoesNotSlide)
{
    // Set before Render, like in the other editor tests, so the control is built in editor mode.
    // In view mode the same press in the middle would have stored and sent 50.
    harness.mode = AppModeType::Editor;
    Track("slide", 0, {0, 100});
    Render();
    harness.scene.PointerDown(Along(0.5F));
    harness.scene.Step(2);
    EXPECT_FALSE(FacadeOf<PVA::GUI::SliderFacade>("slide")->IsSliding());
    EXPECT_EQ(Value(), 0);
    EXPECT_TRUE(Sent(ActionType::Slide).empty());
}

// The length of the animation follows the rhythm of the updates: it equals the time since the last
// change, capped at 2 s. Frequent updates thus flow into each other, and a rare one does not
// crawl.
TEST_F(ControlKinds, AProgressBarAnimatesOverTheTimeSinceItsLastChangeAtMostTwoSeconds)
{
    Track("level", 0, {0, 100});
    Render();
    const auto bar = FacadeOf<PVA::GUI::ProgressBarFacade>("level");
    auto* view = dynamic_cast<PVA::GUI::ProgressBarView*>(bar->GetControlView());
    // Holds the view as a raw pointer, which works because the test draws once and keeps this view
    // to the end.
    const auto filled = [view] { return view->TrackProp.Get()->Foreground.Get()->Owner().Transform().GetRect().width; };
    const float length = view->TrackProp.Get()->Background.Get()->Owner().Transform().GetRect().width;
    // A pause of 5 s, well beyond the cap. After 1 s the bar must still be short of its goal, and
    // after 2.1 s it must have reached it, which brackets the 2 s.
    Run(5);
    bar->AlignLayoutWithValue(50);
    Run(1);
    EXPECT_LT(filled(), length / 2 - 1) << "after a long pause the change takes 2 s";
    Run(1.1);
    EXPECT_NEAR(filled(), length / 2, 0.5F) << "50 of Max 100 fills half";
    bar->AlignLayoutWithValue(20);
    Run(0.3);
    // Comes while the bar is still on its way to 20, since that change started a 2 s animation
    // only 0.3 s ago. The new one has to replace it and finish within the 0.35 s that follow.
    bar->AlignLayoutWithValue(100);
    Run(0.35);
    EXPECT_NEAR(filled(), length, 0.5F) << "a change 0.3 s after the last takes about 0.3 s";
    // Max 0 leaves nothing to divide by, so even the value 10 must show as an empty bar.
    bar->AlignLayoutWithValue(10, std::nullopt, Range{0, 0});
    Run(0.5);
    EXPECT_FLOAT_EQ(filled(), 0) << "Max 0 shows an empty track";
}

// Thickness and padding are scaled by the screen density: at density 3 a thickness of 2 gives 6
// units, and a padding of 4 takes 12 off the length in total, not at each end. For a vertical line
// the two axes change places.
TEST_F(ControlKinds, ALineIsAsThickAsItsThicknessAndAsLongAsItsParentLessThePadding)
{
    // Must come before Render, as the sizes are worked out from the density when the line is
    // drawn.
    PVA::Core::AndroidMetrics::SetDensity(3);
    AddAttribute(models.at("line"), PropertyType::Track, AttributeType::Thickness, 2);
    AddAttribute(models.at("line"), PropertyType::Track, AttributeType::Orientation, std::string("Horizontal"));
    AddAttribute(models.at("line"), PropertyType::Padding, AttributeType::Size, GSize(4, 4));
    Render();
    const auto line = FacadeOf<PVA::GUI::LineFacade>("line");
    engine::SceneObject* bar = line->GetControlView()->BackgroundProp.Get();
    const float parentWidth = bar->Parent()->Transform().GetRect().width;
    EXPECT_FLOAT_EQ(bar->Transform().GetRect().width, parentWidth - 12);
    EXPECT_FLOAT_EQ(bar->Transform().GetRect().height, 6);
    models.at("line")->GetProperty(PropertyType::Track)->GetAttribute(AttributeType::Orientation)->SetValue(
        std::make_shared<AttributeValue>(DynamicValue(std::string("Vertical"))), false);
    // The test draws the line itself after changing the orientation, so the check covers the
    // drawing and not any reaction to the attribute.
    line->Draw(GridPropType::All);
    EXPECT_FLOAT_EQ(bar->Transform().GetRect().width, 6);
    EXPECT_FLOAT_EQ(bar->Transform().GetRect().height, bar->Parent()->Transform().GetRect().height - 12);
    // The density is set through a static call and outlives the fixture, so it is put back to 1
    // for the tests that run later in the same process.
    PVA::Core::AndroidMetrics::SetDensity(1);
}

// Reaches the engine's input component behind the "note" field and types into it as a user would.
// ModelText reads the stored text, which may differ from what the field shows.
class InputFields : public ControlKinds {
protected:
    engine::InputField& Input() { return *FacadeOf<PVA::GUI::InputFieldFacade>("note")->InputComponent(); }
    std::string ModelText() { return models.at("note")->GetAttributeValue<std::string>(PropertyType::Text, AttributeType::Text); }
    // The order matters: the field needs the focus before it takes keys, and selecting everything
    // makes the typed text replace the old one. Typing "hello" over "old" gives "hello", not a mix
    // of the two. The text stays in the field until a test submits or leaves it.
    void Type(const std::string& text)
    {
        Input().SetHideSoftKeyboard(true);
        Input().ActivateInputField();
        Input().SelectAll();
        Input().ProcessKey({engine::KeyPress::Key::Text, text});
    }
};

// Typing alone changes neither the model nor the events. Enter sends Submit first and stores the
// text afterwards, so a listener can still read the old text from the model; leaving the field
// does neither.
TEST_F(InputFields, TheDoneKeySubmitsOnceAndThenStoresTheTextLeavingTheFieldSendsNothing)
{
    Render();
    EXPECT_EQ(Input().GetText(), "old") << "the field shows the model's text";
    std::string modelTextWhenSent;
    // A second subscription that notes the model's text at the moment an event goes out. This is
    // the only way to see the order, as both have happened by the time ProcessKey returns.
    auto order = ControlActionEvent::SubscribeToken([&](const ControlActionEventSignalData&) { modelTextWhenSent = ModelText(); });
    Type("hello");
    Input().ProcessKey({engine::KeyPress::Key::Enter, {}});
    const auto submits = Sent(ActionType::Submit);
    ASSERT_EQ(submits.size(), 1U);
    EXPECT_EQ(submits[0].Value.ToString(), "hello");
    EXPECT_EQ(modelTextWhenSent, "old") << "the event goes before the model change";
    EXPECT_EQ(ModelText(), "hello");

    Type("draft");
    Input().DeactivateInputField();
    // Still the one submit from "hello": the count would be 2 if losing the focus sent the draft.
    EXPECT_EQ(Sent(ActionType::Submit).size(), 1U) << "focus lost sends nothing";
    EXPECT_EQ(ModelText(), "hello");
}

// Disposing a facade in the middle of an edit must end the edit. The view goes back for reuse, and
// a field that kept the focus would go on taking keys for another control.
TEST_F(InputFields, AFieldStillBeingEditedWhenItsFacadeGoesIsLeftAndSendsNothing)
{
    Render();
    // Taken before Dispose, so the later checks look at the engine's field itself and need nothing
    // from the disposed facade.
    engine::InputField& input = Input();
    Type("draft");
    ASSERT_TRUE(input.IsFocused());
    FacadeOf<PVA::GUI::InputFieldFacade>("note")->Dispose();
    EXPECT_FALSE(input.IsFocused()) << "the pooled field takes no more typing";
    EXPECT_TRUE(Sent(ActionType::Submit).empty());
    EXPECT_EQ(ModelText(), "old");
}

// A text that comes in from outside is written to the model and then shown through Resend. Showing
// it must not count as user input, or the text would be sent back to where it came from.
TEST_F(InputFields, ADesktopPushIsShownAndNotSentBack)
{
    Render();
    models.at("note")->GetProperty(PropertyType::Text)->GetAttribute(AttributeType::Text)->SetValue(
        std::make_shared<AttributeValue>(DynamicValue(std::string("pushed"))), false);
    FacadeOf<PVA::GUI::InputFieldFacade>("note")->Resend();
    EXPECT_EQ(Input().GetText(), "pushed");
    EXPECT_TRUE(Sent(ActionType::Submit).empty());
}

TEST_F(InputFields, TheEditorTakesNoTyping)
{
    harness.mode = AppModeType::Editor;
    Render();
    EXPECT_FALSE(Input().Interactable());
}

// Records the positions of the touchpad's down and up events in two lists. The subscriptions are
// declared after the lists, so they are destroyed first and cannot write into a list that is gone.
class Touchpads : public ControlKinds {
protected:
    // The base class has already loaded the layout, but nothing is drawn yet, so these
    // subscriptions are in place before a pad exists.
    Touchpads()
    {
        downs = PVA::Core::Signals::TouchpadEmulatorTapDownEvent::SubscribeToken(
            [this](const PVA::Core::Signals::TouchpadEmulatorTapDownEventData& data) { down.push_back(data.TapPosition); });
        ups = PVA::Core::Signals::TouchpadEmulatorTapUpEvent::SubscribeToken(
            [this](const PVA::Core::Signals::TouchpadEmulatorTapUpEventData& data) { up.push_back(data.TapPosition); });
    }
    // Middle of the pad in screen coordinates, taken from two opposite corners. It needs a
    // rendered layout.
    engine::Vector2 Centre()
    {
        const auto corners = FacadeOf("pad")->GetControlView()->Owner().Transform().GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    std::vector<engine::Vector2> down;
    std::vector<engine::Vector2> up;
    engine::Subscription downs;
    engine::Subscription ups;
};

TEST_F(Touchpads, ATapInViewModeReportsDownAndUpWithThePosition)
{
    Render();
    // Kept in a variable so the reported position can be compared with exactly the point that was
    // tapped.
    const engine::Vector2 at = Centre();
    harness.scene.Tap(at);
    ASSERT_EQ(down.size(), 1U);
    EXPECT_EQ(down[0], at);
    EXPECT_EQ(up.size(), 1U);
}

// Whether a pad reports taps is settled when it is built. Changing the mode afterwards has no
// effect on a pad that is already drawn; it would need another Render.
TEST_F(Touchpads, APadBuiltInTheEditorReportsNothingEvenInViewModeLater)
{
    harness.mode = AppModeType::Editor;
    Render();
    harness.mode = AppModeType::View;
    harness.scene.Tap(Centre());
    EXPECT_TRUE(down.empty());
    EXPECT_TRUE(up.empty());
}

} // namespace
} // namespace ControlKindFacadeTest
