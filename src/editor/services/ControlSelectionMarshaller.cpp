/*
 * Turns editor events into calls on ControlInputManager. Initialize subscribes to four of them:
 * two follow the control a state works on as that state is entered and left, and two serve the
 * multi-selection, one toggling a control and one clearing everything. The tokens stay in a vector
 * until Dispose clears it. The handlers capture this, so the object must outlive its
 * subscriptions.
 */
#include "editor/services/ControlSelectionMarshaller.h"

#include "editor/events/EditorEvents.h"
#include "editor/services/ControlInputManager.h"
#include "foundation/view/EditorCachedObjects.h"
#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "presentation/facades/ControlFacade.h"
#include "model/enums/ControlRole.h"

namespace PVA::Core::Services {
namespace {

// The facade that carries the selection of a control: a slave clone's master's.
std::shared_ptr<GUI::ControlFacade> SelectionFacade(const std::shared_ptr<Models::ControlModel>& model)
{
    // Needed for deselecting only: the registry's SelectControl redirects a slave to its master
    // itself, but its DeselectControl compares addresses, so passing the slave's own facade would
    // leave the master marked. The model must not be null.
    const auto target = model->ControlRole() == Control::Dynamic::ControlRole::Slave ? Models::ControlModelExtensions::GetMasterControl(model)
                                                                                      : model;
    return target ? GUI::ControlFacade::Of(*target) : nullptr;
}

} // namespace

void ControlSelectionMarshaller::Initialize()
{
    subscriptions_.push_back(Signals::EditorStateWorkingWithControlEnteringEvent::SubscribeToken([this](const auto& data) {
        if (data.ControlModel) {
            SelectControl(data.ControlModel);
            // The cache gets the control the event named, even when the facade selected is its
            // master's.
            Controllers::EditorCachedObjects::CacheSelectedControl(data.ControlModel);
        }
    }));
    subscriptions_.push_back(Signals::EditorStateWorkingWithControlExitingEvent::SubscribeToken([this](const auto& data) {
        if (data.ControlModel) {
            DeselectControl(data.ControlModel);
        }
    }));
    // Each tap in the multi-selection toggles the control in or out of it.
    subscriptions_.push_back(Signals::SelectControlInMultipleSelectionStateEvent::SubscribeToken([this](const auto& data) {
        const auto facade = data.ControlModel ? GUI::ControlFacade::Of(*data.ControlModel) : nullptr;
        if (!facade) {
            return;
        }
        if (facade->IsSelected) {
            input_.DeselectControl(facade);
            facade->SetSelectMode(false);
        } else {
            input_.SelectControl(facade);
            // IsSelected is read again because SelectControl may refuse, as it does for a child of
            // a radio button group; the select-mode mark then follows the real outcome.
            facade->SetSelectMode(facade->IsSelected);
        }
    }));
    subscriptions_.push_back(Signals::MultipleControlSelectionStateExitEvent::SubscribeToken([this](const auto&) { DeselectAll(); }));
}

// A control without a facade is skipped silently, but the model itself must not be null; the event
// handler checks that before calling.
void ControlSelectionMarshaller::SelectControl(const ControlPtr& model)
{
    if (const auto facade = GUI::ControlFacade::Of(*model)) {
        input_.SelectControl(facade);
    }
}

void ControlSelectionMarshaller::DeselectControl(const ControlPtr& model)
{
    if (const auto facade = SelectionFacade(model)) {
        input_.DeselectControl(facade);
    }
}

void ControlSelectionMarshaller::DeselectAll() { input_.DeselectAllControls(); }

} // namespace PVA::Core::Services
