/*
 * Drives a text field as a user would: taps and drags go through the scene harness, and keys go
 * through the soft keyboard to the field being edited. The fixture writes the field's events to a
 * log of short strings, so a test can compare their content and their order at once. It never
 * hands the keyboard to the field; the newest keyboard is the current one. Layout uses fixed glyph
 * sizes, so caret positions and rectangles can be worked out by hand. The tests at the end use a
 * keyboard without a field.
 */
#include "TextTestSupport.h"

#include "engine/scene/EventSystem.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/input/InputCaret.h"
#include "engine/scene/input/InputField.h"
#include "engine/scene/input/SoftKeyboard.h"
#include "engine/scene/text/Text.h"

#include <string>
#include <vector>

namespace engine {
namespace {

using Key = KeyPress::Key;

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a reason is added. The last return covers a value outside the list.
const char* ReasonName(InputField::EndEditReason r)
{
    switch (r) {
    case InputField::EndEditReason::Submit:
        return "Submit";
    case InputField::EndEditReason::Deselect:
        return "Deselect";
    case InputField::EndEditReason::Cancel:
        return "Cancel";
    }
    return "?";
}

// A 200x20 field at screen (0, 100) with its text (size 10, fixed metrics: 5 px a glyph) and a
// placeholder, the soft keyboard, and a log of the field's events.
class InputFieldTest : public testing::FixedMetricsTest {
protected:
    InputFieldTest()
    {
        Scene& scene = harness_.GetScene();
        fieldObject_ = &Place(scene.CreateObject("Field", &harness_.RootCanvas()), 0, 100, 200, 20);
        fieldObject_->AddComponent<Image>(); // takes the touches
        field_ = &fieldObject_->AddComponent<InputField>();
        SceneObject& textObject = scene.CreateObject("Text", fieldObject_);
        textObject.Transform().StretchToFill();
        text_ = &textObject.AddComponent<Text>();
        text_->SetFontSize(10);
        SceneObject& placeholderObject = scene.CreateObject("Placeholder", fieldObject_);
        placeholderObject.Transform().StretchToFill();
        placeholder_ = &placeholderObject.AddComponent<Text>();
        placeholder_->SetText("Type here");
        field_->SetTextComponent(text_);
        field_->SetPlaceholder(placeholder_);

        // Each event becomes one line: "changed a>ab" gives the old and the new text, "select 0,1"
        // the anchor and the focus. An empty text leaves a trailing blank, as in "begin ".
        subscriptions_.Add(field_->OnBeginEdit().Subscribe([this](const std::string& t) { Log("begin " + t); }));
        subscriptions_.Add(field_->OnValueChanged().Subscribe(
            [this](const std::string& o, const std::string& n) { Log("changed " + o + ">" + n); }));
        subscriptions_.Add(field_->OnSubmit().Subscribe([this](const std::string& t) { Log("submit " + t); }));
        subscriptions_.Add(field_->OnEndEdit().Subscribe(
            [this](const std::string& t, InputField::EndEditReason r) { Log(std::string("end ") + ReasonName(r) + " " + t); }));
        subscriptions_.Add(field_->OnTextSelection().Subscribe([this](const std::string&, int a, int f) {
            Log("select " + std::to_string(a) + "," + std::to_string(f));
        }));
        subscriptions_.Add(field_->OnEndTextSelection().Subscribe([this](const std::string&, int a, int f) {
            Log("unselect " + std::to_string(a) + "," + std::to_string(f));
        }));
        harness_.Step();
    }

    // With both anchors and the pivot in the (0, 0) corner, the size delta is the real size and
    // the position is that corner's, so tests can tap by plain numbers: the field covers x 0 to
    // 200 and y 100 to 120.
    static SceneObject& Place(SceneObject& object, float x, float y, float w, float h)
    {
        RectTransform& t = object.Transform();
        t.SetAnchorMin({0, 0});
        t.SetAnchorMax({0, 0});
        t.SetPivot({0, 0});
        t.SetSizeDelta({w, h});
        t.SetPosition({x, y});
        return object;
    }

    void Log(std::string line) { log_.push_back(std::move(line)); }
    // Taking the log also empties it, so a second call in the same test returns only newer events.
    std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }
    void Press(Key key) { keyboard_.HandleKey(KeyPress{key, {}}); }
    // Sends one key event for each byte, so the text must be ASCII; a longer UTF-8 character would
    // arrive in pieces.
    void Type(const std::string& text)
    {
        for (char c : text) {
            keyboard_.HandleKey(KeyPress{Key::Text, std::string(1, c)});
        }
    }

    // Declared before the harness and so destroyed after it, which keeps the keyboard alive as
    // long as the fields in the scene. 300 is the height it reports as covered while visible.
    SoftKeyboard keyboard_{300};
    SceneHarness harness_{{400, 400}};
    SceneObject* fieldObject_ = nullptr;
    InputField* field_ = nullptr;
    Text* text_ = nullptr;
    Text* placeholder_ = nullptr;
    // Declared after the harness, so it is destroyed while the field is still alive.
    CompositeDisposable subscriptions_;
    std::vector<std::string> log_;
};

TEST_F(InputFieldTest, TypeMoveSelectDeleteAndSubmitInOrder)
{
    harness_.Tap({50, 110});
    EXPECT_TRUE(field_->IsFocused());
    EXPECT_TRUE(keyboard_.Visible());
    EXPECT_EQ(keyboard_.Status(), SoftKeyboardStatus::Visible);
    EXPECT_FLOAT_EQ(keyboard_.CoveredHeight(), 300);

    Type("abc");
    Press(Key::Left);
    EXPECT_EQ(field_->CaretPosition(), 2);
    Press(Key::Backspace);
    field_->SetSelectionAnchorPosition(0);
    // Backspace at caret 2 took the "b" and left "ac" with the caret at 1. Anchor 0 then selects
    // the "a", and the typed "X" replaces it, giving "Xc".
    Type("X");
    Press(Key::End);
    Press(Key::Enter);

    // The order matters: replacing a selection reports the new text before the selection's end,
    // and a submit is reported before the end of the edit.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"begin ", "changed >a", "changed a>ab", "changed ab>abc", "changed abc>ac",
                                                   "select 0,1", "changed ac>Xc", "unselect 1,1", "submit Xc", "end Submit Xc"}));
    EXPECT_FALSE(field_->IsFocused());
    EXPECT_FALSE(keyboard_.Visible());
    EXPECT_EQ(keyboard_.Status(), SoftKeyboardStatus::Done);
    EXPECT_EQ(text_->GetText(), "Xc");
    EXPECT_FALSE(placeholder_->Enabled());
}

TEST_F(InputFieldTest, BackCancelsAndRestoresTheTextEditingBeganWith)
{
    field_->SetTextWithoutNotify("start");
    field_->ActivateInputField();
    Type("x");
    Press(Key::Back);
    // Restoring the text is a change like any other and is reported before the end, so the end
    // event already carries "start".
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"begin start", "changed start>startx", "changed startx>start", "end Cancel start"}));
    EXPECT_EQ(keyboard_.Status(), SoftKeyboardStatus::Canceled);

    field_->SetRestoreOriginalTextOnEscape(false);
    field_->ActivateInputField();
    Type("y");
    Press(Key::Back);
    EXPECT_EQ(field_->GetText(), "starty");
}

TEST_F(InputFieldTest, SetTextNotifiesOnlyWhenAsked)
{
    field_->SetTextWithoutNotify("quiet");
    field_->SetText("loud");
    field_->SetText("loud");
    // Three calls leave one line: the first is silent by request, and the repeated "loud" changes
    // nothing.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"changed quiet>loud"}));
    EXPECT_EQ(text_->GetText(), "loud");
    EXPECT_FALSE(placeholder_->Enabled());
    field_->SetText("");
    EXPECT_TRUE(placeholder_->Enabled());
}

// `typed` goes in one character at a time, `text` is what the field and the keyboard then hold,
// and `shown` is what the label displays, which differs only in the masked rows. A limit of 0
// means no limit.
struct ContentCase {
    InputContentType type;
    int limit;
    const char* typed;
    const char* text;
    const char* shown;
};

class InputContentTest : public InputFieldTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(InputContentTest, TypedCharactersPassTheContentTypeAndTheLimit)
{
    field_->SetContentType(GetParam().type);
    field_->SetCharacterLimit(GetParam().limit);
    field_->ActivateInputField();
    Type(GetParam().typed);
    EXPECT_EQ(field_->GetText(), GetParam().text);
    EXPECT_EQ(text_->GetText(), GetParam().shown);
    // The keyboard must hold what the field accepted, not what was typed: refused characters are
    // gone from it too, and it keeps the real text where the label shows stars.
    EXPECT_EQ(keyboard_.GetText(), GetParam().text);
}

// A refused character is dropped and typing goes on. "-12a-3" loses the letter and the second
// minus, which may only stand in front; "1.2.3" loses its second point. Refused characters do not
// use up the limit: of "12ab345" the letters go, 1234 fills the four places and the 5 is left out.
INSTANTIATE_TEST_SUITE_P(Types, InputContentTest,
    ::testing::Values(ContentCase{InputContentType::Standard, 0, "a b!", "a b!", "a b!"},
                      ContentCase{InputContentType::Standard, 3, "abcdef", "abc", "abc"},
                      ContentCase{InputContentType::IntegerNumber, 0, "-12a-3", "-123", "-123"},
                      ContentCase{InputContentType::DecimalNumber, 0, "1.2.3", "1.23", "1.23"},
                      ContentCase{InputContentType::Alphanumeric, 0, "a_b 1", "ab1", "ab1"},
                      ContentCase{InputContentType::Name, 0, "john  smith", "John Smith", "John Smith"},
                      ContentCase{InputContentType::EmailAddress, 0, "a@b@c d", "a@bcd", "a@bcd"},
                      ContentCase{InputContentType::Password, 0, "pw1", "pw1", "***"},
                      ContentCase{InputContentType::Pin, 4, "12ab345", "1234", "****"}));

TEST_F(InputFieldTest, CodeSetTextIsHeldToTheLimitAndTheLine)
{
    field_->SetCharacterLimit(5);
    // The line feed goes before the limit is applied: "onetwo three" cut to five is "onetw".
    // Cutting first would have left only "onet".
    field_->SetText("one\ntwo three");
    EXPECT_EQ(field_->GetText(), "onetw"); // a single line takes no line feed
}

TEST_F(InputFieldTest, DeactivateKeepsTheSelectionAndActivateResumesIt)
{
    field_->SetTextWithoutNotify("hello");
    field_->ActivateInputField();
    // Activation put both ends behind "hello", at 5, so moving the anchor reports 1,5 and moving
    // the focus then reports 1,3.
    field_->SetSelectionAnchorPosition(1);
    field_->SetSelectionFocusPosition(3);
    field_->DeactivateInputField();
    EXPECT_EQ(field_->SelectionAnchorPosition(), 1);
    EXPECT_EQ(field_->SelectionFocusPosition(), 3);
    EXPECT_EQ(keyboard_.Status(), SoftKeyboardStatus::LostFocus);
    field_->ActivateInputField();
    EXPECT_EQ(field_->SelectionAnchorPosition(), 1);
    EXPECT_EQ(field_->SelectionFocusPosition(), 3);
    // The keyboard counts a selection as start and length, so anchor 1 and focus 3 become {1, 2}.
    EXPECT_EQ(keyboard_.GetSelection(), (SoftKeyboard::Selection{1, 2}));
    // Neither leaving nor resuming reports a selection event, since the selection itself stays the
    // same.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"begin hello", "select 1,5", "select 1,3", "end Deselect hello", "begin hello"}));

    // Passing true gives the selection up: the anchor moves to the focus at 3.
    field_->DeactivateInputField(true);
    EXPECT_EQ(field_->SelectionAnchorPosition(), 3);
}

TEST_F(InputFieldTest, APressElsewhereDeselectsAndANonInteractableFieldStaysIdle)
{
    harness_.Tap({50, 110});
    ASSERT_TRUE(field_->IsFocused());
    harness_.Tap({300, 300});
    EXPECT_FALSE(field_->IsFocused());
    EXPECT_FALSE(keyboard_.Visible());
    EXPECT_EQ(TakeLog().back(), "end Deselect ");

    field_->SetInteractable(false);
    harness_.Tap({50, 110});
    EXPECT_FALSE(field_->IsFocused());
    EXPECT_FALSE(keyboard_.Visible());
}

TEST_F(InputFieldTest, APressPlacesTheCaretAndADragSelects)
{
    field_->SetTextWithoutNotify("abcdefgh"); // 5 px a glyph from x = 0
    // 11 px is 2.2 glyphs, so the caret goes to 2. The drag starts at 26 px, or 5.2 glyphs, and
    // ends at 6 px, or 1.2, which gives anchor 5 and focus 1. The pair is not sorted, so the
    // direction of the drag is kept.
    harness_.Tap({11, 110});
    EXPECT_EQ(field_->CaretPosition(), 2);
    harness_.Drag({26, 110}, {6, 110}, 4);
    EXPECT_EQ(field_->SelectionAnchorPosition(), 5);
    EXPECT_EQ(field_->SelectionFocusPosition(), 1);
    EXPECT_EQ(TakeLog().back(), "select 5,1");
}

TEST_F(InputFieldTest, TheAppsKeyboardTextReachesTheField)
{
    field_->ActivateInputField();
    // Text set as a whole arrives as a single change, with the caret behind its six characters.
    keyboard_.SetText("pasted");
    EXPECT_EQ(field_->GetText(), "pasted");
    EXPECT_EQ(field_->CaretPosition(), 6);
    EXPECT_EQ(TakeLog().back(), "changed >pasted");
}

TEST_F(InputFieldTest, OpeningTheKeyboardForAnotherFieldEndsThisEdit)
{
    SceneObject& other = Place(harness_.GetScene().CreateObject("Other", &harness_.RootCanvas()), 0, 200, 200, 20);
    InputField& second = other.AddComponent<InputField>();
    harness_.Step();
    field_->ActivateInputField();
    // There is one keyboard, so opening it for the second field takes it from the first, whose
    // edit ends; the keys typed below reach only the second.
    second.ActivateInputField();
    EXPECT_FALSE(field_->IsFocused());
    EXPECT_TRUE(second.IsFocused());
    EXPECT_TRUE(keyboard_.IsOpenFor(second));
    Type("z");
    EXPECT_EQ(second.GetText(), "z");
    EXPECT_EQ(field_->GetText(), "");
}

TEST_F(InputFieldTest, HideSoftKeyboardLeavesTheKeyboardClosed)
{
    field_->SetHideSoftKeyboard(true);
    field_->ActivateInputField();
    EXPECT_TRUE(field_->IsFocused());
    EXPECT_FALSE(keyboard_.Visible());
    // A closed keyboard refuses the key and returns false, so a key has to reach the field through
    // ProcessKey.
    EXPECT_FALSE(keyboard_.HandleKey(KeyPress{Key::Text, "a"}));
    field_->ProcessKey(KeyPress{Key::Text, "a"});
    EXPECT_EQ(field_->GetText(), "a");
}

TEST_F(InputFieldTest, CaretFollowsTheTextAndBlinks)
{
    field_->SetCaretWidth(2);
    field_->ActivateInputField();
    Type("ab");
    const InputCaret* caret = text_->Owner().GetComponentInChildren<InputCaret>();
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->CaretVisible());
    // Two glyphs of 5 px put the caret at x = 10. Its width of 2 is centred there, so the left
    // edge is 9, and it is one 10 px line high.
    EXPECT_EQ(caret->CaretRect(), (Rect{9, 0, 2, 10}));
    harness_.Step(36); // 0.6 s: the second half of a blink
    EXPECT_FALSE(caret->CaretVisible());
    field_->SelectAll();
    EXPECT_FALSE(caret->CaretVisible());
    // Both glyphs are selected: 2 x 5 px wide and one line high.
    EXPECT_EQ(caret->SelectionRects(), (std::vector<Rect>{{0, 0, 10, 10}}));
    field_->DeactivateInputField();
    EXPECT_TRUE(caret->SelectionRects().empty());
}

TEST_F(InputFieldTest, MultiLineScrollsToKeepTheCaretInView)
{
    field_->SetLineType(InputField::LineType::MultiLineNewline);
    fieldObject_->Transform().SetSizeDelta({200, 20}); // two lines show
    field_->ActivateInputField();
    Type("a");
    Press(Key::Enter);
    Type("b");
    EXPECT_EQ(field_->GetText(), "a\nb");
    EXPECT_TRUE(keyboard_.Visible()); // Enter made a new line
    EXPECT_FLOAT_EQ(field_->VerticalScrollValue(), 0);
    Press(Key::Enter);
    Type("c");
    Press(Key::Enter);
    Type("d");
    // Four lines of 10 px make 40, of which 20 show. The caret is on the last line, so the text is
    // scrolled fully, to 1, and has moved by the hidden 20 px. The scroll size is the visible
    // share, 20 / 40.
    EXPECT_FLOAT_EQ(field_->VerticalScrollValue(), 1);
    EXPECT_FLOAT_EQ(field_->VerticalScrollSize(), 0.5f);
    EXPECT_FLOAT_EQ(text_->Transform().AnchoredPosition().y, 20);
    field_->SetVerticalScrollValue(0);
    EXPECT_FLOAT_EQ(text_->Transform().AnchoredPosition().y, 0);
}

TEST_F(InputFieldTest, MultiLineSubmitEndsOnEnter)
{
    field_->SetLineType(InputField::LineType::MultiLineSubmit);
    field_->ActivateInputField();
    Type("x");
    // Enter adds no line feed with this line type: the text is still "x" when the edit ends.
    Press(Key::Enter);
    EXPECT_FALSE(field_->IsFocused());
    EXPECT_EQ(TakeLog().back(), "end Submit x");
}

TEST(SoftKeyboardTest, OnItsOwnItEditsItsText)
{
    SoftKeyboard keyboard(250);
    EXPECT_EQ(SoftKeyboard::Current(), &keyboard);
    EXPECT_FALSE(keyboard.HandleKey(KeyPress{Key::Text, "a"}));
    std::vector<bool> visibility;
    Subscription s = keyboard.OnVisibilityChanged().Subscribe([&](bool v) { visibility.push_back(v); });

    keyboard.Open("ab", {});
    keyboard.HandleKey(KeyPress{Key::Text, "c"});
    EXPECT_EQ(keyboard.GetText(), "abc");
    EXPECT_EQ(keyboard.GetSelection(), (SoftKeyboard::Selection{3, 0}));
    // Start 0 and length 2 select "ab", and Backspace removes the whole selection instead of one
    // character.
    keyboard.SetSelection({0, 2});
    keyboard.HandleKey(KeyPress{Key::Backspace, {}});
    EXPECT_EQ(keyboard.GetText(), "c");
    EXPECT_FLOAT_EQ(keyboard.CoveredHeight(), 250);
    keyboard.SetActive(false);
    EXPECT_EQ(keyboard.Status(), SoftKeyboardStatus::LostFocus);
    EXPECT_FLOAT_EQ(keyboard.CoveredHeight(), 0);
    EXPECT_EQ(visibility, (std::vector<bool>{true, false}));
    {
        // The newest keyboard becomes the current one, and destroying it brings back the one
        // before.
        SoftKeyboard inner;
        EXPECT_EQ(SoftKeyboard::Current(), &inner);
    }
    EXPECT_EQ(SoftKeyboard::Current(), &keyboard);
}

TEST(SoftKeyboardTest, MultiLineEnterTypesALineFeed)
{
    SoftKeyboard keyboard;
    // The options are given by position. The first allows several lines, so Enter types a line
    // feed and leaves the keyboard open, and Back is needed to end the input.
    keyboard.Open("", SoftKeyboard::Options{true, false, false});
    keyboard.HandleKey(KeyPress{Key::Text, "a"});
    keyboard.HandleKey(KeyPress{Key::Enter, {}});
    EXPECT_EQ(keyboard.GetText(), "a\n");
    EXPECT_TRUE(keyboard.Visible());
    keyboard.HandleKey(KeyPress{Key::Back, {}});
    EXPECT_EQ(keyboard.Status(), SoftKeyboardStatus::Canceled);
}

} // namespace
} // namespace engine
