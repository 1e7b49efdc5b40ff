/*
 * Checks the handler that keeps an input field and the operating system's keyboard in step. A tap
 * opens the keyboard with the field's text, later frames carry the keyboard's text and caret into
 * the field, and a selection made in the field goes the other way. The open keyboard is reached
 * through static functions on the handler, so it is state shared beyond one fixture and has to be
 * released. Tests first open the keyboard, then report an edit and step a frame before they check.
 */
#include "KitScene.h"
#include "engine/scene/input/InputField.h"
#include "engine/scene/input/KeyPress.h"
#include "engine/scene/input/SoftKeyboard.h"
#include "engine/scene/text/Text.h"
#include "toolkit/gui/keyboard/CustomInputFieldHandler.h"

#include <string>
#include <vector>

namespace OsKeyboardTest {
namespace {

using Key = engine::KeyPress::Key;
using Selection = engine::SoftKeyboard::Selection;
using PVA::GUI::CustomInputFieldHandler;

// A field with the handler at the screen's centre, the keyboard stand-in, and a log of the
// field's end-of-edit events. The keyboard's text is what the user typed on it.
class OsKeyboard : public ThemeTests::KitScene {
protected:
    OsKeyboard()
    {
        auto& object = Object("Field", nullptr, {400, 80});
        object.AddComponent<engine::Image>();
        field_ = &object.AddComponent<engine::InputField>();
        field_->SetTextComponent(&Object("Text", &object, {400, 80}).AddComponent<engine::Text>());
        handler_ = &object.AddComponent<CustomInputFieldHandler>();
        ends_ = field_->OnEndEdit().Subscribe([this](const std::string& t, engine::InputField::EndEditReason) { endEdits_.push_back(t); });
        Frame();
    }
    // Runs before the members are destroyed, so the handler lets go of the keyboard while
    // keyboard_ still exists.
    ~OsKeyboard() override { handler_->Dispose(); }

    // A press on the field, then the frames of its keyboard openings.
    void OpenWith(const std::string& text, int caret)
    {
        field_->SetTextWithoutNotify(text);
        harness_.Tap({540, 960});
        Run(0.12);
        // The caret is placed after the opening frames, as the press sets one of its own. Field
        // and keyboard get the same position, so the next frame finds nothing to sync.
        field_->SetCaretPosition(caret);
        keyboard_.SetSelection({caret, 0});
        Frame();
    }
    // What the operating system's keyboard reports after the user's edit.
    void KeyboardReports(const std::string& text, int caret)
    {
        // Text and caret are both set before the frame, because the handler judges an edit by the
        // two together.
        keyboard_.SetText(text);
        keyboard_.SetSelection({caret, 0});
        Frame();
    }

    engine::SoftKeyboard keyboard_;
    engine::InputField* field_ = nullptr;
    CustomInputFieldHandler* handler_ = nullptr;
    engine::Subscription ends_;
    std::vector<std::string> endEdits_;
};

TEST_F(OsKeyboard, APressOpensTheKeyboardWithTheFieldTextAndTheFieldNeverOpensItsOwn)
{
    OpenWith("ab", 2);
    EXPECT_EQ(CustomInputFieldHandler::Keyboard(), &keyboard_);
    EXPECT_TRUE(keyboard_.Active());
    EXPECT_EQ(keyboard_.GetText(), "ab");
    EXPECT_TRUE(field_->HideSoftKeyboard());
    EXPECT_FALSE(field_->RestoreOriginalTextOnEscape());
}

TEST_F(OsKeyboard, TypingAndDeletingFollowTheKeyboardCaret)
{
    // Columns are the field's text and caret, the keyboard's text and caret after the edit, and
    // the result. In the third row deleting b from "abcd" at caret 2 gives "acd" with the caret at
    // 1.
    const struct {
        std::string field;
        int caret;
        std::string typed;
        int keyboardCaret;
        std::string expected;
        int expectedCaret;
    } cases[] = {
        {"ab", 2, "abc", 3, "abc", 3},        // typing at the end
        {"abc", 3, "ab", 2, "ab", 2},         // backspace at the end
        {"abcd", 2, "acd", 1, "acd", 1},      // backspace mid-text: the caret stays at the deletion point
        {"", 0, "hello", 5, "hello", 5},      // a committed word into an empty field is kept whole
        {"ac", 1, "abc", 2, "abc", 2},        // typing mid-text
    };
    for (const auto& c : cases) {
        // The cases share one field, and OpenWith gives it a new text and caret for each.
        OpenWith(c.field, c.caret);
        KeyboardReports(c.typed, c.keyboardCaret);
        EXPECT_EQ(field_->GetText(), c.expected) << c.field << " -> " << c.typed;
        EXPECT_EQ(field_->CaretPosition(), c.expectedCaret) << c.field << " -> " << c.typed;
        EXPECT_EQ(keyboard_.GetText(), c.expected);
    }
}

TEST_F(OsKeyboard, AShorterKeyboardTextAtTheFieldCaretIsNotTakenAndTheKeyboardIsRestored)
{
    OpenWith("abc", 2);
    // A backspace at caret 2 would have moved the caret to 1. The text is shorter but the caret is
    // still 2, so the edit is refused and "abc" is written back to the keyboard.
    KeyboardReports("ab", 2);
    EXPECT_EQ(field_->GetText(), "abc");
    EXPECT_EQ(keyboard_.GetText(), "abc");
}

TEST_F(OsKeyboard, ASelectionInTheFieldBecomesTheKeyboardSelection)
{
    OpenWith("abcdefg", 5);
    field_->SetSelectionAnchorPosition(5);
    field_->SetSelectionFocusPosition(2);
    // A selection is a start and a length: anchor 5 and focus 2 give start 2, length 3, whichever
    // way it was dragged. No frame is stepped, so the setters pass it on at once.
    EXPECT_EQ(keyboard_.GetSelection(), (Selection{2, 3}));
}

TEST_F(OsKeyboard, TheBackKeyDeselectsClosesTheKeyboardAndEndsTheEditOnce)
{
    OpenWith("ab", 2);
    ASSERT_TRUE(field_->IsFocused());
    keyboard_.HandleKey({Key::Back, {}});
    Frame();
    // The second frame gives a repeated end-of-edit event the chance to show up in the log.
    Frame();
    EXPECT_FALSE(field_->IsFocused());
    EXPECT_FALSE(keyboard_.Active());
    EXPECT_EQ(CustomInputFieldHandler::Keyboard(), nullptr);
    EXPECT_EQ(endEdits_, std::vector<std::string>{"ab"});
}

TEST_F(OsKeyboard, AKeyboardTheSystemClosesEndsTheSyncAndTheEditOnce)
{
    OpenWith("ab", 2);
    keyboard_.SetActive(false);
    Frame();
    KeyboardReports("abz", 3); // nothing syncs any more
    Frame();
    EXPECT_EQ(field_->GetText(), "ab");
    EXPECT_EQ(endEdits_, std::vector<std::string>{"ab"});
}

TEST_F(OsKeyboard, APressWhileASmallKeyboardIsUpOpensAFreshOneAndSetKeyboardTextWritesIntoIt)
{
    OpenWith("ab", 2);
    // The field changes while the keyboard still holds "ab", so finding "xy" after the tap proves
    // that the opening took the text afresh.
    field_->SetTextWithoutNotify("xy");
    harness_.Tap({540, 960});
    Run(0.12);
    EXPECT_TRUE(keyboard_.Active());
    EXPECT_EQ(keyboard_.GetText(), "xy");
    CustomInputFieldHandler::SetKeyboardText("typed by code");
    EXPECT_EQ(keyboard_.GetText(), "typed by code");
    // The fixture's destructor calls Dispose once more, so it has to bear being repeated.
    handler_->Dispose();
    CustomInputFieldHandler::SetKeyboardText("ignored"); // no keyboard: nothing happens
    EXPECT_EQ(CustomInputFieldHandler::Keyboard(), nullptr);
}

TEST_F(OsKeyboard, AKeyboardStandInThatWentAwayIsForgottenRatherThanWrittenTo)
{
    {
        engine::SoftKeyboard second;
        OpenWith("ab", 2);
        EXPECT_EQ(CustomInputFieldHandler::Keyboard(), &second);
    }
    EXPECT_EQ(CustomInputFieldHandler::Keyboard(), nullptr);
    CustomInputFieldHandler::SetKeyboardText("x");
    Frame();
    EXPECT_EQ(field_->GetText(), "ab");
}

} // namespace
} // namespace OsKeyboardTest
