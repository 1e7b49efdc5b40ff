#pragma once

#include "editor/states/EditorStateController.h"
#include "editor/states/EditorStateType.h"
#include "engine/container/Inject.h"
#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "presentation/facades/IControlEditorInput.h"

#include <functional>
#include <memory>
#include <vector>

namespace PVA::Core::Models {
class IControlFacade;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {
class GridStateController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Services {

// The editor's selection registry: every live control facade, the selected control, the control
// last dragged and the drop target under a drag, the multi-selection marks; it starts drags and
// resizes on the grid machine and keeps the selected frame in step with it. A container
// singleton, published as Instance; main thread only.
class ControlInputManager : public GUI::IControlEditorInput, public Controllers::Singleton<ControlInputManager> {
public:
    using FacadePtr = GUI::IControlEditorInput::FacadePtr;
    using ControlPtr = GUI::IControlEditorInput::ControlPtr;
    using MarkPtr = std::shared_ptr<Models::IControlFacade>;
    using Filter = std::function<bool(const GUI::ControlFacade&)>;
    using Inject = engine::Inject<Controllers::GridStateController&, Controllers::EditorStateController&>;

    // Without an editor machine the editor state reads as the default one.
    explicit ControlInputManager(Controllers::GridStateController& gridStates, Controllers::EditorStateController* editor = nullptr);
    ControlInputManager(Controllers::GridStateController& gridStates, Controllers::EditorStateController& editor)
        : ControlInputManager(gridStates, &editor)
    {
    }

    const MarkPtr& LastDraggedControl() const { return lastDragged_; }
    void SetLastDraggedControl(MarkPtr facade) { lastDragged_ = std::move(facade); }
    const MarkPtr& DropTargetControl() const { return dropTarget_; }
    void SelectDropTargetControl(MarkPtr facade) { dropTarget_ = std::move(facade); }

    // The editor input the facades see.
    void Register(const FacadePtr& facade) override;
    FacadePtr SelectedControl() const override;
    void SelectControl(const FacadePtr& facade) override;
    bool HasDropTargetControl() const override { return dropTarget_ != nullptr; }
    void DeselectDropTargetControl() override { dropTarget_.reset(); }
    void OnEditorTap(const ControlPtr& control, const ControlPtr& mainModel, bool isSlaveInEditorMode) override;
    bool TryExitSelectControls() override;
    bool IsEditorDisconnected() const override;
    bool IsGridDefault() const override;
    bool IsGridDragging() const override;
    void StartDragging(const ControlPtr& control) override;
    void StartResizeControl(const ControlPtr& control, GUI::GridHelper::GridPositionAnchor direction) override;

    void DeselectControl(const FacadePtr& facade);
    void DeselectAllControls();
    // Deselects the registered facades that pass the filter; the selected control is cleared.
    void RegisteredControlsDeselect(const Filter& filter);
    void ExitSelectedState();
    void RegisteredControlsDisableGridButAllowRaycast(const Filter& filter);
    bool IsTrueForAllSelectedInSelectModeRegisteredControls(const Filter& filter) const;
    int CountSelectedInSelectModeRegisteredControls(const Filter& filter) const;
    std::vector<FacadePtr> GetAllSelectedInSelectMode() const;
    // The multi-selection; without one, the facades marked selected.
    std::vector<FacadePtr> GetSelectedControlsFromInput() const;
    std::vector<FacadePtr> GetSelectedControlsFacades() const;
    std::vector<ControlPtr> GetSelectedControls() const;
    // The live registered facades, in registration order.
    std::vector<FacadePtr> RegisteredControls() const;

private:
    bool IsEditorState(States::EditorStateType type) const;
    // Drops the facades that went away or were disposed.
    void Prune() const;

    Controllers::GridStateController& gridStates_;
    Controllers::EditorStateController* editor_;
    // Weak: a facade leaves the registry by going away.
    mutable std::vector<std::weak_ptr<GUI::ControlFacade>> registered_;
    mutable std::size_t prunedSize_ = 0;
    std::weak_ptr<GUI::ControlFacade> selected_;
    MarkPtr lastDragged_;
    MarkPtr dropTarget_;
    engine::Subscription gridStateChanges_;
};

} // namespace PVA::Core::Services
