#pragma once

#include "shell/MenuLayerTransitions.h"
#include "shell/states/DropdownMenuState.h"

namespace PVA::GUI {

class IDropdownMenuStateController;

// A sheet that slides in from the right; with a screen blocker, the screen dims behind it and a tap
// outside closes it. An entry that finds nothing to show stops before the blocker and the slide;
// the exit runs in full all the same.
class DropdownMenuSheetState : public DropdownMenuState {
public:
    void OnUpdate() override {}
    void OnStateEnter(const std::any& args) final;
    void OnStateExit() final;
    void Dispose() override {}
    void OnScreenBlockerClick();

protected:
    DropdownMenuSheetState(DropdownMenuStateType type, const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns, bool withBlocker);

    // Fills the sheet before it slides in; false when there is nothing to show.
    virtual bool Fill(const std::any& args) = 0;
    virtual void AfterTransitions() {}
    // Runs before the slide out.
    virtual void BeforeExit() {}
    // Runs after the slide out.
    virtual void AfterExit() {}
    IDropdownMenuStateController& Dropdowns() const { return dropdowns_; }

private:
    IDropdownMenuStateController& dropdowns_;
    bool withBlocker_;
    MenuLayerTransitions transitions_;
};

} // namespace PVA::GUI
