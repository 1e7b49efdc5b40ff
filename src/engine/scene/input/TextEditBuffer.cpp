#include "engine/scene/input/TextEditBuffer.h"

#include "engine/scene/text/Utf16.h"

#include <algorithm>

namespace engine {

int TextEditBuffer::Clamp(int position) const
{
    position = std::clamp(position, 0, static_cast<int>(text_.size()));
    // Never between the halves of a pair.
    if (position > 0 && position < static_cast<int>(text_.size()) &&
        Utf16::IsLowSurrogate(text_[static_cast<std::size_t>(position)]) &&
        Utf16::IsHighSurrogate(text_[static_cast<std::size_t>(position - 1)])) {
        --position;
    }
    return position;
}

int TextEditBuffer::Step(int position, int direction) const
{
    if (direction > 0) {
        if (position >= static_cast<int>(text_.size())) {
            return position;
        }
        std::size_t units = 1;
        Utf16::CodePointAt(text_, static_cast<std::size_t>(position), units);
        return position + static_cast<int>(units);
    }
    return position <= 0 ? 0 : Clamp(position - 1);
}

void TextEditBuffer::SetText(std::u16string text)
{
    text_ = std::move(text);
    SetSelection(anchor_, focus_);
}

void TextEditBuffer::SetSelection(int anchor, int focus)
{
    anchor_ = Clamp(anchor);
    focus_ = Clamp(focus);
}

void TextEditBuffer::Insert(std::u16string_view inserted)
{
    const int start = SelectionStart();
    text_.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(SelectionEnd() - start), inserted);
    SetCaret(start + static_cast<int>(inserted.size()));
}

void TextEditBuffer::Backspace()
{
    if (!HasSelection()) {
        anchor_ = Step(focus_, -1);
    }
    Insert({});
}

void TextEditBuffer::Delete()
{
    if (!HasSelection()) {
        anchor_ = Step(focus_, 1);
    }
    Insert({});
}

void TextEditBuffer::Move(KeyPress::Key key)
{
    switch (key) {
    case KeyPress::Key::Left:
        SetCaret(HasSelection() ? SelectionStart() : Step(focus_, -1));
        break;
    case KeyPress::Key::Right:
        SetCaret(HasSelection() ? SelectionEnd() : Step(focus_, 1));
        break;
    case KeyPress::Key::Home:
        SetCaret(0);
        break;
    case KeyPress::Key::End:
        SetCaret(static_cast<int>(text_.size()));
        break;
    default:
        break;
    }
}

} // namespace engine
