#pragma once

#include "engine/scene/input/KeyPress.h"

#include <string>
#include <string_view>

namespace engine {

// A text being edited, with its selection: the anchor where it started and the focus (the caret)
// where it ends, in UTF-16 units; equal when nothing is selected. Edits never split a surrogate pair.
class TextEditBuffer {
public:
    const std::u16string& Text() const { return text_; }
    int Anchor() const { return anchor_; }
    int Focus() const { return focus_; }
    int SelectionStart() const { return anchor_ < focus_ ? anchor_ : focus_; }
    int SelectionEnd() const { return anchor_ < focus_ ? focus_ : anchor_; }
    bool HasSelection() const { return anchor_ != focus_; }

    // Keeps the selection where it still fits.
    void SetText(std::u16string text);
    void SetSelection(int anchor, int focus);
    void SetCaret(int position) { SetSelection(position, position); }

    // Replaces the selection with `inserted`; the caret goes after it.
    void Insert(std::u16string_view inserted);
    void Backspace();
    void Delete();
    // Left and Right move by a character (collapsing a selection to its edge); Home and End to
    // the start and end of the text.
    void Move(KeyPress::Key key);

private:
    int Clamp(int position) const;
    int Step(int position, int direction) const;

    std::u16string text_;
    int anchor_ = 0;
    int focus_ = 0;
};

} // namespace engine
