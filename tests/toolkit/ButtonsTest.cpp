/*
 * Drives one themed button through a scene harness and checks its callbacks, its styling, its
 * label's setters and press-and-hold. The fixture builds the button with a background and a label,
 * and each test then changes its state or its parts. Expected colours and sizes are read from the
 * built theme settings, so the tests follow the theme and hold no copies of its values. Touches
 * and frames are both driven through the harness, which lets the hold test count its frames
 * exactly.
 */
#include "ShippedTheme.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/gui/ButtonPressComponent.h"
#include "toolkit/gui/UiButton.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/GlobalUiSettings.h"

#include <chrono>
#include <vector>

namespace ButtonsTest {
namespace {

using namespace std::chrono_literals;
using PVA::GUI::InteractableComponentStateType;
using PVA::GUI::UiButtonType;

class Buttons : public ThemeTests::ShippedTheme {
protected:
    Buttons()
    {
        SetMetrics(2.625f);
        auto& object = harness_.GetScene().CreateObject("Button", &harness_.RootCanvas());
        object.SetActive(false); // wired before it comes to life, as a view template is
        // The button fills the root canvas, so the tests can touch it at one fixed point, {540,
        // 960}.
        object.Transform().StretchToFill();
        background_ = &object.AddComponent<engine::Image>();
        auto& labelObject = harness_.GetScene().CreateObject("Label", &object);
        label_ = &labelObject.AddComponent<PVA::GUI::UiLabel>();
        button_ = &object.AddComponent<PVA::GUI::UiButton>();
        button_->_mainGraphic = background_;
        button_->_label = label_;
        button_->_type = UiButtonType::Secondary;
        // Activation comes after the three fields are set, because the button styles itself when
        // it first becomes active and needs its graphic, label and type by then.
        object.SetActive(true);
        harness_.Step();
    }
    const PVA::GUI::GlobalUiSettings& Theme() const { return ThemeTests::Built<PVA::GUI::GlobalUiSettings>(); }
    // Frames of 10 ms until `seconds` have passed.
    void Run(double seconds) { harness_.Step(static_cast<int>(seconds * 100 + 0.5), 10ms); }

    engine::SceneHarness harness_;
    // The three pointers refer to components of objects in the harness's scene; the fixture does
    // not own them, and they are of use only while harness_ lives.
    engine::Image* background_ = nullptr;
    PVA::GUI::UiLabel* label_ = nullptr;
    PVA::GUI::UiButton* button_ = nullptr;
};

TEST_F(Buttons, ADisabledButtonRaisesNothingAndEnablingRestoresItsCallbacks)
{
    std::vector<std::string> seen;
    // The callbacks are subscribed once, before the button is disabled, so the later taps show
    // that enabling brings back the same subscriptions.
    auto down = button_->SubscribeToPointerDown([&] { seen.emplace_back("down"); });
    auto up = button_->SubscribeToPointerUp([&] { seen.emplace_back("up"); });
    auto click = button_->SubscribeToPointerClick([&] { seen.emplace_back("click"); });

    button_->SetState(InteractableComponentStateType::Disabled);
    harness_.Tap({540, 960});
    EXPECT_TRUE(seen.empty());

    for (auto state : {InteractableComponentStateType::Enabled, InteractableComponentStateType::Active,
                       InteractableComponentStateType::Selected}) {
        // Emptied for each state, so that each tap is judged alone: one tap must give exactly
        // down, up, click, in that order.
        seen.clear();
        button_->SetState(state);
        harness_.Tap({540, 960});
        EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"})) << static_cast<int>(state);
    }

    // The loop leaves the button Selected, a state in which a tap was just heard, so the silence
    // that follows comes from the clearing and not from the state.
    button_->ClearEventSubscriptions();
    seen.clear();
    harness_.Tap({540, 960});
    EXPECT_TRUE(seen.empty()) << "cleared lists stay cleared";
}

TEST_F(Buttons, TheButtonTakesItsColoursCornerAndLabelFromTheThemeInEachState)
{
    // No state has been set yet, so this colour can only come from the styling at activation.
    EXPECT_EQ(background_->GetColor(), Theme().GetButtonColor(UiButtonType::Secondary,
                                                               InteractableComponentStateType::Enabled))
        << "styled when first active";
    for (auto state : {InteractableComponentStateType::Enabled, InteractableComponentStateType::Active,
                       InteractableComponentStateType::Disabled, InteractableComponentStateType::Selected}) {
        button_->SetState(state);
        EXPECT_EQ(background_->GetColor(), Theme().GetButtonColor(UiButtonType::Secondary, state));
        EXPECT_EQ(label_->GetColor(), Theme().GetButtonLabelColor(UiButtonType::Secondary, state));
    }
    // Corner, font size and letter spacing are looked up by button type alone, so one check after
    // the loop is enough.
    EXPECT_FLOAT_EQ(background_->PixelsPerUnitMultiplier(), Theme().GetButtonCornerRadius(UiButtonType::Secondary));
    EXPECT_EQ(label_->FontSize(), Theme().GetButtonFontSize(UiButtonType::Secondary));
    // Guards against a theme without a font size, where the line above would pass by comparing
    // zero with zero.
    EXPECT_GT(label_->FontSize(), 0);
    EXPECT_FLOAT_EQ(label_->LetterSpacing(), Theme().GetButtonLetterSpacing(UiButtonType::Secondary));
}

TEST_F(Buttons, AButtonWithoutBackgroundStaysUnstyledAndOneWithoutLabelGetsOnlyItsBackground)
{
    const engine::Color marker{0.25f, 0.5f, 0.75f, 1};
    label_->SetColor(marker);
    // Only the button's reference is emptied; the label itself stays in the scene, so label_ can
    // still be read to see that its colour was left alone.
    button_->_label.Reset();
    button_->SetState(InteractableComponentStateType::Disabled);
    EXPECT_EQ(background_->GetColor(),
              Theme().GetButtonColor(UiButtonType::Secondary, InteractableComponentStateType::Disabled));
    EXPECT_EQ(label_->GetColor(), marker);

    // The marker replaces the Disabled colour, so any styling that still reached the background
    // would show.
    background_->SetColor(marker);
    button_->_mainGraphic.Reset();
    button_->SetState(InteractableComponentStateType::Enabled);
    EXPECT_EQ(background_->GetColor(), marker);
}

TEST_F(Buttons, SetTextRunsTheLabelsCallbacksAndTheSilentSetterOnlyItsOwn)
{
    std::vector<std::string> texts;
    std::vector<int> sizes, silentSizes;
    auto t = label_->SubscribeToTextChange([&](const std::string& text) { texts.push_back(text); });
    auto s = label_->SubscribeToFontSizeChange([&](int size) { sizes.push_back(size); });
    auto q = label_->SubscribeToFontSizeSilentChange([&](int size) { silentSizes.push_back(size); });

    button_->SetText("Connect");
    // Changes the text without running the text callback: the list keeps only "Connect" while the
    // label reads "quiet".
    label_->SetTextSilent("quiet");
    label_->SetFontSizeSilent(30);
    // The two sizes differ, so each list shows which setter filled it, and the louder one, coming
    // last, decides the final size of 40.
    label_->SetFontSize(40);
    EXPECT_EQ(texts, std::vector<std::string>{"Connect"});
    EXPECT_EQ(label_->GetText(), "quiet");
    EXPECT_EQ(silentSizes, std::vector<int>{30});
    EXPECT_EQ(sizes, std::vector<int>{40});
    EXPECT_EQ(label_->FontSize(), 40);
}

TEST_F(Buttons, HoldingFiresAfterTheDelayPlusOneIntervalThenEveryIntervalAndStopsOnRelease)
{
    // Added to the button's own object, so the press on the button reaches it as well.
    auto& presser = button_->Owner().AddComponent<PVA::GUI::ButtonPressComponent>();
    presser.DelayBeforeAction = 0.5f;
    presser.FireEventIntervalInSec = 0.1f;
    int fired = 0;
    presser.OnPressUpdated = [&] { ++fired; };

    harness_.PointerDown({540, 960});
    // 55 frames of 10 ms: past the 0.5 s delay but short of the first interval's end at 0.6 s, so
    // nothing has fired.
    Run(0.55);
    EXPECT_EQ(fired, 0);
    Run(0.07);
    EXPECT_EQ(fired, 1) << "about 0.6 s after the press";
    // 7 frames more made 0.62 s, and these 30 make 0.92 s, with firings due near 0.7, 0.8 and 0.9.
    // The checks lie between firings, so a frame's lag does not upset them.
    Run(0.3);
    EXPECT_EQ(fired, 4) << "then one every 0.1 s";
    harness_.PointerUp({540, 960});
    Run(1);
    EXPECT_EQ(fired, 4) << "releasing stops at once";
}

} // namespace
} // namespace ButtonsTest
