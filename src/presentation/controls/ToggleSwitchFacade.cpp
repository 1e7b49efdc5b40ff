/*
 * Keeps the switch view's knob in line with State.Selected. The state is read from the model each
 * time by IsOn and passed to the view by ShowState, at initialisation and after each tap on this
 * control; the facade holds no copy of it. Draw adds the sizing, and Dispose resets the pooled
 * view.
 */
#include "presentation/controls/ToggleSwitchFacade.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/controls/kinds/ToggleSwitchModel.h"
#include "model/events/ControlEvents.h"
#include "model/services/AttributeHelper.h"
#include "model/values/AttributeValue.h"
#include "presentation/controlviews/ToggleSwitchView.h"

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::PropertyType;

std::shared_ptr<Core::Models::ToggleSwitchModel> ToggleSwitchFacade::ToggleSwitchModel() const
{
    return std::dynamic_pointer_cast<Core::Models::ToggleSwitchModel>(Control());
}

// A missing control, property, attribute or value reads as off.
bool ToggleSwitchFacade::IsOn() const
{
    const auto control = Control();
    const auto state = control ? control->GetProperty(PropertyType::State) : nullptr;
    const auto selected = state ? state->GetAttribute(AttributeType::Selected) : nullptr;
    return selected && selected->GetValue() && Core::Services::AttributeHelper::GetBooleanValue(selected->GetValue()->Value);
}

void ToggleSwitchFacade::Initialize()
{
    ControlFacade::Initialize();
    ShowState();
    actionSubscription_ = Core::Signals::ControlActionEvent::SubscribeToken([this](const Core::Signals::ControlActionEventSignalData& data) {
        // The signal is broadcast, so other controls' taps are filtered out. The state is not
        // flipped here: the knob moves only if Selected has already changed when the signal
        // arrives.
        if (data.ActionType == Core::Models::ActionType::Tap && data.Control == Control()) {
            ShowState();
        }
    });
}

void ToggleSwitchFacade::Draw(Core::Models::GridPropType prop)
{
    ControlFacade::Draw(prop);
    const auto control = Control();
    const auto parent = control ? control->ParentControl() : nullptr;
    auto* view = dynamic_cast<ToggleSwitchView*>(GetControlView());
    if (view && parent) {
        // The height is counted in the parent's cells: 3 cells at a cell size of 40 give 120.
        // Without a parent there is no cell size, and the view is left as it is.
        view->FitToHeight(control->OuterSize().Value().height * parent->CellSize().Value());
    }
}

void ToggleSwitchFacade::ShowState() const
{
    if (auto* view = dynamic_cast<ToggleSwitchView*>(GetControlView())) {
        view->ShowOn(IsOn());
    }
}

void ToggleSwitchFacade::Dispose()
{
    // Guarded because on a repeated call the view may belong to another control.
    if (!IsDisposed()) {
        actionSubscription_ = {};
        // The view goes back to the pool: the next control renting it starts off.
        if (auto* view = dynamic_cast<ToggleSwitchView*>(GetControlView())) {
            view->ShowOn(false);
        }
    }
    ControlFacade::Dispose();
}

} // namespace PVA::GUI
