#pragma once

namespace PVA::GUI {

// The About sheet: placed and sized for the screen before it slides in.
class IAboutSheetView {
public:
    virtual ~IAboutSheetView() = default;
    virtual void UpdateLayout() = 0;
};

} // namespace PVA::GUI
