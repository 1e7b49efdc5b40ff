#pragma once

namespace PVA::GUI {

class IMenuView;

// A menu and the view it shows itself in.
class IMenu {
public:
    virtual ~IMenu() = default;
    virtual IMenuView* MenuView() const = 0;
    virtual void SetMenuView(IMenuView* view) = 0;
};

} // namespace PVA::GUI
