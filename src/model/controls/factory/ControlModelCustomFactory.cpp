/*
 * Turns a ControlType into a concrete model and wires it into the control tree. Create asks
 * MakeKind for a bare control, gives it its role, widget and parent, and then enters it in the
 * parent's child list. Since Create treats the kinds alike, supporting another one takes only a
 * new case in MakeKind.
 */
#include "model/controls/factory/ControlModelCustomFactory.h"

#include "engine/container/Container.h"
#include "foundation/logging/AppLogger.h"
#include "model/contracts/IWidget.h"
#include "model/controls/kinds/ControlKinds.h"
#include "foundation/utils/EnumText.h"

namespace PVA::Core::Models {

std::shared_ptr<ControlModel> ControlModel::CustomFactory::MakeKind(ControlType type) const
{
    switch (type) {
    case ControlType::MainPanel:
        return ControlModel::Make<MainPanelModel>();
    case ControlType::Panel:
        return ControlModel::Make<PanelModel>();
    case ControlType::Button:
        return ControlModel::Make<ButtonModel>();
    case ControlType::Label:
        return ControlModel::Make<LabelModel>();
    case ControlType::ProgressBar:
        return ControlModel::Make<ProgressBarModel>();
    case ControlType::BarGraph:
        return ControlModel::Make<BarGraphModel>();
    case ControlType::Slider:
        return ControlModel::Make<SliderModel>();
    case ControlType::Checkbox:
        return ControlModel::Make<CheckboxModel>();
    case ControlType::Radiobutton:
        return ControlModel::Make<RadiobuttonModel>();
    case ControlType::InputField:
        return ControlModel::Make<InputFieldModel>();
    case ControlType::Toggle:
        // ToggleModel is told its type because it also serves as a base: CheckboxModel passes its
        // own type to the same constructor.
        return ControlModel::Make<ToggleModel>(ControlType::Toggle);
    case ControlType::Switch:
        return ControlModel::Make<SwitchModel>();
    case ControlType::RadioButtonGroup:
        return ControlModel::Make<RadioButtonGroupModel>();
    case ControlType::ToggleSwitch:
        return ControlModel::Make<ToggleSwitchModel>();
    case ControlType::KeyboardInputEmulator:
        return ControlModel::Make<KeyboardInputEmulatorModel>();
    case ControlType::TouchpadInputEmulator:
        return ControlModel::Make<TouchpadInputEmulatorModel>();
    case ControlType::Tabs:
        return ControlModel::Make<TabsModel>(controlsCloneController_);
    case ControlType::Tab:
        return ControlModel::Make<TabModel>();
    case ControlType::ToggleBar:
        return ControlModel::Make<ToggleBarModel>(controlsCloneController_);
    case ControlType::Stepper:
        return ControlModel::Make<StepperModel>();
    case ControlType::Line:
        return ControlModel::Make<LineModel>();
    default:
        // Null is the signal for Create to log the type and fall back to the default model.
        return nullptr;
    }
}

std::shared_ptr<ControlModel> ControlModel::CustomFactory::Create(ControlType type, const std::shared_ptr<IWidget>& widget,
                                                                  const std::shared_ptr<IEntityModel>& parent,
                                                                  PVA::Control::Dynamic::ControlRole role)
{
    auto control = MakeKind(type);
    if (!control) {
        MerrowinLab::Utils::AppLogger::PrintError("Control type " + EnumText(type) +
                                                  " is not supported in ControlModel factory.");
        // Callers get a non-null control even for an unsupported type, but this return comes
        // before AddChild, so the parent does not list it.
        return ControlModel::Make<DefaultControlModel>();
    }
    // Role, widget and parent are set before AddChild, so anything the parent does on adding sees
    // a fully linked control.
    control->SetRole(role);
    control->SetParentWidget(widget);
    control->SetParent(parent);
    // A null parent is allowed and leaves the control as the root of its own tree.
    if (parent) {
        parent->AddChild(control);
    }
    return control;
}

void ControlModel::CustomFactory::Validate()
{
    // Nothing reads the object, which is released on return; building it is the whole check.
    [[maybe_unused]] const auto control = container_.Instantiate<DefaultControlModel>();
}

} // namespace PVA::Core::Models
