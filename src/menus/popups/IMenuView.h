#pragma once

namespace PVA::GUI {

// The contract of a menu's view; a menu asks nothing of it yet.
class IMenuView {
public:
    virtual ~IMenuView() = default;
};

} // namespace PVA::GUI
