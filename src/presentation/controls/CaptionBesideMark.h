#pragma once

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class ControlView;

// A checkbox's or radio button's caption part lies in cells of its own, right of the cell the
// mark is drawn in; in a wide cell that left the words far from the box. The caption's view
// reaches back to just past the box instead, so its text starts there, as the control's own
// caption does, and stays inside its view.
class CaptionBesideMark {
public:
    // After the grid has placed the label's view in its cells: widens it to the left, keeping its
    // right edge, when it is the caption part of a two-state control; any other label is left as
    // placed.
    static void Place(const Core::Models::ControlModel& label, ControlView& view);
};

} // namespace PVA::GUI
