/*
 * Holds the caret and selection an input field hands over, and dirties the vertices only on a real
 * change, so the field may push the same values each frame.
 */
#include "engine/scene/input/InputCaret.h"

namespace engine {

void InputCaret::SetCaret(const Rect& rect, bool visible)
{
    if (caret_ == rect && caretVisible_ == visible) {
        return;
    }
    caret_ = rect;
    caretVisible_ = visible;
    SetVerticesDirty();
}

void InputCaret::SetSelectionColor(Color color)
{
    if (selectionColor_ != color) {
        selectionColor_ = color;
        SetVerticesDirty();
    }
}

void InputCaret::SetSelectionRects(std::vector<Rect> rects)
{
    if (selection_ != rects) {
        selection_ = std::move(rects);
        SetVerticesDirty();
    }
}

} // namespace engine
