#pragma once

#include "presentation/grid/GridHelper.h"

#include <memory>

namespace PVA::GUI {

class ControlFacade;

// What the control facades and their input triggers ask of the layout editor: the selection, the
// drop target, the grid machine and the editor state. The editor implements it; the app binds it.
// Main thread only.
class IControlEditorInput {
public:
    using FacadePtr = std::shared_ptr<ControlFacade>;
    using ControlPtr = GridHelper::ControlPtr;

    virtual ~IControlEditorInput() = default;

    // Every live facade registers itself once; a disposed one leaves on its own.
    virtual void Register(const FacadePtr& facade) = 0;
    virtual FacadePtr SelectedControl() const = 0;
    // The editor's selection rules, then the facade's Select.
    virtual void SelectControl(const FacadePtr& facade) = 0;
    virtual bool HasDropTargetControl() const = 0;
    virtual void DeselectDropTargetControl() = 0;
    // A tap on a control in Editor mode: the multi-selection, or a click on its main model (its
    // compound base or master) for the editor.
    virtual void OnEditorTap(const ControlPtr& control, const ControlPtr& mainModel, bool isSlaveInEditorMode) = 0;
    // The main panel's tap while several controls are selected: back to the default state.
    virtual bool TryExitSelectControls() = 0;

    virtual bool IsEditorDisconnected() const = 0;
    virtual bool IsGridDefault() const = 0;
    virtual bool IsGridDragging() const = 0;
    virtual void StartDragging(const ControlPtr& control) = 0;
    virtual void StartResizeControl(const ControlPtr& control, GridHelper::GridPositionAnchor direction) = 0;
};

} // namespace PVA::GUI
