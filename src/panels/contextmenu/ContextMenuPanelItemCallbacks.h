#pragma once

#include <functional>

namespace PVA::GUI {

class ContextMenuPanelItemView;

// The five row actions of the context-menu editor; every row is bound to them.
class ContextMenuPanelItemCallbacks {
public:
    using Action = std::function<void(ContextMenuPanelItemView&)>;

    ContextMenuPanelItemCallbacks(Action expand, Action iconSelect, Action remove, Action clearCaption, Action reset);

    // The row's expand arrow, icon, delete icon, caption clear icon and the selector's reset.
    void Bind(ContextMenuPanelItemView& row) const;

private:
    Action expand_;
    Action iconSelect_;
    Action delete_;
    Action clearCaption_;
    Action reset_;
};

} // namespace PVA::GUI
