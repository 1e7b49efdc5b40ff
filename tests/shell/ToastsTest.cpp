/*
 * Drives the toast controller the way the app does: a create event names a context, the controller
 * finds the matching template in the settings record, and a card joins the stack in the toast
 * area. The checks then read the active cards, their models and their transforms. Time passes
 * through the harness in simulated frames, so timeouts, fades and slides come out the same on
 * every run. The record has to be filled before the settings and the area are built from it, and
 * the shared connection status is reset around the life of the controller.
 */
#include "engine/scene/Canvas.h"
#include "engine/scene/GraphicRaycaster.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/TweenManager.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/views/PreloaderTemplates.h"
#include "network/NetworkConnectionUtils.h"
#include "shell/ToastrController.h"
#include "shell/ToastrView.h"
#include "toolkit/ToastrUiSettings.h"

#include "toolkit/gui/UiLabel.h"

#include "engine/scene/text/Utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace ToastsTest {
namespace {

using namespace std::chrono_literals;
using PVA::GUI::Toast;
using PVA::GUI::ToastType;
using PVA::Installers::ToastContextType;
namespace Signals = PVA::Core::Signals;

// The app-wide connection status without subscribers, before the controller subscribes.
struct CleanStatus {
    CleanStatus() { PVA::Network::NetworkConnectionUtils::Reset(); }
    ~CleanStatus() { PVA::Network::NetworkConnectionUtils::Reset(); }
};

// Reading speed 15 characters a second, bounds 2 and 8 s, Warning read at half speed.
class ToastsTest : public ::testing::Test {
protected:
    ToastsTest() { harness.Step(); }

    // Filled before the toast area is built from it.
    static PVA::Installers::ToastrSettingsInstallerSettings MakeRecord()
    {
        // The numbers are chosen so that the tests can be worked out by hand. The margins read
        // left, right, top, bottom, as the card layout test shows with 16, 20, 12 and 10.
        PVA::Installers::ToastrSettingsInstallerSettings record;
        record.MinTimeOut = 2;
        record.MaxTimeOut = 8;
        record.AverageSignsUserReadPerSecond = 15;
        record.FadeInOutDuration = 0.5f;
        record.ToastMinHeightPx = 50;
        record.ToastAdditionalHeightForAction = 36;
        record.ToastTextMargin = {16, 20, 12, 10};
        record.ToastActionTextMargin = {8, 8, 6, 6};
        record.ToastTextFontSize = 15;
        record.ToastTextColorSettings = {{PVA::GUI::InteractableComponentStateType::Enabled, true, {0.9f, 0.9f, 0.9f, 1}, false, {}}};
        // The factor scales the reading speed: 15 * 0.5 gives 7.5 characters a second, so a
        // warning stays twice as long as an info text of the same length.
        record.ToastImportance = {{ToastType::Warning, 0.5f}};
        record.Types = {{ToastType::Info, {0.2f, 0.2f, 0.2f, 1}, "", {1, 1, 1, 1}}, {ToastType::Warning, {0.5f, 0.3f, 0, 1}, "", {1, 1, 1, 1}}};
        // The last argument is the duration: 0 leaves it to the text length, a negative value
        // keeps the card until it is closed, and a positive one is taken as seconds.
        record.Toasts = {Template(ToastContextType::Connected, "Connected", 0), Template(ToastContextType::Disconnected, "Connection lost", -1),
                         Template(ToastContextType::GeneralWarning, "Careful", 7), Template(ToastContextType::GeneralError, "Failed", 3),
                         Template(ToastContextType::GeneralException, "Exception", 0)};
        return record;
    }

    static Toast Template(ToastContextType context, std::string message, float duration)
    {
        Toast toast;
        toast.ContextType = context;
        // GeneralError gets the Info type here too, so only GeneralWarning is read at half speed.
        toast.ToastType = context == ToastContextType::GeneralWarning ? ToastType::Warning : ToastType::Info;
        toast.Message = std::move(message);
        toast.CustomDuration = duration;
        return toast;
    }
    static void Raise(ToastContextType context, std::string message = {}, bool single = false)
    {
        Signals::CreateToastEvent::Invoke(Signals::CreateToastEventSignalData(context, std::move(message), single));
    }
    void Seconds(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame before the cast cuts off the fraction. In
        // floating point 0.6 / 0.1 comes out just under 6, and the cast alone would run 5 frames.
        const int frames = static_cast<int>(seconds / 0.1 + 0.5);
        harness.Step(frames, 100ms);
    }
    std::size_t Active() const { return toasts.ActiveToasts().size(); }

    // Declared first, so it resets the status before the controller is built and once more after
    // the controller has been destroyed.
    CleanStatus status;
    PVA::Installers::ToastrSettingsInstallerSettings record = MakeRecord();
    PVA::GUI::ToastrUiSettings settings{record};
    engine::SceneHarness harness;
    engine::TweenManager tweens{harness.GetScheduler()};
    // A reference to a view built inside the harness's scene, so harness must be declared before
    // it. The last argument is the height in units kept free below the stack.
    PVA::GUI::ToastrView& area = PVA::GUI::ToastrView::Build(harness.GetScene(), harness.RootCanvas(), settings, 100, 80);
    bool notifications = true;
    // The lambda reads the flag on each call, so a test can switch notifications off and on after
    // construction. Being declared last, the controller is destroyed before the area and the
    // tweens it uses.
    PVA::GUI::ToastrController toasts{area, harness.GetScheduler(), tweens, [this] { return notifications; }};
};

// The card is laid out from the toast theme: its height, the text's margins, font and colour, the
// round close target inside it, and the room its action button takes.
TEST_F(ToastsTest, TheCardTakesItsSizesAndColoursFromTheTheme)
{
    auto& card = area.CardTemplate.Get()->Owner();
    EXPECT_FLOAT_EQ(card.Transform().SizeDelta().y, 50);
    EXPECT_FLOAT_EQ(card.Transform().SizeDelta().x, -16) << "the action margin on both sides";
    // OffsetMin holds the left and bottom margins, OffsetMax the right and top ones as negative
    // values. On the right the 20 margin is joined by the 50 wide square of the close button,
    // which gives -70.
    auto& message = card.Find(PVA::GUI::ToastView::MessageName)->Transform();
    EXPECT_EQ(message.OffsetMin(), (engine::Vector2{16, 10}));
    EXPECT_EQ(message.OffsetMax(), (engine::Vector2{-(20 + 50), -12})) << "right margin and the close button";
    const auto* label = card.Find(PVA::GUI::ToastView::MessageName)->GetComponent<PVA::GUI::UiLabel>();
    EXPECT_EQ(label->FontSize(), 15);
    EXPECT_EQ(label->GetColor(), (engine::Color{0.9f, 0.9f, 0.9f, 1}));
    // 40 dp at density 1, centred in the card's first 50 px row, inside its right edge.
    EXPECT_EQ(card.Find(PVA::GUI::ToastView::CloseName)->Transform().SizeDelta(), (engine::Vector2{40, 40}));
    // The 40 unit button in a 50 unit row leaves (50 - 40) / 2 = 5 on each side, measured inwards
    // from the top right corner.
    EXPECT_EQ(card.Find(PVA::GUI::ToastView::CloseName)->Transform().AnchoredPosition(), (engine::Vector2{-5, -5}));

    Toast withAction = Template(ToastContextType::GeneralWarning, "Careful", 7);
    // An empty function is enough, because the layout depends on whether an action is set and not
    // on what it does.
    withAction.Action = [] {};
    area.CardTemplate.Get()->SetModel(withAction);
    EXPECT_FLOAT_EQ(card.Transform().SizeDelta().y, 50 + 36);
    EXPECT_FLOAT_EQ(message.OffsetMin().y, 10 + 36) << "the text stays above the action button";
    // The top of the button ends at 42 and the text begins at 46, so the two never overlap.
    EXPECT_FLOAT_EQ(card.Find(PVA::GUI::ToastView::ActionName)->Transform().OffsetMax().y, 6 + 36);
}

TEST_F(ToastsTest, TheDurationFollowsTheTextLengthWithinTheBounds)
{
    struct Case {
        std::size_t length;
        ToastType type;
        float duration;
        float expected;
    };
    // At 15 characters a second, 45 characters give 3 s, and 6 s for a warning. 300 characters
    // would need 20 s and are cut to 8, while an empty text is raised to 2. Durations of -1 and
    // 4.5 are already set and pass unchanged, so the bounds do not apply to them.
    for (const auto& c : {Case{45, ToastType::Info, 0, 3}, Case{45, ToastType::Warning, 0, 6}, Case{300, ToastType::Info, 0, 8},
                          Case{0, ToastType::Info, 0, 2}, Case{45, ToastType::Info, -1, -1}, Case{45, ToastType::Info, 4.5f, 4.5f}}) {
        Toast toast;
        toast.ToastType = c.type;
        toast.Message = std::string(c.length, 'a');
        toast.CustomDuration = c.duration;
        // The method returns the duration and also writes it into the toast, so both are compared.
        EXPECT_FLOAT_EQ(PVA::GUI::ToastrController::InitializeToastTimeout(toast), c.expected) << c.length;
        EXPECT_FLOAT_EQ(toast.CustomDuration, c.expected) << "stored on the toast";
    }
}

TEST_F(ToastsTest, ContextZeroUnknownContextsAndSwitchedOffNotificationsShowNothing)
{
    // This context has a template in the record and a text in the event, and still no card may
    // appear.
    Raise(ToastContextType::GeneralException, "boom");
    // No template in the record carries this context.
    Raise(ToastContextType::WidgetSaved);
    notifications = false;
    Raise(ToastContextType::Connected);
    EXPECT_EQ(Active(), 0u);
    notifications = true;
    // The same context that was refused a moment ago now shows, so the switch alone was the
    // reason. The event's text also wins over the template's "Connected".
    Raise(ToastContextType::Connected, "Connected to PVW Stub");
    ASSERT_EQ(Active(), 1u);
    EXPECT_EQ(toasts.ActiveToasts()[0]->Model().Message, "Connected to PVW Stub") << "the event's own text";
}

// A desktop's message is shown as written: its tags neither grow nor colour the card's text.
TEST_F(ToastsTest, ADesktopsMessageWithTagsIsShownAsWritten)
{
    const std::string message = "<size=300><color=#FF2020FF>W";
    Raise(ToastContextType::GeneralWarning, message);
    ASSERT_EQ(Active(), 1u);
    const auto* label = toasts.ActiveToasts()[0]->Owner().Find(PVA::GUI::ToastView::MessageName)->GetComponent<PVA::GUI::UiLabel>();
    EXPECT_EQ(label->GetText(), message);
    // If the tags were parsed, only the W would be left here. Comparing the parsed text as well as
    // the raw one proves that the label treats them as plain characters.
    EXPECT_EQ(engine::Utf16::ToUtf8(label->Parsed().text), message);
    // Walks the UTF-16 units of the parsed text and checks each one's style, so a tag that
    // affected only part of the message would be caught as well.
    for (std::size_t i = 0; i < label->Parsed().text.size(); ++i) {
        EXPECT_FLOAT_EQ(label->Parsed().StyleAt(i).SizeFor(label->FontSize()), label->FontSize());
        EXPECT_FALSE(label->Parsed().StyleAt(i).color.has_value());
    }
}

// A desktop that sends notices by the thousand: at most a few cards show, a message already on
// screen is counted on its card, the lost link's endless card stays, and the cards made stay few.
TEST_F(ToastsTest, AFloodOfNoticesStaysAFewCardsAndRepeatsAreCounted)
{
    // Raised first, which makes it the oldest card and the first candidate if cards were dropped
    // by age alone.
    Raise(ToastContextType::Disconnected);
    // No frame runs inside the loop, so the limit has to hold while the events are handled and
    // cannot rely on a later update to clear the surplus.
    for (int i = 0; i < 2000; ++i) {
        Raise(ToastContextType::GeneralWarning, "Notice " + std::to_string(i));
    }
    EXPECT_EQ(Active(), PVA::GUI::ToastrController::MaxCards);
    EXPECT_EQ(toasts.ActiveToasts()[0]->Model().ContextType, ToastContextType::Disconnected) << "the endless card stays";
    EXPECT_EQ(toasts.ActiveToasts().back()->Model().Message, "Notice 1999") << "the newest shows";
    // Counts the scene children and not just the active cards, so removed cards that piled up
    // under the content would show. The 2 allows for a little more than the visible stack.
    EXPECT_LE(static_cast<std::size_t>(area.Content.Get()->ChildCount()), PVA::GUI::ToastrController::MaxCards + 2) << "no card per notice";

    for (int i = 0; i < 500; ++i) {
        Raise(ToastContextType::GeneralWarning, "Same");
    }
    const auto* same = toasts.ActiveToasts().back();
    EXPECT_EQ(same->Model().Message, "Same");
    // The first of the 500 notices makes the card and the other 499 are counted on it.
    EXPECT_EQ(same->Repeats(), 499);
    const auto* label = same->Owner().Find(PVA::GUI::ToastView::MessageName)->GetComponent<PVA::GUI::UiLabel>();
    EXPECT_EQ(label->GetText(), "Same (and 499 more)");
    // The "Same" card took the place of an older notice, so the total stays at the limit.
    EXPECT_EQ(Active(), PVA::GUI::ToastrController::MaxCards);
}

TEST_F(ToastsTest, ASingleShotTextShowsOnceWhileItsCardIsInTheStack)
{
    Raise(ToastContextType::GeneralError, "Disk full", true);
    Raise(ToastContextType::GeneralError, "Disk full", true);
    EXPECT_EQ(Active(), 1u);
    // The template's 3 s are over, but the fade lasts 0.5 s. At 3.2 s the card is on its way out
    // and still in the stack, so the repeat must still be dropped.
    Seconds(3.2);
    Raise(ToastContextType::GeneralError, "Disk full", true);
    EXPECT_EQ(Active(), 1u) << "also while it fades out";
    // Reaches 3.8 s, past the end of the fade at 3.5 s. The stack is empty now, and the same text
    // may be shown again.
    Seconds(0.6);
    EXPECT_EQ(Active(), 0u);
    Raise(ToastContextType::GeneralError, "Disk full", true);
    EXPECT_EQ(Active(), 1u);
}

TEST_F(ToastsTest, ATimedCardFadesOutALongOneIsCutAndAnEndlessOneWaitsForTheConnection)
{
    Raise(ToastContextType::GeneralError);   // 3 s
    Raise(ToastContextType::GeneralWarning); // 7 s
    Raise(ToastContextType::Disconnected);   // until closed
    ASSERT_EQ(Active(), 3u);
    Seconds(3.2);
    // The oldest card is the first in the list, and here it is also the first to run out. It
    // counts as active until its fade is over.
    EXPECT_TRUE(toasts.ActiveToasts()[0]->Hiding());
    EXPECT_EQ(Active(), 3u) << "returned when its fade ends";
    Seconds(0.6);
    EXPECT_EQ(Active(), 2u);
    // Brings the time to 7.2 s. A fade that began at 7 s would last until 7.5 s, so the warning
    // being gone already proves that it left without one.
    Seconds(3.4);
    EXPECT_EQ(Active(), 1u) << "past 5 s the card goes at once";
    // Far beyond the longest timeout of 8 s, so the remaining card cannot be on a timer.
    Seconds(20);
    ASSERT_EQ(Active(), 1u);
    // Changes the shared status directly, without a create event. The 0.6 s that follow leave room
    // for the 0.5 s fade.
    PVA::Network::NetworkConnectionUtils::SetStatus(PVA::Network::NetworkConnectionStatus::Connected);
    Seconds(0.6);
    EXPECT_EQ(Active(), 0u) << "Connected takes the Disconnected toast away";
}

// The stack stands in the tool bar's strip below the cells: the oldest card lowest, each
// newer one above it; when one leaves, the cards above it slide down into its place.
TEST_F(ToastsTest, CardsStackUpFromTheBottomOldestFirstAndSlideDownWhenOneLeaves)
{
    const auto& template_ = area.CardTemplate.Get()->Owner().Transform();
    // The card spans the full width and is anchored and pivoted at the bottom edge. Its y position
    // is therefore the height of its lower edge, and the checks below can compare it with sums of
    // card heights.
    EXPECT_EQ(template_.AnchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(template_.AnchorMax(), (engine::Vector2{1, 0}));
    EXPECT_EQ(template_.Pivot(), (engine::Vector2{0.5f, 0}));
    EXPECT_FLOAT_EQ(area.Content.Get()->Transform().OffsetMin().y, 80 + 8.0f) << "the stack just above the 80 units under it, 8 dp off them";
    Raise(ToastContextType::GeneralError);
    Raise(ToastContextType::GeneralWarning, "Second");
    Raise(ToastContextType::Disconnected);
    // A copy of the list, so cards[2] still means the third card after the first has left the
    // controller's own list and shifted the indices. cards[0] must not be used after that point.
    const auto cards = toasts.ActiveToasts();
    const float height = cards[0]->GetHeight();
    EXPECT_FLOAT_EQ(cards[0]->Owner().Transform().AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(cards[1]->Owner().Transform().AnchoredPosition().y, height);
    EXPECT_FLOAT_EQ(cards[2]->Owner().Transform().AnchoredPosition().y, 2 * height) << "a new card jumps to the top of the stack";
    // Steps one frame at a time and stops in the frame in which the first card leaves, so that the
    // slide can be caught under way. The limit of 50 frames is 5 s, enough for the 3 s timeout and
    // its fade, and keeps a failure from looping forever.
    for (int frame = 0; frame < 50 && Active() == 3; ++frame) {
        harness.Step(1, 100ms);
    }
    ASSERT_EQ(Active(), 2u);
    // One more frame takes the card part of the way from twice the height down to one height. A
    // jump would fail the lower bound and a card standing still the upper one.
    harness.Step(1, 100ms);
    const float halfway = cards[2]->Owner().Transform().AnchoredPosition().y;
    EXPECT_LT(halfway, 2 * height);
    EXPECT_GT(halfway, height) << "the cards above slide down";
    // With the frame above this makes 0.4 s since the first card left, by which time the slide
    // must have ended exactly in the free place.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(cards[2]->Owner().Transform().AnchoredPosition().y, height);
}

// The area sorts above the screen-wide busy indicators, so their backdrop never shades a toast,
// and takes its own touches there; a type without an icon leaves the text at the margin.
TEST_F(ToastsTest, TheAreaDrawsAboveTheBusyBackdropAndAnIconlessCardKeepsItsMargin)
{
    const auto* canvas = area.Owner().GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    // Compared with the indicators' own constant and not a fixed number, so the test holds if that
    // order is changed.
    EXPECT_GT(canvas->SortingOrder(), PVA::GUI::Views::PreloaderTemplates::SortingOrder);
    EXPECT_NE(area.Owner().GetComponent<engine::GraphicRaycaster>(), nullptr);
    Raise(ToastContextType::Connected);
    const auto& card = toasts.ActiveToasts()[0]->Owner();
    EXPECT_FALSE(card.Find(PVA::GUI::ToastView::IconName)->ActiveSelf()) << "the Info type has no icon here";
    // 16 is the theme's left text margin; a hidden icon must not reserve any width beside it.
    EXPECT_FLOAT_EQ(card.Find(PVA::GUI::ToastView::MessageName)->Transform().OffsetMin().x, 16);
}

} // namespace
} // namespace ToastsTest
