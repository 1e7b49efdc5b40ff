// The popup layer with its one built popup, the app settings window, on the headless scene: opened
// and closed only through ShowPopupEvent, closed by a tap outside, its close button, the back key
// and a turn of the device; its fields read and write the settings records.
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/TweenManager.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/settings/InputInstallerSettings.h"
#include "foundation/settings/ServicesInstallerSettings.h"
#include "menus/popups/AppSettingsPopup.h"
#include "menus/popups/AppSettingsPopupView.h"
#include "menus/popups/AppSettingsPopupViewBuilder.h"
#include "menus/popups/HostAddressRule.h"
#include "menus/popups/PopupFactory.h"
#include "shell/popups/PopupController.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/gui/selection/UiSwitch.h"

#include <gtest/gtest.h>

namespace AppSettingsPopupTest {
namespace {

namespace Signals = PVA::Core::Signals;
using Signals::PopupType;
using UiState = PVA::GUI::InteractableComponentStateType;

// Drives the popup layer the way the app does: a request event reaches the controller, which gets
// the popup from the provider, and the provider has the factory build it on the first request. The
// fixture owns the two settings records handed to the popup, so a test can read both sides of a
// field, the text shown and the value stored. The view pointer is null until the first request for
// the app settings, so helpers that read the window need the popup opened first. The tween manager
// must be registered before anything is built and taken back before it is destroyed.
class AppSettingsPopupTest : public ::testing::Test {
public:
    AppSettingsPopupTest()
    {
        // The three numbers differ from one another, so a field filled from the wrong setting
        // shows up at once.
        services.ScreenFadeTimeoutFast = 30;
        services.SreenSleepDependOnNetwork = true;
        input.AutoRepeatDelay = 400;
        input.AutoRepeatRate = 60;
        // Binding only stores this callback. It runs on the first request for the type, and that
        // is when the view pointer gets its value.
        factory.Bind(PopupType::AppSettings, [this] {
            auto& built = PVA::GUI::AppSettingsPopupViewBuilder::Build(harness.GetScene(), harness.RootCanvas());
            view = &built;
            return std::make_unique<PVA::GUI::AppSettingsPopup>(built, harness.GetScene(), services, input);
        });
        harness.Step();
    }
    // A destructor body runs before the members are destroyed, so the static factory drops its
    // pointer while the tween manager still exists.
    ~AppSettingsPopupTest() override { PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(nullptr); }

    // Opening and hiding happen inside the Invoke call; tests check the result without stepping a
    // frame.
    static void Request(PopupType type, bool show)
    {
        Signals::ShowPopupEvent::SignalData data;
        data.Type = type;
        data.Show = show;
        Signals::ShowPopupEvent::Invoke(data);
    }
    void Open()
    {
        Request(PopupType::AppSettings, true);
        // Twenty frames are enough for the opening zoom to reach full size, so taps that follow
        // meet the window at its final place.
        harness.Step(20);
    }
    // The order of the operands matters: the view is dereferenced only once a popup exists, and
    // the factory callback sets the view before it returns one.
    bool Shown() const { return popup() && popup()->IsActive() && view->Window.Get()->ActiveSelf(); }
    // The first entry is enough because the fixture binds a single popup type. Before the first
    // request the list is empty and the result is null.
    PVA::GUI::IPopup* popup() const { return provider.GetAll().empty() ? nullptr : provider.GetAll().front(); }
    // A tap-down gesture at a screen point, as the view's input handlers publish it.
    void TapDownAt(engine::Vector2 point)
    {
        // The signal is given a gesture type but no position, so the pointer has to be down at the
        // point while the signal is published, and is lifted only afterwards.
        harness.PointerDown(point);
        Signals::GlobalInputEvent::Invoke(Signals::GlobalInputEventSignalData{Signals::GlobalInputEventGestureType::TapDown, nullptr});
        harness.PointerUp(point);
        harness.Step();
    }
    static void EndEdit(PVA::GUI::UiInputField& field, const std::string& text)
    {
        // The text is set before the event is raised. A refusing handler writes the kept value
        // back into the field, and setting the text afterwards would cover that up.
        field.SetText(text);
        field.OnEndEdit().Invoke(text, engine::InputField::EndEditReason::Submit);
    }
    engine::Vector2 WindowCentre() const
    {
        const auto corners = view->Window.Get()->Transform().GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and
        // (500, 1000) give (300, 600).
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    engine::SceneHarness harness;
    engine::TweenManager tweens{harness.GetScheduler()};
    // The comma expression registers the manager during member initialisation, before the
    // constructor body runs. The bool itself carries no information.
    bool tweensRegistered = (PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(&tweens), true);
    PVA::Installers::ServicesInstallerSettings services;
    PVA::Installers::InputInstallerSettings input;
    PVA::GUI::AppSettingsPopupView* view = nullptr;
    // These three are declared in the order they depend on each other: the provider takes the
    // factory and the controller takes the provider. Reordering them would hand out references to
    // members not yet constructed.
    PVA::GUI::PopupFactory factory;
    PVA::GUI::PopupProvider provider{factory, nullptr};
    PVA::GUI::PopupController controller{provider};
};

TEST_F(AppSettingsPopupTest, ARequestOpensTheWindowFilledFromTheSettingsAndZoomsItToFullSize)
{
    // Uses the bare request, since Open would step past the first frame of the zoom and the
    // starting scale could not be seen.
    Request(PopupType::AppSettings, true);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(view->Scrim.Get()->ActiveInHierarchy()) << "the screen behind is dimmed";
    EXPECT_FLOAT_EQ(view->Window.Get()->Transform().LocalScale().x, 0.2f) << "the zoom starts at a fifth";
    harness.Step(20);
    EXPECT_FLOAT_EQ(view->Window.Get()->Transform().LocalScale().x, 1.0f);
    EXPECT_EQ(view->ScreenSleepTimeout.Get()->GetText(), "30");
    EXPECT_EQ(view->AutoRepeatDelayInput.Get()->GetText(), "400");
    EXPECT_EQ(view->AutoRepeatRateInput.Get()->GetText(), "60");
    EXPECT_EQ(view->PVWIpAddressValue.Get()->GetText(), "") << "no link, no address";
    EXPECT_FALSE(view->DependOnInput.Get()->IsOn());
    EXPECT_TRUE(view->DependOnNetwork.Get()->IsOn());
    // The sign of the thumb's anchored x tells the side: below zero is left (off), above zero is
    // right (on).
    const auto thumbX = [](const PVA::GUI::UiSwitch& toggle) { return toggle.Owner().Find("ThumbBase")->Transform().AnchoredPosition().x; };
    EXPECT_LT(thumbX(*view->DependOnInput.Get()), 0) << "an off switch shows its thumb on the left";
    EXPECT_GT(thumbX(*view->DependOnNetwork.Get()), 0);
}

TEST_F(AppSettingsPopupTest, EveryWayOfClosingGoesThroughTheController)
{
    struct Case {
        const char* name;
        std::function<void(AppSettingsPopupTest&)> close;
    };
    const std::vector<Case> cases{
        {"close button", [](AppSettingsPopupTest& t) { t.view->CloseButton.Get()->OnClick.Invoke(); }},
        {"back key", [](AppSettingsPopupTest&) { Signals::DeviceBackButtonClickEvent::Invoke(); }},
        {"turn", [](AppSettingsPopupTest&) { Signals::AppOrientationStateChangedEvent::Invoke({}); }},
        {"tap outside", [](AppSettingsPopupTest& t) { t.TapDownAt({20, 20}); }},
        {"log button", [](AppSettingsPopupTest& t) { t.view->ShowLogs.Get()->OnClick.Invoke(); }},
    };
    int hides = 0;
    // Counts hide requests only; a show request adds 0, so reopening the popup for the next case
    // leaves the count alone.
    auto counter = Signals::ShowPopupEvent::SubscribeToken([&hides](const Signals::ShowPopupEvent::SignalData& data) { hides += data.Show ? 0 : 1; });
    for (const auto& c : cases) {
        Open();
        ASSERT_TRUE(Shown()) << c.name;
        // The count runs on through all the cases, so each compares with its own starting value:
        // the third starts at 2 and must end at 3. A route that hid the window without a request,
        // or asked twice, fails here.
        const int before = hides;
        c.close(*this);
        EXPECT_FALSE(Shown()) << c.name;
        EXPECT_EQ(hides, before + 1) << c.name << ": one hide request";
        EXPECT_FALSE(view->Window.Get()->ActiveSelf()) << c.name;
        EXPECT_FALSE(view->Scrim.Get()->ActiveInHierarchy()) << c.name << ": the dimming goes with it";
    }
}

TEST_F(AppSettingsPopupTest, ATapInsideOrAnotherGestureKeepsItOpenAndAHiddenPopupHearsNothing)
{
    Open();
    TapDownAt(WindowCentre());
    EXPECT_TRUE(Shown()) << "a tap inside the window";
    // The same point that closes the popup when tapped, but published by hand as a tap-up, so the
    // gesture type is the one difference from TapDownAt.
    harness.PointerDown({20, 20});
    Signals::GlobalInputEvent::Invoke(Signals::GlobalInputEventSignalData{Signals::GlobalInputEventGestureType::TapUp, nullptr});
    harness.PointerUp({20, 20});
    EXPECT_TRUE(Shown()) << "only the tap-down counts";

    Request(PopupType::AppSettings, false);
    ASSERT_FALSE(Shown());
    // Changed behind the popup's back while it is hidden. If the field were still hooked, the edit
    // below would replace 12 with 99.
    services.ScreenFadeTimeoutFast = 12;
    EndEdit(*view->ScreenSleepTimeout.Get(), "99");
    EXPECT_FLOAT_EQ(services.ScreenFadeTimeoutFast, 12) << "a hidden popup's fields are unhooked";
    int requests = 0;
    // Subscribed after the test's own hide request, so the count starts from zero and anything in
    // it comes from the back key or the tap.
    auto counter = Signals::ShowPopupEvent::SubscribeToken([&requests](const Signals::ShowPopupEvent::SignalData&) { ++requests; });
    Signals::DeviceBackButtonClickEvent::Invoke();
    TapDownAt({20, 20});
    EXPECT_EQ(requests, 0) << "back key and taps no longer reach it";
}

TEST_F(AppSettingsPopupTest, AHideDuringTheZoomLeavesTheWindowAtFullSize)
{
    Request(PopupType::AppSettings, true);
    // Two frames put the scale somewhere between 0.2 and 1, so the hide really interrupts a
    // running zoom.
    harness.Step(2);
    ASSERT_LT(view->Window.Get()->Transform().LocalScale().x, 1.0f);
    Request(PopupType::AppSettings, false);
    EXPECT_FLOAT_EQ(view->Window.Get()->Transform().LocalScale().x, 1.0f);
}

TEST_F(AppSettingsPopupTest, TheFieldsStoreWholeNumbersAndRefuseAnythingElseWithTheFieldsError)
{
    Open();
    std::vector<std::string> toasts;
    auto listening = Signals::CreateToastEvent::SubscribeToken([&toasts](const Signals::CreateToastEventSignalData& data) { toasts.push_back(data.Message); });
    using Popup = PVA::GUI::AppSettingsPopup;
    struct Case {
        PVA::GUI::UiInputField* field;
        std::string text;
        const char* error; // null: stored
        float timeout;
        std::int32_t delay;
        std::int32_t rate;
    };
    // The rows build on each other: each lists all three stored values after its edit, so the 250
    // stored by the second row is expected in every later one. Adding or moving a row changes the
    // numbers below it. The eleven-digit text is all digits but exceeds the 32-bit maximum of
    // 2147483647, so it is refused like a non-number.
    const std::vector<Case> cases{
        {view->AutoRepeatRateInput.Get(), "abc", Popup::RateError, 30, 400, 60},
        {view->AutoRepeatDelayInput.Get(), "250", nullptr, 30, 250, 60},
        {view->ScreenSleepTimeout.Get(), " 45 ", nullptr, 45, 250, 60},
        {view->ScreenSleepTimeout.Get(), "2.5", Popup::TimeoutError, 45, 250, 60},
        {view->ScreenSleepTimeout.Get(), "-5", Popup::TimeoutError, 45, 250, 60},
        {view->AutoRepeatRateInput.Get(), "", Popup::RateError, 45, 250, 60},
        {view->AutoRepeatDelayInput.Get(), "99999999999", Popup::DelayError, 45, 250, 60},
        {view->AutoRepeatRateInput.Get(), "75", nullptr, 45, 250, 75},
    };
    for (const auto& c : cases) {
        toasts.clear();
        EndEdit(*c.field, c.text);
        EXPECT_FLOAT_EQ(services.ScreenFadeTimeoutFast, c.timeout) << c.text;
        EXPECT_EQ(input.AutoRepeatDelay, c.delay) << c.text;
        EXPECT_EQ(input.AutoRepeatRate, c.rate) << c.text;
        // The whole list is compared, so a stored value must raise no toast and a refused one
        // exactly one, with that field's own message.
        EXPECT_EQ(toasts, c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{}) << c.text;
        if (c.error) {
            EXPECT_NE(c.field->GetText(), c.text) << c.text << ": the field shows the kept value again";
        }
    }
    // Active is the on state and Enabled the off state. Each switch is moved away from its
    // starting side, so both records have to change.
    view->DependOnInput.Get()->SetState(UiState::Active, false);
    view->DependOnNetwork.Get()->SetState(UiState::Enabled, false);
    EXPECT_TRUE(services.SreenSleepDependOnInput);
    EXPECT_FALSE(services.SreenSleepDependOnNetwork);

    // Hiding and showing again makes the popup fill its fields anew from the records.
    Request(PopupType::AppSettings, false);
    Open();
    EXPECT_EQ(view->ScreenSleepTimeout.Get()->GetText(), "45") << "the next showing reads the edited values back";
    EXPECT_EQ(view->AutoRepeatRateInput.Get()->GetText(), "75");
    EXPECT_TRUE(view->DependOnInput.Get()->IsOn());
}

TEST(HostAddressRuleTest, OnlyAHostNameOrAnAddressPasses)
{
    const struct {
        const char* text;
        bool passes;
    } cases[] = {
        {"127.0.0.20", true}, {"::1", true}, {"0:0:0:0:0:0:0:1", true}, {"desktop", true}, {"my-pc.local", true}, {"a.b-c.d9", true},
        {"", false}, {"300.1.1.1", false}, {"1.2.3", false}, {"my pc", false}, {"-pc", false}, {"pc-", false}, {"pc..lan", false},
        {"pc.", false}, {"http://pc", false}, {"pc;rm -rf", false}, {"pc/../x", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PVA::GUI::HostAddressRule::IsHostOrAddress(c.text), c.passes) << c.text;
    }
    // One more than the 63 characters DNS allows in a label.
    EXPECT_FALSE(PVA::GUI::HostAddressRule::IsHostOrAddress(std::string(64, 'a'))) << "a label of 64 characters";
}

TEST_F(AppSettingsPopupTest, AnAddressThatIsNoHostIsRefusedAndKeepsTheField)
{
    Open();
    std::vector<std::string> toasts;
    auto listening = Signals::CreateToastEvent::SubscribeToken([&toasts](const Signals::CreateToastEventSignalData& data) { toasts.push_back(data.Message); });
    EndEdit(*view->PVWIpAddressValue.Get(), "not a host!");
    EXPECT_EQ(toasts, std::vector<std::string>{PVA::GUI::AppSettingsPopup::HostError});
    EXPECT_EQ(view->PVWIpAddressValue.Get()->GetText(), "") << "the field shows the host kept (none without a link)";
    // Emptied so that the accepted address is judged by its own toasts, not by the refusal before
    // it.
    toasts.clear();
    EndEdit(*view->PVWIpAddressValue.Get(), " 127.0.0.1 ");
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(view->PVWIpAddressValue.Get()->GetText(), "127.0.0.1") << "trimmed";
}

TEST_F(AppSettingsPopupTest, OnlyTheBuiltTypeMakesAPopupAndItIsMadeOnce)
{
    // The factory has no binding for these two types, so the requests must leave the provider's
    // list empty.
    Request(PopupType::PluginManager, true);
    Request(PopupType::UserSettings, true);
    EXPECT_TRUE(provider.GetAll().empty());
    Open();
    Request(PopupType::AppSettings, false);
    Open();
    // Still one entry after two showings: the second reused the popup from the first instead of
    // building another.
    EXPECT_EQ(provider.GetAll().size(), 1u);
    EXPECT_TRUE(Shown());
}

} // namespace
} // namespace AppSettingsPopupTest
