#pragma once

namespace PVA::GUI {

class IPopup;

// The layout hook popups call when they are shown and when the orientation changes; popups keep
// the rectangles their templates give them, so it changes nothing.
class PopupHelper {
public:
    void SetPopupRect(IPopup& /*popup*/) const {}
};

} // namespace PVA::GUI
