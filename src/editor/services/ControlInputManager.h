#pragma once

#include "engine/container/Inject.h"
#include "presentation/GridHelper.h"

#include <memory>

namespace PVA::Core::Models {
class IControlFacade;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {
class GridStateController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Services {

// The editor's pointer marks: the control last dragged and the drop target under a drag; starts
// resizes on the grid machine. A container singleton; main thread only.
class ControlInputManager {
public:
    using FacadePtr = std::shared_ptr<Models::IControlFacade>;
    using Inject = engine::Inject<Controllers::GridStateController&>;

    explicit ControlInputManager(Controllers::GridStateController& gridStates) : gridStates_(gridStates) {}

    const FacadePtr& LastDraggedControl() const { return lastDragged_; }
    void SetLastDraggedControl(FacadePtr facade) { lastDragged_ = std::move(facade); }
    const FacadePtr& DropTargetControl() const { return dropTarget_; }
    void SelectDropTargetControl(FacadePtr facade) { dropTarget_ = std::move(facade); }
    void DeselectDropTargetControl() { dropTarget_.reset(); }

    void StartResizeControl(const GUI::GridHelper::ControlPtr& control, GUI::GridHelper::GridPositionAnchor direction);

private:
    Controllers::GridStateController& gridStates_;
    FacadePtr lastDragged_;
    FacadePtr dropTarget_;
};

} // namespace PVA::Core::Services
