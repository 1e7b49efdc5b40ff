#include "editor/services/ControlSelectionMarshaller.h"

#include "editor/events/EditorEvents.h"
#include "foundation/view/EditorCachedObjects.h"
#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "presentation/ControlFacade.h"
#include "model/enums/ControlRole.h"

namespace PVA::Core::Services {
namespace {

// The facade that carries the selection of a control; none for a control in a radio-button group.
std::shared_ptr<GUI::ControlFacade> SelectionFacade(const std::shared_ptr<Models::ControlModel>& model)
{
    const auto parent = model->ParentControl();
    if (parent && parent->GetControlType() == Models::ControlType::RadioButtonGroup) {
        return nullptr;
    }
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
            Controllers::EditorCachedObjects::CacheSelectedControl(data.ControlModel);
        }
    }));
    subscriptions_.push_back(Signals::EditorStateWorkingWithControlExitingEvent::SubscribeToken([this](const auto& data) {
        if (data.ControlModel) {
            DeselectControl(data.ControlModel);
        }
    }));
    // Each tap in the multi-selection toggles the control in or out of it.
    subscriptions_.push_back(Signals::SelectControlInMultipleSelectionStateEvent::SubscribeToken([](const auto& data) {
        const auto facade = data.ControlModel ? SelectionFacade(data.ControlModel) : nullptr;
        if (facade) {
            const bool select = !facade->IsSelected;
            facade->IsSelected = select;
            facade->SelectedInSelectMode = select;
        }
    }));
}

void ControlSelectionMarshaller::SelectControl(const ControlPtr& model)
{
    if (const auto facade = SelectionFacade(model)) {
        facade->IsSelected = true;
    }
}

void ControlSelectionMarshaller::DeselectControl(const ControlPtr& model)
{
    if (const auto facade = SelectionFacade(model)) {
        facade->IsSelected = false;
    }
}

} // namespace PVA::Core::Services
