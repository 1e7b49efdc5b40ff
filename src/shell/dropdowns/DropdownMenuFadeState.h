#pragma once

#include "engine/reactive/Disposable.h"
#include "shell/MenuLayerTransitions.h"
#include "shell/states/DropdownMenuState.h"

namespace PVA::Core::Signals {
struct ActionCommandEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::GUI {

class IDropdownMenuStateController;

// A dropdown menu that fades in with a tap outside closing it (the blocker is bound but not
// animated), and while it is current answers its app commands. An entry that finds nothing to show
// stops before all of that; the exit runs in full all the same.
class DropdownMenuFadeState : public DropdownMenuState {
public:
    void OnUpdate() override {}
    void OnStateEnter(const std::any& args) final;
    void OnStateExit() final;
    void Dispose() override {}
    void OnScreenBlockerClick();

protected:
    // `rebuildsItems`: the menu's items are built anew on each entry, so the fade collects them
    // again before it runs.
    DropdownMenuFadeState(DropdownMenuStateType type, const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns,
                          bool rebuildsItems);

    // Builds the items; false when there is nothing to show.
    virtual bool BuildMenu(const std::any& args) = 0;
    virtual void OnCommand(const Core::Signals::ActionCommandEventSignalData& /*data*/) {}
    void Close();
    IDropdownMenuStateController& Dropdowns() const { return dropdowns_; }

private:
    IDropdownMenuStateController& dropdowns_;
    bool rebuildsItems_;
    MenuLayerTransitions transitions_;
    engine::Subscription commands_;
};

} // namespace PVA::GUI
