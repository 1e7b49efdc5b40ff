/*
 * Turns a tap on the panel's row into a switch flip followed by a report, with the row and outside
 * code both going through SetSwitch so that the stored state and the control agree.
 */
#include "menus/connection/NetworkConnectionTypePanelView.h"

#include "toolkit/gui/selection/UiSwitch.h"
#include "toolkit/gui/Button.h"

namespace PVA::GUI {

void NetworkConnectionTypePanelView::SubscribeToSelected(Selected callback)
{
    selected_ = std::move(callback);
    auto* row = RowButton.Get();
    if (!row) {
        return;
    }
    // Replaces the row's earlier listeners.
    row->OnClick.Clear();
    rowClick_ = row->OnClick.Subscribe([this] {
        const auto next = switchState_ == InteractableComponentStateType::Enabled ? InteractableComponentStateType::Active
                                                                                 : InteractableComponentStateType::Enabled;
        // Set before the callback runs, so a handler that reads SwitchState sees the new value and
        // one that calls SetSwitch has the last word.
        SetSwitch(next);
        if (selected_) {
            selected_(Type, next);
        }
    });
}

void NetworkConnectionTypePanelView::SetSwitch(InteractableComponentStateType state)
{
    switchState_ = state;
    if (auto* control = Switch.Get()) {
        control->SetState(state, true);
    }
}

} // namespace PVA::GUI
