// What every popup shares, on a bare popup over the headless scene: the close rule with and
// without preventDefault, and a show that fails part way.
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "menus/popups/Popup.h"
#include "menus/popups/PopupView.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace PopupFrameworkTest {
namespace {

namespace Signals = PVA::Core::Signals;

// Shows and closes a minimal popup and watches three things: whether it is active, how often its
// silent hide ran, and how many hide requests went out. The close button and a tap outside do not
// hide the popup themselves; they raise a ShowPopupEvent with Show set to false, and the fixture
// answers it by calling Show(false). With preventDefault set, those two closes run the silent hide
// handlers and raise no request. The device's back button hides the popup in both modes.
class BarePopup final : public PVA::GUI::Popup {
public:
    BarePopup(PVA::GUI::PopupView& view, engine::Scene& scene, bool preventDefault)
        : Popup(view, Signals::PopupType::PresetsMenu, PVA::GUI::PopupMode::Popup, scene)
    {
        preventDefault_ = preventDefault;
        // The flag is read on each show, so a test can make one show fail and let the next one on
        // the same popup succeed.
        OnShow.emplace_back([this] {
            if (failShow) {
                throw std::runtime_error("show failed");
            }
        });
        OnSilentHide.emplace_back([this] { ++silentHides; });
    }
    void OrientationChangedListener() override { Hide(); }

    bool failShow = false;
    int silentHides = 0;
};

class PopupFrameworkTest : public ::testing::Test {
public:
    PopupFrameworkTest()
    {
        auto& owner = PVA::GUI::GuiRect::Create(harness.GetScene(), "Popup", harness.RootCanvas(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        view = &owner.AddComponent<PVA::GUI::PopupView>();
        auto& window = PVA::GUI::GuiRect::Create(harness.GetScene(), "Window", owner, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
        view->Window = &window;
        view->CloseButton = &window.AddComponent<PVA::GUI::Button>();
        // Plays the part of whoever answers hide requests. The handler uses popup without a null
        // check, so a test must create the popup before anything can raise such a request.
        hides = Signals::ShowPopupEvent::SubscribeToken([this](const Signals::ShowPopupEvent::SignalData& data) {
            if (!data.Show) {
                ++hideRequests;
                popup->Show(false, {}, nullptr);
            }
        });
    }
    engine::SceneHarness harness;
    PVA::GUI::PopupView* view = nullptr;
    std::unique_ptr<BarePopup> popup;
    int hideRequests = 0;
    // Declared after popup and so destroyed before it, which ends the subscription while the popup
    // its handler uses still exists.
    engine::Subscription hides;
};

class PopupCloseRuleTest : public PopupFrameworkTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PopupCloseRuleTest, TheCloseButtonAndATapOutsideHideOrWithPreventDefaultOnlyRunTheSilentHide)
{
    const bool preventDefault = GetParam();
    popup = std::make_unique<BarePopup>(*view, harness.GetScene(), preventDefault);
    // The plus turns each captureless lambda into a plain function pointer. Two lambdas have
    // different types, and the braced list needs a single one.
    for (const auto& close : {+[](PopupCloseRuleTest& t) { t.view->CloseButton.Get()->OnClick.Invoke(); },
                              +[](PopupCloseRuleTest& t) {
                                  // The pointer is already down at {10, 10}, away from the centred
                                  // window, when the tap event goes out, and is released only
                                  // afterwards.
                                  t.harness.PointerDown({10, 10});
                                  Signals::GlobalInputEvent::Invoke(Signals::GlobalInputEventSignalData{Signals::GlobalInputEventGestureType::TapDown, nullptr});
                                  t.harness.PointerUp({10, 10});
                              }}) {
        // With preventDefault the first close leaves the popup active, so the second turn shows a
        // popup that is already showing.
        popup->Show(true, {}, nullptr);
        const int silentBefore = popup->silentHides;
        close(*this);
        EXPECT_EQ(popup->IsActive(), preventDefault);
        EXPECT_EQ(popup->silentHides, silentBefore + (preventDefault ? 1 : 0));
    }
    // One request for each of the two closes without preventDefault, none with it.
    EXPECT_EQ(hideRequests, preventDefault ? 0 : 2);
    popup->Show(true, {}, nullptr);
    Signals::DeviceBackButtonClickEvent::Invoke();
    EXPECT_FALSE(popup->IsActive()) << "the back key hides at once either way";
}

INSTANTIATE_TEST_SUITE_P(PreventDefault, PopupCloseRuleTest, ::testing::Bool());

TEST_F(PopupFrameworkTest, AShowThatFailsPartWayLeavesThePopupHiddenAndDeaf)
{
    popup = std::make_unique<BarePopup>(*view, harness.GetScene(), false);
    popup->failShow = true;
    // The exception must reach the caller; the popup cleans up after itself but does not swallow
    // the error.
    EXPECT_THROW(popup->Show(true, {}, nullptr), std::runtime_error);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_FALSE(view->Window.Get()->ActiveSelf());
    Signals::DeviceBackButtonClickEvent::Invoke();
    view->CloseButton.Get()->OnClick.Invoke();
    EXPECT_EQ(hideRequests, 0) << "no listener of the failed show is left";
    popup->failShow = false;
    // The same popup is shown again, so the failed attempt must leave nothing behind that blocks a
    // later show.
    popup->Show(true, {}, nullptr);
    EXPECT_TRUE(popup->IsActive());
    EXPECT_TRUE(view->Window.Get()->ActiveSelf());
}

} // namespace
} // namespace PopupFrameworkTest
