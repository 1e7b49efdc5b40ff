#pragma once

#include "engine/reactive/Disposable.h"
#include "panels/states/EditorAttributePanelState.h"

namespace PVA::GUI {

class SizeEditorPanelView;

// Changes a container's cell density (its inner grid size) in the size panel; refused with a
// toast while its parent panel is locked. Acts on the panel's own control only.
class EditorAttributePanelInnerSizeState final : public EditorAttributePanelState {
public:
    using EditorAttributePanelState::EditorAttributePanelState;
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    // Back to the control's default inner size, in one undoable step.
    void OnResetAccepted() override;

    void OnIncrementSizeClick();
    void OnDecrementSizeClick();
    void OnAutoFitSizeClick();
    void OnResetSizeClick() { OnActionResetEvent(); }
    // "X: {0}{1}Y: {2}": a line break between the two in landscape, ", " in portrait.
    std::string ValueText() const;
    SizeEditorPanelView* Panel() const { return rentedPanel_; }

protected:
    std::string ResetTitleName() const override;

private:
    bool CheckLockState() const;
    void Step(int modifier);
    void UpdateViewState() const;

    SizeEditorPanelView* rentedPanel_ = nullptr;
    engine::Subscription orientation_;
};

} // namespace PVA::GUI
