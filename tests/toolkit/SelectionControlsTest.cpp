/*
 * Drives the checkbox, radio button, switch and two-picture toggle through taps and direct state
 * changes, then checks states, events, sizes and animated values. A shared fixture builds each
 * control switched off, wires its parts and only then activates it; derived fixtures add a radio
 * group, a switch or a toggle. Taps go to one fixed point, and Run moves time on so that
 * animations can be sampled midway or at their end. State events are collected in one list per
 * test, which makes silent changes visible as missing entries.
 */
#include "KitScene.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/Toggle.h"
#include "toolkit/gui/ToggleGroup.h"
#include "toolkit/gui/ToggleSwitchImages.h"
#include "toolkit/gui/ripple/UiRippleVfxSwitchThumb.h"
#include "toolkit/gui/selection/UiCheckbox.h"
#include "toolkit/gui/selection/UiRadioButton.h"
#include "toolkit/gui/selection/UiRadioButtonGroup.h"
#include "toolkit/gui/selection/UiSwitch.h"

#include <utility>
#include <vector>

namespace SelectionControlsTest {
namespace {

using PVA::GUI::InteractableComponentStateType;
using State = InteractableComponentStateType;

// Each tap aims here. Controls are built without a position of their own and lie under this point,
// so several in one test overlap.
constexpr engine::Vector2 kCentre{540, 960};

// Holds the builders and the event recorder used by the derived fixtures. A builder returns a
// control that is already active, so fields a test sets afterwards were not there when it started.
class SelectionControls : public ThemeTests::KitScene {
protected:
    PVA::GUI::UiCheckbox& Checkbox()
    {
        auto& object = Object("Checkbox");
        object.SetActive(false); // wired before it comes to life, as a view template is
        auto& checkbox = object.AddComponent<PVA::GUI::UiCheckbox>();
        checkbox._outerBox = ImageOn("Outer", &object);
        checkbox._innerFilledBox = ImageOn("Filled", &object);
        checkbox._innerCheckedBox = ImageOn("Check", &object);
        checkbox._rippleEffect = Object("Ripple", &object).AddComponent<PVA::GUI::UiRippleVfxSwitchThumb>();
        object.SetActive(true);
        return checkbox;
    }
    // Passing false for withCheck leaves the check dot unset, for the test of an incomplete
    // button. With an inactive parent the button does not come to life until that parent is
    // activated.
    PVA::GUI::UiRadioButton& Radio(engine::SceneObject* parent = nullptr, bool withCheck = true)
    {
        auto& object = Object("Radio", parent);
        object.SetActive(false);
        auto& radio = object.AddComponent<PVA::GUI::UiRadioButton>();
        radio._circleBack = ImageOn("Back", &object);
        if (withCheck) {
            radio._circleCheck = ImageOn("Check", &object);
        }
        object.SetActive(true);
        return radio;
    }
    PVA::GUI::UiSwitch& Switch()
    {
        auto& object = Object("Switch");
        object.SetActive(false);
        auto& toggle = object.AddComponent<PVA::GUI::UiSwitch>();
        // The track and thumb fields take the owning object, unlike the checkbox fields, which
        // take the image itself.
        toggle._track = ImageOn("Track", &object).Owner();
        auto& base = Object("ThumbBase", &object);
        toggle._thumbBase = base;
        toggle._thumb = ImageOn("Thumb", &base).Owner();
        auto& shadow = Object("Shadow", &base);
        // Stretched anchors make the shadow's offsets count from the edges of the thumb base, so
        // they read directly as the overlap on each side.
        shadow.Transform().SetAnchorMin({0, 0});
        shadow.Transform().SetAnchorMax({1, 1});
        toggle._thumbShadow = shadow;
        toggle._thumbEffect = base.AddComponent<PVA::GUI::UiRippleVfxSwitchThumb>();
        object.SetActive(true);
        return toggle;
    }
    // Returns a reference to the fixture's single list, so later events show up in it without
    // another call. Recording two controls in one test would mix their events.
    template <class Control>
    std::vector<State>& Record(Control& control)
    {
        subscriptions_.push_back(control.SubscribeToStateChanged([this](State s) { events_.push_back(s); }));
        return events_;
    }

    // Declared before the subscriptions, so it is destroyed after them and outlives the callbacks
    // that write to it.
    std::vector<State> events_;
    std::vector<engine::Subscription> subscriptions_;
};

TEST_F(SelectionControls, ACheckboxTakesTheRadioButtonSizesOfTheThemeAtTheDensity)
{
    auto& checkbox = Checkbox();
    // At a density of 2.625 these sizes are 48, 20 and 16 units: 48 x 2.625 = 126, 20 x 2.625 =
    // 52.5 and 16 x 2.625 = 42.
    EXPECT_EQ(checkbox.Transform().SizeDelta(), (engine::Vector2{126, 126}));
    EXPECT_EQ(checkbox._outerBox->Transform().SizeDelta(), (engine::Vector2{52.5f, 52.5f}));
    EXPECT_EQ(checkbox._innerCheckedBox->Transform().SizeDelta(), (engine::Vector2{42, 42})) << "the mark lies inside the frame";
}

TEST_F(SelectionControls, ChoosingACheckboxFlashesTheFilledBoxThenFadesTheMarkIn)
{
    auto& checkbox = Checkbox();
    auto& events = Record(checkbox);
    harness_.Tap(kCentre);
    // State and event change with the tap itself; only the pictures need time.
    EXPECT_EQ(checkbox.State(), State::Selected);
    EXPECT_EQ(events, (std::vector<State>{State::Selected}));
    EXPECT_TRUE(checkbox.IsChecked());
    Run(0.1);
    // The first stage is sampled about when it peaks, so the tolerance leaves room for a frame
    // more or less. By 0.35 s in total the filled box is gone and the mark is fully shown.
    EXPECT_NEAR(checkbox._innerFilledBox->Alpha(), 1, 0.11f);
    EXPECT_LT(checkbox._innerCheckedBox->Alpha(), 0.1f);
    Run(0.25);
    EXPECT_FLOAT_EQ(checkbox._innerFilledBox->Alpha(), 0);
    EXPECT_FLOAT_EQ(checkbox._innerCheckedBox->Alpha(), 1);
    // The shipped selected colour, as it was.
    EXPECT_NEAR(checkbox._outerBox->GetColor().b, 247 / 255.0f, 1e-3);

    harness_.Tap(kCentre);
    Run(0.35);
    EXPECT_EQ(checkbox.State(), State::Enabled);
    EXPECT_FLOAT_EQ(checkbox._innerCheckedBox->Alpha(), 0);
    EXPECT_FLOAT_EQ(checkbox._innerFilledBox->Alpha(), 0);
}

TEST_F(SelectionControls, TwoQuickClicksNeverStartTheFirstChoicesFollowUp)
{
    auto& checkbox = Checkbox();
    harness_.Tap(kCentre); // chosen, then un-chosen within 0.1 s
    harness_.Tap(kCentre);
    // Long enough for the whole 0.35 s selection sequence. Had the first tap's second stage still
    // run, the mark would be visible by now.
    Run(0.5);
    EXPECT_EQ(checkbox.State(), State::Enabled);
    EXPECT_FLOAT_EQ(checkbox._innerCheckedBox->Alpha(), 0);
}

TEST_F(SelectionControls, ACheckboxClickedWhileActiveGoesBackToEnabledAndManualStatesRaiseNothing)
{
    auto& checkbox = Checkbox();
    auto& events = Record(checkbox);
    // The second argument marks a manual change, which sets the state without telling listeners.
    checkbox.SetState(State::Active, true);
    EXPECT_TRUE(events.empty());
    harness_.Tap(kCentre);
    EXPECT_EQ(checkbox.State(), State::Enabled);
    EXPECT_EQ(events, (std::vector<State>{State::Enabled}));
}

TEST_F(SelectionControls, ADisabledCheckboxKeepsItsFadedBoxWithItsMarkWhenChosenAndWithoutOtherwise)
{
    auto& chosen = Checkbox();
    chosen.SetState(State::Selected, true);
    // Lets the selection animation end first, so the values below come from the disabled state and
    // not from a fade still under way.
    Run(0.4);
    chosen.SetState(State::Disabled, true);
    // 0x61 is 97, so the alpha is 97 / 255, about 0.38. It is read without running time, so the
    // disabled look has to apply at once.
    EXPECT_NEAR(chosen._outerBox->Alpha(), 0x61 / 255.0f, 1e-3); // not a lone tick
    EXPECT_GT(chosen._innerCheckedBox->Alpha(), 0);
    EXPECT_FLOAT_EQ(chosen._innerFilledBox->Alpha(), 0);

    auto& plain = Checkbox();
    plain.SetState(State::Disabled, true);
    EXPECT_NEAR(plain._outerBox->Alpha(), 0x61 / 255.0f, 1e-3); // the theme's disabled alpha
    EXPECT_FLOAT_EQ(plain._innerCheckedBox->Alpha(), 0);
}

TEST_F(SelectionControls, ADisabledControlTakesNoClicksAndStartsNoRipple)
{
    auto& checkbox = Checkbox();
    auto& events = Record(checkbox);
    checkbox.SetState(State::Disabled, true);
    harness_.Tap(kCentre);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(checkbox._rippleEffect->HeldTexture());

    checkbox.SetState(State::Enabled, true);
    // Pressing without releasing keeps the ripple alive for the check. It also shows that the
    // empty texture above was due to the disabled state, not to missing wiring.
    harness_.PointerDown(kCentre);
    EXPECT_TRUE(checkbox._rippleEffect->HeldTexture());
    harness_.PointerUp(kCentre);
}

TEST_F(SelectionControls, TheSecondaryButtonClicksCountOnceHoweverOftenTheControlIsEnabled)
{
    auto& row = Object("Row").AddComponent<PVA::GUI::Button>();
    auto& checkbox = Checkbox();
    checkbox._secondaryEventReceiver = row;
    // Each round gives the checkbox another chance to subscribe to the row. A second listener
    // would show up at once, since one click would select the checkbox, clear it again and record
    // two events.
    for (int i = 0; i < 3; ++i) {
        checkbox.SetEnabled(false);
        checkbox.SetEnabled(true);
    }
    auto& events = Record(checkbox);
    row.OnClick.Invoke();
    EXPECT_EQ(events, (std::vector<State>{State::Selected}));
}

TEST_F(SelectionControls, ARadioButtonIsSelectedOnlyByAClickFromEnabled)
{
    auto& radio = Radio();
    auto& events = Record(radio);
    EXPECT_EQ(radio._circleCheck->Transform().SizeDelta(), (engine::Vector2{26.25f, 26.25f}));
    harness_.Tap(kCentre);
    Run(0.16);
    EXPECT_EQ(radio.State(), State::Selected);
    EXPECT_FLOAT_EQ(radio._circleCheck->Transform().LocalScale().x, 1);
    // Unlike a checkbox, a selected radio button ignores a further tap, so the event count stays
    // at 1.
    harness_.Tap(kCentre);
    EXPECT_EQ(events.size(), 1u);

    radio.SetState(State::Enabled, true);
    Run(0.16);
    EXPECT_FLOAT_EQ(radio._circleCheck->Transform().LocalScale().x, 0);
    radio.OffsetPosition(3, 4);
    // Offsets add up: (3, 4) and (1, 1) give (4, 5), and one reset takes back both.
    radio.OffsetPosition(1, 1);
    EXPECT_EQ(radio.Transform().AnchoredPosition(), (engine::Vector2{4, 5}));
    radio.ResetOffset();
    EXPECT_EQ(radio.Transform().AnchoredPosition(), (engine::Vector2{0, 0}));
}

TEST_F(SelectionControls, ARadioButtonWithoutItsCheckDotIgnoresStates)
{
    auto& radio = Radio(nullptr, false);
    auto& events = Record(radio);
    // Not a manual change, so an event would be raised if the state were accepted.
    radio.SetState(State::Selected, false);
    EXPECT_EQ(radio.State(), State::Enabled);
    EXPECT_TRUE(events.empty());
}

// Sets up a group with three buttons and turns its reports into pairs of index and selected flag.
// This happens in the constructor, which runs before SetUp, so the scene of the base class must
// already be usable there.
class RadioGroup : public SelectionControls {
protected:
    RadioGroup()
    {
        auto& object = Object("Group");
        group_ = &object.AddComponent<PVA::GUI::UiRadioButtonGroup>();
        for (int i = 0; i < 3; ++i) {
            radios_.push_back(&Radio());
            group_->AddTab(*radios_.back());
        }
        // Subscribed after the buttons have joined, so joining leaves no entries in the reports.
        seen_ = group_->OnRadioSelected.Subscribe(
            [this](PVA::GUI::UiRadioButton* radio, bool selected) { reports_.emplace_back(Index(radio), selected); });
    }
    // Gives -1 for a button outside the original three, so a report about an extra one stands out.
    int Index(const PVA::GUI::UiRadioButton* radio) const
    {
        for (std::size_t i = 0; i < radios_.size(); ++i) {
            if (radios_[i] == radio) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    PVA::GUI::UiRadioButtonGroup* group_ = nullptr;
    std::vector<PVA::GUI::UiRadioButton*> radios_;
    std::vector<std::pair<int, bool>> reports_;
    engine::Subscription seen_;
};

TEST_F(RadioGroup, SelectingOneReportsEveryMemberThatIsNotDisabledAndLeavesTheDisabledOne)
{
    radios_[0]->SetState(State::Selected, false);
    radios_[2]->SetState(State::Disabled, true);
    // Drops the reports of the setup steps, leaving those caused by the next selection. They come
    // in member order: 0 is switched off, 1 is on, and the disabled 2 is passed over.
    reports_.clear();
    radios_[1]->SetState(State::Selected, false);
    EXPECT_EQ(reports_, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));
    EXPECT_EQ(radios_[0]->State(), State::Enabled);
    EXPECT_EQ(radios_[2]->State(), State::Disabled);
}

TEST_F(RadioGroup, MultiSelectionReportsOnlyTheClickedOne)
{
    // Set after the buttons joined and still obeyed. Selecting 1 then leaves 0 selected and sends
    // no report about it.
    group_->_allowMultiSelection = true;
    radios_[0]->SetState(State::Selected, false);
    radios_[1]->SetState(State::Selected, false);
    EXPECT_EQ(reports_, (std::vector<std::pair<int, bool>>{{0, true}, {1, true}}));
    EXPECT_EQ(radios_[0]->State(), State::Selected);
}

TEST_F(RadioGroup, AddingASelectedButtonResetsTheOthersBeforeItJoinsAndClearDropsEveryListener)
{
    radios_[0]->SetState(State::Selected, false);
    reports_.clear();
    auto& extra = Radio();
    // Selected silently and before joining, so the reports below can only come from AddTab. The
    // three present members are reset, and the newcomer itself is not reported, which would appear
    // as index -1.
    extra.SetState(State::Selected, true);
    group_->AddTab(extra);
    EXPECT_EQ(reports_, (std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, false}}));
    EXPECT_EQ(group_->Members().size(), 4u);

    // This listener sits on the button itself, not on the group. Its list staying empty shows that
    // Clear also removes listeners the group did not add.
    auto& events = Record(*radios_[1]);
    group_->Clear();
    EXPECT_TRUE(group_->Members().empty());
    radios_[1]->SetState(State::Selected, false);
    EXPECT_TRUE(events.empty());
}

TEST_F(RadioGroup, TheAutomaticSearchFindsTheButtonsOfItsOwnSubtreeInOrder)
{
    auto& object = Object("Searched");
    object.SetActive(false);
    auto& searched = object.AddComponent<PVA::GUI::UiRadioButtonGroup>();
    // Switched on before activation, so the search runs with both children in place. The fixture's
    // own three buttons lie outside this subtree and must not be found.
    searched._automaticComponentSearch = true;
    auto& first = Radio(&object);
    auto& second = Radio(&object);
    object.SetActive(true);
    Frame();
    // Stops the test on a wrong count, because the lines below index into the list.
    ASSERT_EQ(searched.Members().size(), 2u);
    EXPECT_TRUE(searched.Members()[0].Is(&first));
    EXPECT_TRUE(searched.Members()[1].Is(&second));
}

// Builds the switch as a member, so each test starts with a fresh one that is off.
class Switches : public SelectionControls {
protected:
    float ThumbX() const { return toggle_._thumbBase->Transform().AnchoredPosition().x; }
    PVA::GUI::UiSwitch& toggle_ = Switch();
};

TEST_F(Switches, TheSwitchIsSizedByTheThemeWithASquareThumbAndItsShadowOverlap)
{
    EXPECT_EQ(toggle_.Transform().SizeDelta(), (engine::Vector2{136.5f, 126}));
    EXPECT_EQ(toggle_._thumbBase->Transform().SizeDelta(), (engine::Vector2{126, 126}));
    // The thumb rests against an end of the track: half of 136.5 - 126 is 5.25, so off is -5.25
    // and on is 5.25.
    EXPECT_NEAR(ThumbX(), -5.25f, 1e-4);
    // A negative lower offset reaches below the base, here by 3 units or 7.875 pixels; the
    // positive right offset reaches 2 units or 5.25 pixels past its edge.
    EXPECT_NEAR(toggle_._thumbShadow->Transform().OffsetMin().y, -3 * 2.625f, 1e-4);
    EXPECT_NEAR(toggle_._thumbShadow->Transform().OffsetMax().x, 2 * 2.625f, 1e-4);
}

TEST_F(Switches, AClickSlidesTheThumbOnAndAnotherBackOff)
{
    auto& events = Record(toggle_);
    harness_.Tap(kCentre);
    Run(0.1);
    // Still sliding at 0.1 s, so only the direction is checked; the exact end is checked after
    // 0.22 s.
    EXPECT_GT(ThumbX(), -5.25f);
    Run(0.12);
    EXPECT_NEAR(ThumbX(), 5.25f, 1e-4);
    EXPECT_TRUE(toggle_.IsOn());
    harness_.Tap(kCentre);
    Run(0.22);
    EXPECT_NEAR(ThumbX(), -5.25f, 1e-4);
    EXPECT_EQ(events, (std::vector<State>{State::Active, State::Enabled}));
}

TEST_F(Switches, TwoQuickChangesEndOnTheSideOfTheLaterOne)
{
    toggle_.SetState(State::Active, false);
    // Turns back while the first slide is still under way. If that slide went on to its end, the
    // thumb could finish at 5.25.
    Run(0.05);
    toggle_.SetState(State::Enabled, false);
    Run(0.3);
    EXPECT_NEAR(ThumbX(), -5.25f, 1e-4);
}

TEST_F(Switches, ADisabledSwitchKeepsItsSideAndAClosedGateTakesNoClicks)
{
    toggle_.SetState(State::Active, true);
    // Disabling keeps the side the switch was on, tried here from on and further down from off.
    // The 0.25 s wait covers a full slide, so a wrong move would show.
    toggle_.SetState(State::Disabled, true);
    Run(0.25);
    EXPECT_NEAR(ThumbX(), 5.25f, 1e-4);
    harness_.Tap(kCentre);
    EXPECT_EQ(toggle_.State(), State::Disabled);

    toggle_.SetState(State::Enabled, true);
    toggle_.SetState(State::Disabled, true);
    Run(0.25);
    EXPECT_NEAR(ThumbX(), -5.25f, 1e-4);

    toggle_.SetState(State::Enabled, true);
    // With raycasts off the tap is refused although the state is still Enabled, so this gate works
    // apart from the disabled state.
    toggle_.SetRaycastState(false);
    harness_.Tap(kCentre);
    EXPECT_EQ(toggle_.State(), State::Enabled);
}

TEST_F(Switches, TheOnPositionWithTheOffColourChangesNeitherStateNorListeners)
{
    auto& events = Record(toggle_);
    toggle_.SetActiveStatePositionButEnableStateColor();
    // Checked without running time, so the thumb has to jump there and not slide.
    EXPECT_NEAR(ThumbX(), 5.25f, 1e-4);
    EXPECT_EQ(toggle_.State(), State::Enabled);
    EXPECT_FALSE(toggle_.IsOn());
    EXPECT_TRUE(events.empty());
    // The shipped track colour when off.
    EXPECT_NEAR(toggle_._track->GetComponent<engine::Image>()->Alpha(), 0x4D / 255.0f, 1e-3);
}

// Sets up a toggle with one picture for on and one for off. On is red and off keeps its white, so
// a mix-up when colours are restored would be noticed.
class TwoImageToggle : public SelectionControls {
protected:
    TwoImageToggle()
    {
        auto& object = Object("Toggle");
        object.SetActive(false);
        toggle_ = &object.AddComponent<PVA::GUI::Toggle>();
        object.AddComponent<engine::Image>();
        on_ = &ImageOn("On", &object);
        on_->SetColor({1, 0, 0, 1});
        off_ = &ImageOn("Off", &object);
        images_ = &object.AddComponent<PVA::GUI::ToggleSwitchImages>();
        images_->On = on_->Owner();
        images_->Off = off_->Owner();
        object.SetActive(true);
        Frame();
        // Subscribed after the first frame, so callbacks during start-up are not recorded.
        images_->Subscribe([this](bool on) { calls_.push_back(on); });
    }
    PVA::GUI::Toggle* toggle_ = nullptr;
    engine::Image* on_ = nullptr;
    engine::Image* off_ = nullptr;
    PVA::GUI::ToggleSwitchImages* images_ = nullptr;
    std::vector<bool> calls_;
};

TEST_F(TwoImageToggle, AClickShowsTheOtherPictureAndCallsBackWhileSilentToggleDoesNot)
{
    harness_.Tap(kCentre);
    EXPECT_TRUE(on_->Owner().ActiveSelf());
    EXPECT_FALSE(off_->Owner().ActiveSelf());
    EXPECT_EQ(calls_, std::vector<bool>{true});
    // Changes the pictures and the toggle's own value together but adds no callback, so the count
    // stays at 1.
    images_->SilentToggle(false);
    EXPECT_TRUE(off_->Owner().ActiveSelf());
    EXPECT_FALSE(toggle_->IsOn());
    EXPECT_EQ(calls_.size(), 1u);
}

TEST_F(TwoImageToggle, ANonInteractableToggleGreysBothPicturesWithinAFrameAndGetsItsColoursBack)
{
    images_->SetInteractable(false);
    Frame();
    // The on picture is greyed as well, although the toggle is off, so the tint does not depend on
    // which picture is showing.
    EXPECT_EQ(on_->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(off_->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    harness_.Tap(kCentre);
    EXPECT_TRUE(calls_.empty());
    images_->SetInteractable(true);
    Frame();
    // Each picture gets back its own earlier colour, not a common default.
    EXPECT_EQ(on_->GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(off_->GetColor(), engine::Color::White());
}

TEST_F(TwoImageToggle, TogglesOfOneGroupAreExclusiveAndOneStaysOnUnlessTheGroupAllowsOff)
{
    auto& group = Object("Group").AddComponent<PVA::GUI::ToggleGroup>();
    auto& otherObject = Object("Other");
    otherObject.AddComponent<engine::Image>();
    auto& other = otherObject.AddComponent<PVA::GUI::Toggle>();
    toggle_->SetGroup(&group);
    other.SetGroup(&group);
    toggle_->SetIsOn(true);
    other.SetIsOn(true);
    // Switching the other one on turned this one off, without a call on it.
    EXPECT_FALSE(toggle_->IsOn());
    harness_.Tap(kCentre); // "Other" lies under the same point, drawn later: it takes the click
    EXPECT_TRUE(other.IsOn());
    // Read at the time of the tap: the same tap that just left the toggle on now turns it off.
    group.AllowSwitchOff = true;
    harness_.Tap(kCentre);
    EXPECT_FALSE(other.IsOn());
}

} // namespace
} // namespace SelectionControlsTest
