#pragma once

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class LabelView;

// A checkbox's or radio button's caption part lies in cells of its own, right of the cell the
// mark is drawn in; in a wide cell that left the words far from the box. The caption's text is
// drawn from just past the box instead, as the control's own caption is.
class CaptionBesideMark {
public:
    // Sets the label's text indent: back past the box for a caption part of a two-state control,
    // none for any other label (a pooled view keeps no indent of its last control).
    static void Place(const Core::Models::ControlModel& label, LabelView& view);
};

} // namespace PVA::GUI
