/*
 * Reconciles the text of a field with that of the soft keyboard, judging by length which side was
 * edited. Longer keyboard text goes into the field; for shorter text the carets decide the
 * direction. After a difference, a remaining selection is collapsed, and once both texts agree the
 * keyboard's caret follows the field's.
 */
#include "toolkit/gui/keyboard/NativeKeyboardInputReceiver.h"

#include "engine/scene/input/InputField.h"
#include "engine/scene/input/SoftKeyboard.h"
#include "engine/scene/text/Utf16.h"

namespace PVA::GUI {

void NativeKeyboardInputReceiver::Step()
{
    engine::InputField* field = _customInputField.Get();
    if (!field) {
        return;
    }
    engine::SoftKeyboard& keyboard = *_keyboard;
    const std::string fieldText = field->GetText();
    const std::string keyboardText = keyboard.GetText();
    const auto noSelection = [field] { return field->SelectionAnchorPosition() == field->SelectionFocusPosition(); };
    if (fieldText != keyboardText) {
        const std::size_t fieldUnits = engine::Utf16::FromUtf8(fieldText).size();
        const std::size_t keyboardUnits = engine::Utf16::FromUtf8(keyboardText).size();
        const int keyboardCaret = keyboard.GetSelection().start;
        if (keyboardUnits > fieldUnits) {
            // Several units at once into an empty field (a paste, voice input, a committed word)
            // are taken like any other typing.
            const bool collapsed = noSelection();
            // Whether the selection was collapsed is read before this call, since setting the text
            // may move it.
            field->SetText(keyboardText);
            if (collapsed) {
                field->SetCaretPosition(keyboardCaret);
            }
        } else if (keyboardUnits < fieldUnits) {
            // With "abcd" in the field, "abc" in the keyboard and both carets at 3, the field wins
            // and the keyboard gets "abcd". With the field's caret at 4 it counts as a deletion
            // and the field becomes "abc".
            if (field->CaretPosition() == keyboardCaret) {
                keyboard.SetText(fieldText);
            } else {
                // The caret stays at the deletion point the keyboard reports.
                const bool collapsed = noSelection();
                field->SetText(keyboardText);
                if (collapsed) {
                    field->SetCaretPosition(keyboardCaret);
                }
            }
        }
        const int anchor = field->SelectionAnchorPosition();
        const int focus = field->SelectionFocusPosition();
        if (anchor != focus) {
            // Anchor 5 and focus 2 collapse to 2, as do anchor 2 and focus 5.
            const int lower = focus < anchor ? focus : anchor;
            field->SetCaretPosition(lower);
            keyboard.SetSelection({lower, 0});
        }
    }
    if (field->GetText() == keyboard.GetText() && noSelection()) {
        keyboard.SetSelection({field->CaretPosition(), 0});
    }
}

} // namespace PVA::GUI
