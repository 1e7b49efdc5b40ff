#pragma once

#include "engine/scene/Graphic.h"
#include "engine/scene/Rect.h"

#include <vector>

namespace engine {

// What an input field draws over its text: the caret (in the graphic's colour) and the selected
// stretches (in the selection colour). Rectangles are in the text space of the field's text
// component (top-left origin, y down); the field keeps this graphic on an object that covers the
// text's rect. Takes no hits.
class InputCaret : public Graphic {
public:
    InputCaret() { SetRaycastTarget(false); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<InputCaret>(*this); }

    const Rect& CaretRect() const { return caret_; }
    bool CaretVisible() const { return caretVisible_; }
    void SetCaret(const Rect& rect, bool visible);

    Color SelectionColor() const { return selectionColor_; }
    void SetSelectionColor(Color color);
    const std::vector<Rect>& SelectionRects() const { return selection_; }
    void SetSelectionRects(std::vector<Rect> rects);

private:
    Rect caret_;
    bool caretVisible_ = false;
    Color selectionColor_{0.66f, 0.81f, 1.0f, 0.75f};
    std::vector<Rect> selection_;
};

} // namespace engine
