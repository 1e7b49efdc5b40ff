#include "runtime/keyboard/IKeyboard.h"
#include "runtime/keyboard/KeyboardControlService.h"
#include "runtime/keyboard/KeyboardDistributor.h"
#include "runtime/keyboard/KeyboardStringToCommandDecoder.h"
#include "runtime/services/OnceTriggerIfPredicate.h"

#include "engine/log/LogCapture.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/input/KeyPress.h"
#include "engine/scene/input/SoftKeyboard.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/ModelTestKit.h"
#include "model/widgets/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace PVA::Core::Models;
using namespace PVA::Scripts::Core::KeyboardWrapper;
using Commands = std::vector<std::string>;

// The user's keyboard: the test types into its line and closes it as the system would.
struct FakeKeyboard final : IKeyboard {
    std::string GetTextLine() const override { return *text; }
    void SetTextLine(const std::string& value) override { *text = value; }
    engine::SoftKeyboardStatus GetStatus() const override { return *status; }
    void Hide() override { *status = engine::SoftKeyboardStatus::LostFocus; }
    std::string* text;
    engine::SoftKeyboardStatus* status;
};

// A keyboard emulator in a widget of a layout, its service on a manual 60 Hz clock; what the
// service hands to the link is kept.
class KeyboardEmulationTest : public ::testing::Test {
protected:
    KeyboardEmulationTest()
    {
        layout->SetUid("layout-1");
        widget->SetParent(layout);
        layout->AddChild(widget);
        emulator->SetParentWidget(widget);
        emulator->SetParent(widget);
        widget->AddChild(emulator);
        service.Initialize();
        tick = scheduler.OnUpdate([this] { service.Tick(); });
    }

    void Tap(const std::shared_ptr<ControlModel>& control)
    {
        PVA::Core::Signals::ControlActionEvent::Invoke(PVA::Core::Signals::ControlActionEventSignalData(control, ActionType::Tap, {}));
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(std::chrono::microseconds(16667));
            scheduler.RunFrame();
        }
    }
    // The keyboard's line becomes " " + typed (its leading space kept), then enough frames pass
    // for everything queued to go out.
    void Type(const std::string& typed)
    {
        text = " " + typed;
        Frames(30);
    }
    Commands TakeSent()
    {
        Commands commands;
        for (const auto& event : sent) {
            commands.push_back(event.ControlParam->ControlParamValue().value_or(""));
        }
        sent.clear();
        return commands;
    }

    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    std::string text;
    engine::SoftKeyboardStatus status = engine::SoftKeyboardStatus::LostFocus;
    int opened = 0;
    std::vector<NetworkCore::EventInfo> sent;
    KeyboardControlService service{scheduler,
        [this](const std::string& initial) {
            ++opened;
            text = initial;
            status = engine::SoftKeyboardStatus::Visible;
            auto keyboard = std::make_unique<FakeKeyboard>();
            keyboard->text = &text;
            keyboard->status = &status;
            return std::unique_ptr<IKeyboard>(std::move(keyboard));
        },
        [this](const NetworkCore::EventInfo& info) { sent.push_back(info); }};
    std::shared_ptr<ApplicationLayoutModel> layout = std::make_shared<ApplicationLayoutModel>();
    std::shared_ptr<WidgetModel> widget = WidgetTest::NewWidget("widget-1");
    std::shared_ptr<ControlModel> emulator = WidgetTest::NewTyped("kbd-1", ControlType::KeyboardInputEmulator);
    engine::Subscription tick;
};

TEST_F(KeyboardEmulationTest, LettersBackspacesAndTheLeadingSpaceGiveTheirCommandsInOrder)
{
    Tap(emulator);
    ASSERT_TRUE(service.IsOpen());
    EXPECT_EQ(text, " ");
    Type("a");
    Type("ab");
    EXPECT_EQ(TakeSent(), (Commands{"a", "b"}));
    Type("a");
    Type("");
    EXPECT_EQ(TakeSent(), (Commands{"Backspace", "Backspace"}));
    text.clear();  // the leading space erased too
    Frames(30);
    EXPECT_EQ(TakeSent(), (Commands{"Backspace"}));
    EXPECT_EQ(text, " ") << "the space is put back";
}

TEST_F(KeyboardEmulationTest, ALineBreakAnEmojiAndAnAccentAreOneCommandEachAndAPasteOnePerLetter)
{
    Tap(emulator);
    Type("x\n");
    Type("x\n\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");                      // thumbs up, medium skin tone
    Type("x\n\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" "e\xCC\x81");          // e with a combining acute
    Type("x\n\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" "e\xCC\x81" "hello");
    EXPECT_EQ(TakeSent(), (Commands{"x", "Enter", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "e\xCC\x81", "h", "e", "l", "l", "o"}));
}

// What the desktop was sent turns its text into the keyboard's, whatever kind of edit it was.
TEST_F(KeyboardEmulationTest, AnAutoCorrectionAndAMidTextEditEraseBackToWhereTheTextsPart)
{
    Tap(emulator);
    Type("teh");
    TakeSent();
    Type("the");
    EXPECT_EQ(TakeSent(), (Commands{"Backspace", "Backspace", "h", "e"}));
    Type("tXhe");
    EXPECT_EQ(TakeSent(), (Commands{"Backspace", "Backspace", "X", "h", "e"}));
    Type("the");
    EXPECT_EQ(TakeSent(), (Commands{"Backspace", "Backspace", "Backspace", "h", "e"}));
}

TEST_F(KeyboardEmulationTest, EachCommandIsASingleTapOfTheEmulatorsKeyboardParameter)
{
    Tap(emulator);
    Type("3");
    ASSERT_EQ(sent.size(), 1u);
    const auto& event = sent[0];
    EXPECT_EQ(event.Type, Pavox::Network::Proto::TcpMessage::LayoutEvent);
    EXPECT_EQ(event.Action, Pavox::Network::Proto::TcpMessage::ControlTapSingle);
    EXPECT_EQ(event.LayoutType, Pavox::Network::Proto::TcpMessage::LayoutApplication);
    EXPECT_EQ(event.LayoutUId, "layout-1");
    EXPECT_EQ(event.WidgetUId, "");
    EXPECT_EQ(event.Info, "None Info 17");
    EXPECT_TRUE(event.Result);
    ASSERT_TRUE(event.ControlParam);
    EXPECT_EQ(event.ControlParam->LayoutUId(), "layout-1");
    EXPECT_EQ(event.ControlParam->WidgetUId(), "widget-1");
    EXPECT_EQ(event.ControlParam->ControlUId(), "kbd-1");
    EXPECT_EQ(event.ControlParam->ControlType(), "KeyboardInput");
    EXPECT_EQ(event.ControlParam->ControlParamUId(), "6oard003");
    EXPECT_EQ(event.ControlParam->ControlParamName(), "Action.KeyboardInput");
    EXPECT_EQ(event.ControlParam->ControlParamValue(), "3");
    EXPECT_EQ(event.ControlParam->ControlParamType(), "text");
}

TEST_F(KeyboardEmulationTest, ASecondTapClosesAndDropsWhatWasNotSentAndOtherTapsDoNothing)
{
    Tap(WidgetTest::NewTyped("button", ControlType::Button));
    EXPECT_FALSE(service.IsOpen());
    Tap(emulator);
    text = " hello";
    Frames(2);  // five queued, at most two out
    Tap(emulator);
    EXPECT_FALSE(service.IsOpen());
    EXPECT_EQ(status, engine::SoftKeyboardStatus::LostFocus) << "the keyboard is hidden";
    const auto before = sent.size();
    EXPECT_LE(before, 2u);
    Frames(30);
    EXPECT_EQ(sent.size(), before);
    Tap(emulator);
    EXPECT_EQ(opened, 2);
    Type("z");
    EXPECT_EQ(TakeSent().back(), "z") << "a new opening starts from the empty text";
}

TEST_F(KeyboardEmulationTest, TheSystemClosingTheKeyboardClosesTheServiceWithinAFrame)
{
    Tap(emulator);
    Frames(10);  // seen open
    status = engine::SoftKeyboardStatus::Done;
    Frames(1);
    EXPECT_FALSE(service.IsOpen());
}

// The app's own road: the platform's keyboard opened by the distributor. A desktop window's keys
// reach it as key presses, the touch keyboard as a new line of text; the system's back key closes it.
TEST_F(KeyboardEmulationTest, ThePlatformKeyboardTakesTheWindowsKeysAndTheTouchKeyboardsLine)
{
    engine::SoftKeyboard platform;
    const KeyboardDistributor distributor(platform);
    KeyboardControlService app{scheduler, [&](const std::string& initial) { return distributor.GetKeyboard(initial); },
                               [this](const NetworkCore::EventInfo& info) { sent.push_back(info); }};
    service.Dispose();  // only the app's service answers the taps here
    app.Initialize();
    const auto appTick = scheduler.OnUpdate([&] { app.Tick(); });
    Tap(emulator);
    ASSERT_TRUE(app.IsOpen());
    EXPECT_TRUE(platform.Visible());
    EXPECT_EQ(platform.GetText(), " ");
    EXPECT_TRUE(platform.GetOptions().multiline) << "Enter is typed, not the end of the line";

    using Key = engine::KeyPress::Key;
    for (const auto& key : {engine::KeyPress{Key::Text, "h"}, engine::KeyPress{Key::Text, "i"}, engine::KeyPress{Key::Enter, {}},
                            engine::KeyPress{Key::Backspace, {}}}) {
        EXPECT_TRUE(platform.HandleKey(key));
        Frames(3);
    }
    EXPECT_EQ(TakeSent(), (Commands{"h", "i", "Enter", "Backspace"}));

    platform.SetText(" hi ok");  // the touch keyboard's line after a word was picked
    Frames(30);
    EXPECT_EQ(TakeSent(), (Commands{" ", "o", "k"}));

    platform.HandleKey({Key::Back, {}});
    Frames(1);
    EXPECT_FALSE(app.IsOpen()) << "closed by the system's back key";
    app.Dispose();
}

TEST(OnceTriggerIfPredicateTest, FiresOnceWhenThePredicateFirstHoldsAndRefusesASecondStart)
{
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    bool ready = false;
    int fired = 0;
    int looks = 0;
    PVA::Scripts::Core::OnceTriggerIfPredicate trigger(scheduler, [&] { ++fired; }, [&] { ++looks; return ready; },
                                                       std::chrono::milliseconds(100));
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(std::chrono::milliseconds(50));
            scheduler.RunFrame();
        }
    };
    frames(6);
    EXPECT_EQ(fired, 0);
    EXPECT_GE(looks, 2);
    EXPECT_LE(looks, 3) << "once per 0.1 s, not every frame";
    EXPECT_TRUE(trigger.IsChecking());
    {
        engine::LogCapture log;
        trigger.StartChecking();
        EXPECT_TRUE(ModelTest::Logged(log, "Already triggered or checking is already in progress."));
    }
    ready = true;
    frames(6);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(trigger.IsTriggered());
    EXPECT_FALSE(trigger.IsChecking());
    {
        engine::LogCapture log;
        trigger.StartChecking();
        EXPECT_TRUE(ModelTest::Logged(log, "Already triggered or checking is already in progress."));
    }
    frames(6);
    EXPECT_EQ(fired, 1) << "a trigger fires once";
    EXPECT_FALSE(trigger.IsChecking());
}

} // namespace
