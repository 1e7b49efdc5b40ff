// The hotkey, keystroke and open-on-PC panels in the composed editor.
#include "panels/PanelsFixture.h"

#include "network/NetworkDependencyManager.h"
#include "panels/keys/EditorAttributePanelHotkeyState.h"
#include "panels/keys/HotkeyPanelItemView.h"
#include "panels/keys/HotkeyPanelView.h"
#include "panels/keys/EditorAttributePanelKeystrokeState.h"
#include "panels/keys/KeystrokePanelView.h"
#include "panels/keys/EditorAttributePanelOpenOnWindowsState.h"
#include "panels/keys/OpenOnWindowsPanelView.h"
#include "panels/ClipboardHistory.h"
#include "engine/scene/RectTransform.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "toolkit/gui/input/UiInputField.h"

#include <gtest/gtest.h>

#include <functional>

namespace KeyPanelsTest {
namespace {

using namespace PVA::Core::Models;
using State = PVA::GUI::InteractableComponentStateType;

// Also the base of the keystroke and open-on-PC fixtures, which reuse its plugin data, its
// Type-like helpers' setting and action_. Each fixture adds its own way of opening a panel, which
// sets action_ and enters the state directly from state data.
class HotkeyPanelTest : public pva_test::PanelsFixture {
protected:
    // The desktop's hotkey plugin data counts as there.
    void SetUp() override
    {
        PanelsFixture::SetUp();
        // Both kinds are marked, although this fixture opens the hotkey panel alone, because the
        // keystroke tests inherit this SetUp.
        PVA::Network::NetworkDependencyManager::AddCompletedDependency(PVA::Network::NetworkDependencyType::HotkeyPluginData);
        PVA::Network::NetworkDependencyManager::AddCompletedDependency(PVA::Network::NetworkDependencyType::KeystrokePluginData);
    }
    void TearDown() override
    {
        // The completed dependencies are kept statically, so without this reset they would still
        // count in the next test.
        PVA::Network::NetworkDependencyManager::Reset();
        PanelsFixture::TearDown();
    }
    // Puts the value on the lights button and enters the state without the tool bar; the edit type
    // selects the hotkey panel. The view comes back as a reference, so the panel has to be on
    // screen by then.
    PVA::GUI::HotkeyPanelView& OpenHotkey(const std::string& value)
    {
        action_ = Attribute("h-lights", PropertyType::Action, AttributeType::Action, DynamicValue(value));
        Select({"h-lights"});
        PVA::GUI::EditorPanelStateData data;
        data.Control = Control("h-lights");
        data.Attribute = action_;
        data.EditType = AttributeEditType::FromHotkey;
        Panels().SetStateFromStateData(data);
        Frames(1);
        auto* view = Shown<PVA::GUI::HotkeyPanelView>();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Valid while the hotkey state is the current one. After ResetStateToDefault() it must not be
    // called until the panel is opened again.
    PVA::GUI::EditorAttributePanelHotkeyState& State() { return *dynamic_cast<PVA::GUI::EditorAttributePanelHotkeyState*>(Panels().CurrentState()); }
    static std::string Line(PVA::GUI::HotkeyPanelView& view) { return view.Entry().Field().GetText(); }
    // The user types one character at the end of the line.
    static void Type(PVA::GUI::HotkeyPanelView& view, const std::string& character)
    {
        const auto before = Line(view);
        view.OnTextChanged(before, before + character);
    }
    // Looks the button up by its key code. A missing key is a failure that does not stop the test,
    // so the checks after it still run and show what the line became.
    void TapKey(PVA::GUI::HotkeyPanelView& view, const std::string& key)
    {
        for (auto* item : view.Keys()) {
            if (item->KeyCode() == key) {
                Click(*item->_button.Get());
                return;
            }
        }
        ADD_FAILURE() << "no key button " << key;
    }
    AttributePtr action_;
};

TEST_F(HotkeyPanelTest, KeysTypedAndTappedMakeModifiersFirstAndAcceptWritesThePanelsOwnAttribute)
{
    auto& view = OpenHotkey("");
    // The line is heard 100 ms after the state last set it.
    Frames(8);
    EXPECT_EQ(view.Entry().AcceptState(), State::Disabled) << "nothing to accept";
    Type(view, "a");
    // The panel sets the line after each key, and changes are not heard for 100 ms after that, so
    // each key is followed by enough frames before the next.
    Frames(8);
    TapKey(view, "Ctrl");
    Frames(8);
    TapKey(view, "Shift");
    Frames(8);
    EXPECT_EQ(Line(view), "Ctrl+Shift+A");
    EXPECT_EQ(view.Entry().AcceptState(), State::Enabled);
    EXPECT_EQ(ValueText(action_), "") << "nothing written before the accept";

    // Widens the selection while the panel stays open for the lights button. The accept has to
    // write to the attribute the panel was opened on, not to what is selected now.
    Select({"h-lights", "h-music"});
    const auto music = Attribute("h-music", PropertyType::Action, AttributeType::Action, DynamicValue(""));
    Click(view.Entry().AcceptButton());
    EXPECT_EQ(ValueText(action_), "Ctrl+Shift+A");
    EXPECT_EQ(ValueText(music), "") << "the panel's own attribute alone";
    // The accept also records how the value was made, so the attribute is known to hold a hotkey.
    EXPECT_EQ(action_->AttributeEditType(), AttributeEditTypeLegacy::Hotkey);
    // Accepts the unchanged line once more. It still makes a step: the first undo leaves
    // Ctrl+Shift+A, and the second brings back the empty value.
    Click(view.Entry().AcceptButton());
    Undo().Undo();
    EXPECT_EQ(ValueText(action_), "Ctrl+Shift+A") << "a second accept writes again";
    Undo().Undo();
    EXPECT_EQ(ValueText(action_), "");
}

TEST_F(HotkeyPanelTest, TheKeySequenceTable)
{
    // A key that is already held is taken out: Ctrl+A and then "a" leaves Ctrl, and A+Ctrl gives
    // the same, so the stored order does not matter. Taking Ctrl out of Ctrl+A+B leaves nothing at
    // all. New modifiers go before the other key, so Alt added to Ctrl+Numpad+ gives
    // Ctrl+Alt+Numpad+.
    const struct {
        // What the panel is opened with. The plus sign separates keys, but a trailing one can
        // belong to the key, as in Numpad+. Five stored keys are cut to the first four, and a
        // stored "1" or "3" opens as an empty line.
        const char* stored;
        // Fed to the state one after another. A fifth key and a sign that is no key, such as "%",
        // leave the combination as it was.
        std::vector<std::string> typed;
        const char* line;
    } cases[] = {
        {"", {"a", "Ctrl", "Shift"}, "Ctrl+Shift+A"},
        {"Ctrl+A", {"a"}, "Ctrl"},
        {"A+Ctrl", {"a"}, "Ctrl"},
        {"Ctrl+A+B", {"Ctrl"}, ""},
        {"Ctrl+Shift+Numpad+", {}, "Ctrl+Shift+Numpad+"},
        {"Ctrl+Numpad+", {"Alt"}, "Ctrl+Alt+Numpad+"},
        {"Ctrl+Shift+Alt+A", {"b"}, "Ctrl+Shift+Alt+A"},
        {"Ctrl+A", {"%"}, "Ctrl+A"},
        {"1", {}, ""},
        {"3", {}, ""},
        {"Ctrl+Shift+Alt+A+B", {}, "Ctrl+Shift+Alt+A"},
    };
    // Each case leaves the state and enters it afresh, so no keys carry over. The keys go straight
    // to the state instead of through the line, so there is no need to wait between them.
    for (const auto& c : cases) {
        Panels().ResetStateToDefault();
        auto& view = OpenHotkey(c.stored);
        for (const auto& key : c.typed) {
            State().OnInputReceived(key);
        }
        // The state's combination and the text on the view are checked apart, since the view could
        // lag behind the state.
        EXPECT_EQ(State().Combination().GetRawData(), c.line) << c.stored;
        EXPECT_EQ(Line(view), c.line) << c.stored;
    }
}

TEST_F(HotkeyPanelTest, AFifthKeyIsRefusedADeletionTakesTheLastKeyAndTheLeftStateHearsNothing)
{
    auto& view = OpenHotkey("Ctrl+Shift+Alt+A");
    Frames(8);
    // The limit of four keys is tested at both entrances: here through the line, and then with F5
    // handed directly to the state.
    Type(view, "b");
    EXPECT_EQ(Line(view), "Ctrl+Shift+Alt+A") << "the line refuses a fifth key";
    State().OnInputReceived("F5");
    EXPECT_EQ(State().Combination().GetLength(), 4u) << "and so does the state, without an error";
    Frames(8);
    const auto line = Line(view);
    // Deletes one character, so the handler gets "Ctrl+Shift+Alt+". The whole last key goes, and
    // the plus sign before it too, leaving "Ctrl+Shift+Alt".
    view.OnTextChanged(line, line.substr(0, line.size() - 1));
    EXPECT_EQ(Line(view), "Ctrl+Shift+Alt");

    // Left within the 100 ms after it set the line, the state never hears the line again.
    State().OnInputReceived("F5");
    Panels().ResetStateToDefault();
    // Twenty frames of 20 ms make 400 ms, well past the 100 ms after which the line would have
    // been followed again.
    for (int frame = 0; frame < 20; ++frame) {
        Frame(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(view.IsFollowingInput()) << "the timer went with its state";
    const bool couldUndo = Undo().CanUndo();
    // The view object outlives its state here; a click on its accept button must no longer write.
    Click(view.Entry().AcceptButton());
    EXPECT_EQ(Undo().CanUndo(), couldUndo);
}

class KeystrokePanelTest : public HotkeyPanelTest {
protected:
    // Works like OpenHotkey() but with the keystroke edit type, so the same Action attribute opens
    // in the text panel.
    PVA::GUI::KeystrokePanelView& OpenKeystroke(const std::string& value)
    {
        action_ = Attribute("h-lights", PropertyType::Action, AttributeType::Action, DynamicValue(value));
        Select({"h-lights"});
        PVA::GUI::EditorPanelStateData data;
        data.Control = Control("h-lights");
        data.Attribute = action_;
        data.EditType = AttributeEditType::FromKeystroke;
        Panels().SetStateFromStateData(data);
        Frames(2);
        auto* view = Shown<PVA::GUI::KeystrokePanelView>();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Valid while the keystroke state is the current one.
    PVA::GUI::EditorAttributePanelKeystrokeState& Keystroke()
    {
        return *dynamic_cast<PVA::GUI::EditorAttributePanelKeystrokeState*>(Panels().CurrentState());
    }
};

TEST_F(KeystrokePanelTest, AStoredOneOpensEmptyATextIsWrittenOnAcceptOnlyAndEachAcceptIsAStep)
{
    // A stored "1" is not shown as text, yet opening the panel does not clear it: the attribute
    // keeps "1" until the accept.
    auto& view = OpenKeystroke("1");
    EXPECT_EQ(view.Entry().Field().GetText(), "");
    EXPECT_EQ(view.Entry().AcceptState(), State::Disabled);
    // The notifying setter is needed, because the state learns its input from the field's change.
    view.Entry().Field().SetTextWithNotify("hello");
    EXPECT_EQ(Keystroke().Input(), "hello");
    EXPECT_EQ(view.Entry().AcceptState(), State::Enabled);
    EXPECT_EQ(ValueText(action_), "1") << "nothing written before the accept";
    // Accepts the same text twice. From "1" that makes two steps, so the first undo still shows
    // "hello" and the second one returns to "1".
    Click(view.Entry().AcceptButton());
    Click(view.Entry().AcceptButton());
    EXPECT_EQ(ValueText(action_), "hello");
    EXPECT_EQ(action_->AttributeEditType(), AttributeEditTypeLegacy::Keystroke);
    Undo().Undo();
    EXPECT_EQ(ValueText(action_), "hello") << "two accepts, two steps";
    Undo().Undo();
    EXPECT_EQ(ValueText(action_), "1");
    Click(view.Entry().ClearButton());
    EXPECT_EQ(view.Entry().AcceptState(), State::Disabled);
}

TEST_F(KeystrokePanelTest, AClipboardTextGoesInAtTheCaret)
{
    // Received in this order, the texts are offered newest first: "ü-day" is item 0 and "lamp" is
    // item 1, the one tapped below.
    pva_test::ReceiveClipboardHistory(AttributeType::Text, {"lamp", "ü-day"});
    auto& view = OpenKeystroke("héllo");
    Frames(1);
    ASSERT_EQ(view.Strip().Items().size(), 2u);
    EXPECT_EQ(view.Strip().Items()[0]->Model(), "ü-day");
    // The caret counts characters, not bytes. Position 2 in "héllo" is after the é, so "lamp"
    // gives "hé" + "lamp" + "llo". Byte 2 would lie inside the é, which takes two bytes in UTF-8.
    view.Entry().Field().SetCaretPosition(2);
    Click(*view.Strip().Items()[1]->_button.Get());
    EXPECT_EQ(Keystroke().Input(), "hélampllo");
}

TEST_F(KeystrokePanelTest, TheKeyboardShrinksThePanelByItsRealHeightAndHidingRestoresIt)
{
    auto& view = OpenKeystroke("text");
    // The height of the panel's parent is the room it shares with the keyboard. Both heights are
    // read before a keyboard shows, since the cases and the restored height are worked out from
    // them.
    const float free = view.Owner().Parent()->Transform().GetRect().height;
    const float height = view.Transform().GetRect().height;
    // With 1000 units of room and a panel of 300, the first keyboard is 700 high and leaves 300,
    // so the panel shrinks to 300 / ShrinkDivisor. The second is 250 high and leaves 750, enough
    // for the panel to keep its 300.
    const struct {
        float keyboard;
        bool shrinks;
    } cases[] = {{free - height, true}, {free - 2.5f * height, false}};
    for (const auto& c : cases) {
        // Set before the event, so the panel finds this height when it hears that the keyboard is
        // up. The height is captured by value because the source is held statically and must not
        // refer to the loop's variable.
        PVA::GUI::DynamicUiPanel::SetKeyboardHeightSource([k = c.keyboard] { return k; });
        PVA::Core::VirtualKeyboardVisibilityChangedEvent::Invoke(true);
        const float expected = c.shrinks ? (free - c.keyboard) / PVA::GUI::KeystrokePanelView::ShrinkDivisor : height;
        EXPECT_NEAR(view.Transform().GetRect().height, expected, 0.5f) << c.keyboard;
        // Hiding has to bring back the first height each time; otherwise the second case would
        // start from a shrunken panel.
        PVA::Core::VirtualKeyboardVisibilityChangedEvent::Invoke(false);
        EXPECT_NEAR(view.Transform().GetRect().height, height, 0.5f) << "restored";
    }
    // The source is shared by the panels of the whole test program, so it is taken out again
    // before the next test.
    PVA::GUI::DynamicUiPanel::SetKeyboardHeightSource(nullptr);
}

class OpenOnPcPanelTest : public HotkeyPanelTest {
protected:
    // One view serves the four kinds of target; the edit type decides which texts it takes, so the
    // tests pass it in.
    PVA::GUI::OpenOnWindowsPanelView& OpenOnPc(const std::string& value, AttributeEditType kind)
    {
        action_ = Attribute("h-lights", PropertyType::Action, AttributeType::Action, DynamicValue(value));
        Select({"h-lights"});
        PVA::GUI::EditorPanelStateData data;
        data.Control = Control("h-lights");
        data.Attribute = action_;
        data.EditType = kind;
        Panels().SetStateFromStateData(data);
        Frames(2);
        auto* view = Shown<PVA::GUI::OpenOnWindowsPanelView>();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    PVA::GUI::EditorAttributePanelOpenOnWindowsState& OpenState()
    {
        return *dynamic_cast<PVA::GUI::EditorAttributePanelOpenOnWindowsState*>(Panels().CurrentState());
    }
    // The texts offered by the strip, in the order shown. Declaring this name here would hide the
    // base's Shown<T>(), which OpenOnPc() needs, so the using declaration below brings that one
    // back.
    static std::vector<std::string> Shown(PVA::GUI::OpenOnWindowsPanelView& view)
    {
        std::vector<std::string> texts;
        for (const auto* item : view.Strip().Items()) {
            texts.push_back(item->Model());
        }
        return texts;
    }
    using HotkeyPanelTest::Shown;
};

TEST_F(OpenOnPcPanelTest, EachKindChecksItsTextAndOffersOnlyTheClipboardTextsThatFit)
{
    // One history for the four kinds, received oldest first and offered newest first, which is why
    // the expected lists run backwards. "lamp" fits none of the kinds.
    pva_test::ReceiveClipboardHistory(AttributeType::Text, {"C:\\Users\\me\\song.mp3", "lamp", "%appdata%", "C:\\Users\\me\\Music",
                                                            "D:\\Tools\\notes.exe", "example.com"});
    // The ending tells the kinds apart. A folder takes C:\Games or %appdata% but not a path ending
    // in .txt, an application wants .exe, and a file takes other endings too, in capitals as well,
    // but not a path without one.
    const struct {
        AttributeEditType kind;
        std::vector<std::string> offered;
        const char* valid;
        const char* invalid;
    } kinds[] = {
        {AttributeEditType::OpenFolder, {"C:\\Users\\me\\Music", "%appdata%"}, "C:\\Games", "C:\\Games\\a.txt"},
        {AttributeEditType::OpenApplication, {"D:\\Tools\\notes.exe"}, "notepad.exe", "notepad"},
        {AttributeEditType::OpenFile, {"D:\\Tools\\notes.exe", "C:\\Users\\me\\song.mp3"}, "C:\\Docs\\report.PDF", "C:\\Docs"},
        // A web address only needs a dot with two characters after it.
        {AttributeEditType::OpenUrl, {"example.com", "D:\\Tools\\notes.exe", "C:\\Users\\me\\song.mp3"}, "pavox.example", "example."},
    };
    // The panel is closed and opened for each kind, so the strip is filtered anew and no text is
    // left from the kind before.
    for (const auto& k : kinds) {
        Panels().ResetStateToDefault();
        auto& view = OpenOnPc("", k.kind);
        EXPECT_EQ(Shown(view), k.offered) << static_cast<int>(k.kind);
        view.Entry().Field().SetTextWithNotify(k.valid);
        EXPECT_EQ(view.Entry().AcceptState(), State::Enabled) << k.valid;
        EXPECT_FALSE(view.Entry().ShowsInvalid());
        // Comes after a valid text in the same field, so the button has to go back to Disabled and
        // the mark has to appear, not just be right at the start.
        view.Entry().Field().SetTextWithNotify(k.invalid);
        EXPECT_EQ(view.Entry().AcceptState(), State::Disabled) << k.invalid;
        EXPECT_TRUE(view.Entry().ShowsInvalid()) << k.invalid;
    }
}

TEST_F(OpenOnPcPanelTest, AStoredTextThatDoesNotFitIsKeptAndShownAsRefused)
{
    const bool couldUndo = Undo().CanUndo();
    // "lamp" has no .exe ending, so an application panel refuses it, but the text stays in the
    // field and in the attribute.
    auto& view = OpenOnPc("lamp", AttributeEditType::OpenApplication);
    EXPECT_EQ(view.Entry().Field().GetText(), "lamp") << "looking at a value loses nothing";
    EXPECT_TRUE(view.Entry().ShowsInvalid());
    EXPECT_EQ(view.Entry().AcceptState(), State::Disabled);
    // Gives a write that comes late, not at once on opening, the time to show up before the value
    // is checked.
    Frames(10);
    EXPECT_EQ(ValueText(action_), "lamp");
    EXPECT_EQ(Undo().CanUndo(), couldUndo) << "nothing written";
    Panels().ResetStateToDefault();
    auto& empty = OpenOnPc("3", AttributeEditType::OpenApplication);
    EXPECT_EQ(empty.Entry().Field().GetText(), "") << "a stored 3 is no text";
}

// Unlike the keystroke panel, this one writes each change of the line at once; the accept adds the
// scheme or explains the refusal.
TEST_F(OpenOnPcPanelTest, AnAddressGetsItsSchemeOnAcceptEachChangeIsAStepAndARefusedOneSaysWhy)
{
    auto& view = OpenOnPc("", AttributeEditType::OpenUrl);
    view.Entry().Field().SetTextWithNotify("example.co");
    view.Entry().Field().SetTextWithNotify("example.com");
    EXPECT_EQ(ValueText(action_), "example.com") << "written as typed";
    Click(view.Entry().AcceptButton());
    EXPECT_EQ(ValueText(action_), "http://example.com");
    EXPECT_EQ(view.Entry().Field().GetText(), "http://example.com");
    Undo().Undo();
    EXPECT_EQ(ValueText(action_), "example.com");
    Undo().Undo();
    EXPECT_EQ(ValueText(action_), "example.co") << "each change its own step";

    view.Entry().Field().SetTextWithNotify("ftp://files.example/x");
    Click(view.Entry().AcceptButton());
    EXPECT_EQ(ValueText(action_), "ftp://files.example/x") << "a scheme stays";

    view.Entry().Field().SetTextWithNotify("example.");
    // Emptied so that the comparison sees just the messages raised by this accept.
    toastTexts_.clear();
    Click(view.Entry().AcceptButton());
    EXPECT_EQ(toastTexts_, std::vector<std::string>{"Please provide a domain name\n(for example, .com)"});
    // The refused text was written when it was put in the field. The accept leaves it there and
    // adds no scheme, since the address is not valid.
    EXPECT_EQ(ValueText(action_), "example.");
}

#ifdef PVA_WITH_QT
// The key panels over the editor in both orientations, reached as a user reaches them: a tap on
// the button, then its Action, Tap and the panel's tab; to build/screenshots/panels/.
TEST_F(HotkeyPanelTest, PicturesOfTheKeyPanelsReachedByTheToolBar)
{
    // Each check asks for one type of view. They are stored as std::function because a row of the
    // table needs a single type for its check, whichever panel it waits for.
    const std::function<bool()> hotkey = [this] { return Shown<PVA::GUI::HotkeyPanelView>() != nullptr; };
    const std::function<bool()> keystroke = [this] { return Shown<PVA::GUI::KeystrokePanelView>() != nullptr; };
    const std::function<bool()> openOnPc = [this] { return Shown<PVA::GUI::OpenOnWindowsPanelView>() != nullptr; };
    // One row per screenshot. The tab is used twice, as the last tap on the way to the panel and
    // as the name the bar must show, so "Hotkey" expects "Tap / Hotkey".
    const struct {
        const char* picture;
        bool landscape;
        const char* tab;
        const char* value;
        std::vector<std::string> clipboard;
        std::function<bool()> shown;
    } cases[] = {
        {"hotkey-portrait", false, "Hotkey", "Ctrl+Shift+A", {}, hotkey},
        {"hotkey-landscape", true, "Hotkey", "Ctrl+Shift+A", {}, hotkey},
        {"keystroke-portrait", false, "Keystroke", "Hello from the phone", {"Good morning", "git status", "ssh home"}, keystroke},
        {"keystroke-landscape", true, "Keystroke", "Hello from the phone", {"Good morning", "git status", "ssh home"}, keystroke},
        {"keystroke-empty-portrait", false, "Keystroke", "", {}, keystroke},
        {"open-on-pc-portrait", false, "Website", "", {"https://pavox.example", "lamp", "example.com/news"}, openOnPc},
        {"open-on-pc-landscape", true, "Website", "", {"https://pavox.example", "lamp", "example.com/news"}, openOnPc},
        {"open-on-pc-refused-portrait", false, "App", "notepad", {"https://pavox.example", "lamp", "example.com/news"}, openOnPc},
    };
    // Takes the Tap action from the catalogue, so that the tool bar offers the tabs the test taps.
    // It has to run before the plugin data is marked below, because the catalogue's arrival clears
    // those marks.
    action_ = CatalogueTapAction("h-lights");
    ASSERT_NE(action_, nullptr);
    // The catalogue's arrival reset what had loaded; the key plugins' data counts as there again.
    PVA::Network::NetworkDependencyManager::AddCompletedDependency(PVA::Network::NetworkDependencyType::HotkeyPluginData);
    PVA::Network::NetworkDependencyManager::AddCompletedDependency(PVA::Network::NetworkDependencyType::KeystrokePluginData);
    for (const auto& c : cases) {
        // Turned before the panel is reached, so the taps and the picture use the layout of that
        // orientation.
        Turn(c.landscape);
        pva_test::ReceiveClipboardHistory(AttributeType::Text, c.clipboard);
        // Replaces the value but keeps the action's type, and does so before the panel opens, so
        // the panel reads this row's text as the stored one.
        action_->SetValue(std::make_shared<ActionAttributeValue>(action_->GetActionType(), DynamicValue(std::string(c.value))), false);
        ASSERT_TRUE(Reach({"h-lights"}, {"Action", "Tap", c.tab}, c.shown)) << c.picture;
        Frames(8);
        // Checks the bar's names before the picture is taken, so a screenshot of the wrong panel
        // does not go unnoticed.
        EXPECT_EQ(Names(), std::string("Tap / ") + c.tab) << c.picture << ": the bar names the open panel";
        EXPECT_TRUE(Picture(c.picture));
    }
}
#endif

} // namespace
} // namespace KeyPanelsTest
