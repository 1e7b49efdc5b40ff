#pragma once

#include "panels/contextmenu/ContextMenuPanelController.h"
#include "panels/states/EditorAttributePanelState.h"

#include <memory>

namespace PVA::GUI {

class ContextMenuPanelView;

// The context-menu editor of a control's action: the entries of its menu in the context-menu
// panel. Once no entry is linked any more the action goes back to its default.
class EditorAttributePanelContextMenuState final : public EditorAttributePanelState {
public:
    using EditorAttributePanelState::EditorAttributePanelState;
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    // Also every entry reset and the list cut back to its least rows.
    void OnResetAccepted() override;
    // The open list stays as it is.
    void RefreshState(const EditorPanelStateData&) override {}

    ContextMenuPanelView* Panel() const { return rentedPanel_; }
    ContextMenuPanelController* Controller() const { return controller_.get(); }

private:
    ContextMenuPanelView* rentedPanel_ = nullptr;
    std::unique_ptr<ContextMenuPanelController> controller_;
};

} // namespace PVA::GUI
