/*
 * Checks the kit's input field together with its label, placeholder, text formatting and the area
 * that keeps a field selected. The fixture writes selection, value and keyboard events into one
 * shared log, so a test can compare both their number and their order. Focus requests take effect
 * in the events at the next frame, which is why the tests step frames between a call and its
 * check. Colours are compared with the theme's own answers for a state.
 */
#include "KitScene.h"
#include "engine/scene/input/SoftKeyboard.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/gui/input/UiInputPreventDeselectFor.h"
#include "toolkit/gui/input/UiLabelTextFormatting.h"
#include "toolkit/theme/GlobalUiSettings.h"

#include <string>
#include <vector>

namespace InputFieldTest {
namespace {

using PVA::GUI::InteractableComponentStateType;

// A kit input field with kit labels for its text and placeholder, on the shipped theme.
class KitInput : public ThemeTests::KitScene {
protected:
    KitInput()
    {
        auto& object = Object("Field", nullptr, {400, 80});
        object.AddComponent<engine::Image>();
        field_ = &object.AddComponent<PVA::GUI::UiInputField>();
        text_ = &Object("Text", &object, {400, 80}).AddComponent<PVA::GUI::UiLabel>();
        placeholder_ = &Object("Placeholder", &object, {400, 80}).AddComponent<PVA::GUI::UiLabel>();
        field_->SetTextComponent(text_);
        field_->SetPlaceholder(placeholder_);
        // The subscriptions are stored in subs_ so that they last as long as the fixture.
        subs_.push_back(field_->OnSelected.Subscribe([this] { log_.push_back("selected"); }));
        subs_.push_back(field_->OnDeselected.Subscribe([this] { log_.push_back("deselected"); }));
        // The callback delivers two strings and the log takes the second, which is the new text,
        // as the entry "changed abd" shows.
        subs_.push_back(field_->OnValueChanged().Subscribe([this](const std::string&, const std::string& t) { log_.push_back("changed " + t); }));
        subs_.push_back(PVA::Core::VirtualKeyboardVisibilityChangedEvent::SubscribeToken(
            [this](const bool& v) { log_.push_back(v ? "keyboard up" : "keyboard down"); }));
        // One frame runs before the test body, so that start-up is over and the log begins empty.
        Frame();
    }
    engine::SoftKeyboard keyboard_;
    PVA::GUI::UiInputField* field_ = nullptr;
    PVA::GUI::UiLabel* text_ = nullptr;
    PVA::GUI::UiLabel* placeholder_ = nullptr;
    std::vector<std::string> log_;
    // Declared last and therefore destroyed first: the lambdas write to log_, and they must be
    // unsubscribed before it goes away.
    std::vector<engine::Subscription> subs_;
};

TEST_F(KitInput, SetTextIsSilentAndSetTextWithNotifyRaisesOneChange)
{
    field_->SetText("abc");
    EXPECT_EQ(field_->Text(), "abc");
    EXPECT_TRUE(log_.empty());
    field_->SetTextWithNotify("abd");
    // The same text again is no change, so two calls leave one log entry.
    field_->SetTextWithNotify("abd");
    EXPECT_EQ(log_, (std::vector<std::string>{"changed abd"}));
}

TEST_F(KitInput, AFieldWithoutAKitLabelShowsNoText)
{
    auto& object = Object("Plain");
    auto& plain = object.AddComponent<PVA::GUI::UiInputField>();
    // A plain engine::Text is not a kit label, so Label() is null and SetText has nowhere to keep
    // "hidden"; Text() answers with an empty string.
    plain.SetTextComponent(&Object("Text", &object).AddComponent<engine::Text>());
    plain.SetText("hidden");
    EXPECT_EQ(plain.Text(), "");
    EXPECT_EQ(plain.Label(), nullptr);
}

TEST_F(KitInput, FocusChangesRaiseTheCallbacksAndTheKeyboardEventOnceAtTheNextFrame)
{
    field_->ActivateInputField();
    EXPECT_TRUE(log_.empty());
    Frame();
    // The second frame shows that the events are raised on the change of focus and not repeated
    // while focus lasts.
    Frame();
    EXPECT_EQ(log_, (std::vector<std::string>{"selected", "keyboard up"}));
    field_->DeactivateInputField();
    Frame();
    EXPECT_EQ(log_, (std::vector<std::string>{"selected", "keyboard up", "deselected", "keyboard down"}));
}

TEST_F(KitInput, FocusGainedAndLostWithinOneFrameRaisesNothing)
{
    field_->ActivateInputField();
    // Focus is compared from frame to frame, so going on and off before the next frame leaves no
    // difference to report.
    field_->DeactivateInputField();
    Frame();
    EXPECT_TRUE(log_.empty());
}

TEST_F(KitInput, UpdateStateColoursLabelAndPlaceholderFromTheThemeThePlaceholderDimmerThanAValue)
{
    const auto* theme = PVA::GUI::GlobalUiSettings::Instance();
    ASSERT_NE(theme, nullptr);
    // Lightness is the sum of the three colour channels, from 0 for black to 3 for white; alpha is
    // left out.
    const auto lightness = [](engine::Color c) { return c.r + c.g + c.b; };
    for (auto state : {InteractableComponentStateType::Enabled, InteractableComponentStateType::Active,
                       InteractableComponentStateType::Selected, InteractableComponentStateType::Disabled}) {
        field_->UpdateState(state);
        EXPECT_EQ(text_->GetColor(), theme->GetInputStateColor(state));
        // A disabled field paints both labels in the same state colour, so the check below has to
        // allow equality; in the other three states the placeholder has its own colour.
        EXPECT_EQ(placeholder_->GetColor(), state == InteractableComponentStateType::Disabled ? theme->GetInputStateColor(state)
                                                                                              : theme->GetInputPlaceholderColor());
        EXPECT_LE(lightness(placeholder_->GetColor()), lightness(text_->GetColor()));
    }
    // The strict comparison is made in Enabled, since the loop ended in Disabled, where both
    // colours are equal.
    field_->UpdateState(InteractableComponentStateType::Enabled);
    EXPECT_LT(lightness(placeholder_->GetColor()), lightness(text_->GetColor())) << "a placeholder is told from a value";
    // With false as the second argument the colour goes to the text label and leaves the
    // placeholder alone, while SetFontSize below reaches both.
    field_->SetFontColor({1, 0, 0, 1}, false);
    EXPECT_EQ(text_->GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_NE(placeholder_->GetColor(), (engine::Color{1, 0, 0, 1}));
    field_->SetFontSize(33);
    field_->SetPlaceholderText("hint");
    EXPECT_EQ(placeholder_->FontSize(), 33);
    EXPECT_EQ(text_->FontSize(), 33);
    EXPECT_EQ(placeholder_->GetText(), "hint");
}

TEST_F(KitInput, ALabelKeptInUpperCaseShowsItWithoutASecondNotification)
{
    auto& object = Object("Caps");
    // The object stays inactive until the formatting mode is set, so that activation converts the
    // text already there, "start", to "START".
    object.SetActive(false);
    auto& label = object.AddComponent<PVA::GUI::UiLabel>();
    label.SetTextSilent("start");
    object.AddComponent<PVA::GUI::UiLabelTextFormatting>()._formatting = PVA::GUI::LabelTextFormatting::Uppercase;
    object.SetActive(true);
    EXPECT_EQ(label.GetText(), "START");
    int notes = 0;
    auto sub = label.SubscribeToTextChange([&](const std::string&) { ++notes; });
    // Storing "ABC" in place of "abc" is a second write to the label, and it must be silent or the
    // listener would count 2.
    label.SetText("abc");
    EXPECT_EQ(label.GetText(), "ABC");
    EXPECT_EQ(notes, 1);
    // FormatText needs no label or scene object, so a formatter on its own is enough to check the
    // conversion; digits and spaces pass unchanged.
    PVA::GUI::UiLabelTextFormatting lower;
    lower._formatting = PVA::GUI::LabelTextFormatting::Lowercase;
    EXPECT_EQ(lower.FormatText("MiXeD 1"), "mixed 1");
}

TEST_F(KitInput, ATouchOnTheMarkedAreaPreventsDeselectAndOneElsewhereDoesNot)
{
    // The 200 x 200 area sits at the screen centre and covers 440 to 640 by 860 to 1060. The touch
    // at y 960 is inside; at y 1200 it is outside, though the pointer is still down.
    auto& area = Object("Area", nullptr, {200, 200}).AddComponent<PVA::GUI::UiInputPreventDeselectFor>();
    harness_.PointerDown({540, 960});
    Frame();
    EXPECT_TRUE(area.ShouldPreventDeselect());
    harness_.PointerMove({540, 1200});
    Frame();
    EXPECT_FALSE(area.ShouldPreventDeselect());
    harness_.PointerUp({540, 1200});
}

} // namespace
} // namespace InputFieldTest
