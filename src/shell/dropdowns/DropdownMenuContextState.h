#pragma once

#include "engine/reactive/Disposable.h"
#include "shell/MenuLayerViewParts.h"
#include "shell/states/DropdownMenuState.h"

namespace PVA::Core::Signals {
struct ActionCommandEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::GUI {

class IDropdownMenuStateController;
class ITransitionAnimation;

// A context menu of the widget context menu view: its items are rebuilt on entry, then it fades in
// with a tap outside closing it, and while it is current it answers its app commands. An entry
// that finds nothing to show stops before all of that; the exit runs in full all the same.
class DropdownMenuContextState : public DropdownMenuState {
public:
    void OnUpdate() override {}
    void OnStateEnter(const std::any& args) final;
    void OnStateExit() final;
    void Dispose() override {}
    void OnScreenBlockerClick();

protected:
    DropdownMenuContextState(DropdownMenuStateType type, const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns);

    // Builds the items; false when there is nothing to show.
    virtual bool BuildMenu(const std::any& args) = 0;
    virtual void OnCommand(const Core::Signals::ActionCommandEventSignalData& data) = 0;
    void Close();
    IDropdownMenuStateController& Dropdowns() const { return dropdowns_; }

private:
    MenuLayerViewParts view_;
    IDropdownMenuStateController& dropdowns_;
    ITransitionAnimation* fade_ = nullptr;
    engine::Subscription blockerClick_;
    engine::Subscription commands_;
};

} // namespace PVA::GUI
