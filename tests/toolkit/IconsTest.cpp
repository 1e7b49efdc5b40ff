/*
 * Checks how an icon button, its icon and the press component share their work on the shipped
 * theme. The fixture builds one full-screen button with the icon as its child, and the tests drive
 * it through setters or through simulated touches at the screen centre. A state set on the button
 * travels down to the icon and its click target, and callbacks travel back from a touch to the
 * subscribed lambdas. Expected colours are read from the built theme settings, not written out, so
 * the tests follow the palette.
 */
#include "ShippedTheme.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/ButtonPressComponent.h"
#include "toolkit/gui/UiIcon.h"
#include "toolkit/gui/UiIconButton.h"
#include "toolkit/theme/GlobalUiSettings.h"

#include <chrono>

namespace IconsTest {
namespace {

using namespace std::chrono_literals;
using PVA::GUI::InteractableComponentStateType;
using PVA::GUI::UiButtonType;
constexpr engine::Vector2 Centre{540, 960};

// An icon button filling the screen: background, icon with its own click target, and a presser.
class Icons : public ThemeTests::ShippedTheme {
protected:
    Icons()
    {
        SetMetrics(2.625f);
        auto& scene = harness_.GetScene();
        auto& object = scene.CreateObject("IconButton", &harness_.RootCanvas());
        object.SetActive(false); // wired before it comes to life, as a view template is
        object.Transform().StretchToFill();
        background_ = &object.AddComponent<engine::Image>();
        auto& iconObject = scene.CreateObject("Icon", &object);
        iconObject.Transform().StretchToFill();
        iconImage_ = &iconObject.AddComponent<engine::Image>();
        clickTarget_ = &iconObject.AddComponent<PVA::GUI::Button>();
        // One Image is both the click target's graphic and the icon's picture, so the colour and
        // the RaycastTarget read from iconImage_ cover both roles.
        clickTarget_->TargetGraphic = iconImage_;
        icon_ = &iconObject.AddComponent<PVA::GUI::UiIcon>();
        icon_->_icon = iconImage_;
        icon_->_button = clickTarget_;
        // With this flag a Disabled state also clears RaycastTarget on the icon's image; the first
        // test compares it with Interactable.
        icon_->_disableRaycastTargetOnNonInteractable = true;
        presser_ = &object.AddComponent<PVA::GUI::ButtonPressComponent>();
        button_ = &object.AddComponent<PVA::GUI::UiIconButton>();
        button_->_mainGraphic = background_;
        button_->_icon = icon_;
        button_->_presser = presser_;
        object.SetActive(true);
        harness_.Step();
    }
    const PVA::GUI::GlobalUiSettings& Theme() const { return ThemeTests::Built<PVA::GUI::GlobalUiSettings>(); }

    engine::SceneHarness harness_;
    engine::Image* background_ = nullptr;
    engine::Image* iconImage_ = nullptr;
    PVA::GUI::Button* clickTarget_ = nullptr;
    PVA::GUI::UiIcon* icon_ = nullptr;
    PVA::GUI::ButtonPressComponent* presser_ = nullptr;
    PVA::GUI::UiIconButton* button_ = nullptr;
};

TEST_F(Icons, TheIconButtonTakesBackgroundIconAndCornerFromTheThemeAndPassesItsStateToTheIcon)
{
    // Selected follows Disabled, so the last pass also shows that Interactable and RaycastTarget
    // return to true after being switched off.
    for (auto state : {InteractableComponentStateType::Enabled, InteractableComponentStateType::Active,
                       InteractableComponentStateType::Disabled, InteractableComponentStateType::Selected}) {
        button_->SetState(state);
        EXPECT_EQ(background_->GetColor(), Theme().GetButtonColor(UiButtonType::Primary, state));
        EXPECT_EQ(iconImage_->GetColor(), Theme().GetButtonIconColor(UiButtonType::Primary, state));
        EXPECT_EQ(icon_->State(), state);
        const bool interactable = state != InteractableComponentStateType::Disabled;
        EXPECT_EQ(clickTarget_->Interactable, interactable);
        EXPECT_EQ(iconImage_->RaycastTarget(), interactable);
    }
    // The theme's corner radius reaches the background as its pixels-per-unit multiplier. The
    // getter takes no state, so one check after the loop is enough.
    EXPECT_FLOAT_EQ(background_->PixelsPerUnitMultiplier(), Theme().GetButtonCornerRadius(UiButtonType::Primary));
}

TEST_F(Icons, TheIconTakesTheThemesStateColourOnlyWhenAsked)
{
    icon_->SetState(InteractableComponentStateType::Selected);
    const auto before = iconImage_->GetColor();
    icon_->SetState(InteractableComponentStateType::Disabled);
    EXPECT_EQ(iconImage_->GetColor(), before) << "SetState does not recolour";
    // SetState has already stored Disabled; UpdateState is the step that turns the stored state
    // into a colour.
    icon_->UpdateState();
    EXPECT_EQ(iconImage_->GetColor(), Theme().GetIconStateColor(InteractableComponentStateType::Disabled));
    // The cast stores a state for which the icon finds no theme colour. UpdateState then paints
    // opaque magenta and does not keep the previous Disabled colour.
    icon_->_state = static_cast<InteractableComponentStateType>(7);
    icon_->UpdateState();
    EXPECT_EQ(iconImage_->GetColor(), (engine::Color{1, 0, 1, 1}));
}

TEST_F(Icons, ADisabledIconIgnoresTapsButManualClickStillRunsItsListeners)
{
    // Alone, as an icon with its own click target is; under an icon button the press goes to the button.
    button_->SetEnabled(false);
    presser_->SetEnabled(false);
    int clicks = 0;
    icon_->SubscribeToClick([&] { ++clicks; });
    harness_.Tap(Centre);
    EXPECT_EQ(clicks, 1);
    icon_->SetState(InteractableComponentStateType::Disabled);
    harness_.Tap(Centre);
    EXPECT_EQ(clicks, 1);
    // ManualClick bypasses the state that stopped the tap, so the count goes from 1 to 2. After
    // ClearSubscribers the same call finds no listener and the count stays at 2.
    icon_->ManualClick();
    EXPECT_EQ(clicks, 2);
    icon_->ClearSubscribers();
    icon_->ManualClick();
    EXPECT_EQ(clicks, 2);
}

TEST_F(Icons, TheRepeatCallbackIsReplacedBySubscribingAndDroppedByClearing)
{
    // With no initial delay and a 0.1 s interval, the 25 frames of 10 ms below last 0.25 s, so the
    // callback comes due twice, which gives second == 2.
    presser_->DelayBeforeAction = 0;
    presser_->FireEventIntervalInSec = 0.1f;
    int first = 0, second = 0, downs = 0;
    // The returned handle is kept until the test ends, so the missing second count below comes
    // from ClearEventSubscriptions and not from a dropped handle.
    auto down = button_->SubscribeToPointerDown([&] { ++downs; });
    button_->SubscribeToPointerPressIntervals([&] { ++first; });
    button_->SubscribeToPointerPressIntervals([&] { ++second; });
    harness_.PointerDown(Centre);
    harness_.Step(25, 10ms);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
    // Cleared while the pointer is still down, so a repeat already in progress has to stop too:
    // another 0.25 s leaves second at 2.
    button_->ClearEventSubscriptions();
    harness_.Step(25, 10ms);
    EXPECT_EQ(second, 2);
    harness_.PointerUp(Centre);
    harness_.PointerDown(Centre);
    EXPECT_EQ(downs, 1) << "the pointer callbacks went as well";
}

} // namespace
} // namespace IconsTest
