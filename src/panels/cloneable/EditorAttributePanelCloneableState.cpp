/*
 * Carries the choices made in the cloneable panel to the control and its parent. Entering the
 * state rents the panel, fills it from the current values and subscribes to its taps; leaving it
 * returns the panel. A change of mode is written at once, or, when the control has links, after a
 * dialog is accepted and the linked attributes are reset. The panel is redrawn some frames after
 * the write. Callbacks that may run late check rentedPanel_, which is null outside the time
 * between entering and leaving.
 */
#include "panels/cloneable/EditorAttributePanelCloneableState.h"

#include "engine/loop/Scheduler.h"
#include "foundation/commands/BinaryDialogData.h"
#include "foundation/utils/EnumUtils.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/values/AttributeValue.h"
#include "panels/cloneable/CloneablePanelView.h"
#include "plugins/AttributeDefaultValueTools.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamValidator.h"
#include "shell/IDialogMenuStateController.h"
#include "shell/events/ShowHintEvent.h"

#include <set>
#include <utility>

namespace PVA::GUI {
namespace {

using Core::Models::AttributeType;
using Core::Models::Orientation;
using Core::Models::PropertyType;

// The panel redraws from the written value after the cloned copies have settled.
constexpr int RedrawFrames = 2;

// False for a missing attribute, a missing value and a value that is not a bool. The reference
// keeps the temporary made by the conditional alive until the return.
bool ReadBool(const std::shared_ptr<Core::Models::IAttribute>& attribute)
{
    const auto& value = attribute ? attribute->GetValue() : nullptr;
    return value && value->Value.As<bool>().value_or(false);
}

} // namespace

// The direction belongs to the parent that scrolls the copies, not to the edited control. The
// result is null as soon as one link of the chain is missing, and callers have to check it.
std::shared_ptr<Core::Models::IAttribute> EditorAttributePanelCloneableState::ParentOrientation() const
{
    const auto parent = Data().Control ? Data().Control->ParentControl() : nullptr;
    const auto scroll = parent ? parent->GetProperty(PropertyType::Scroll) : nullptr;
    return scroll ? scroll->GetAttribute(AttributeType::Orientation) : nullptr;
}

Orientation EditorAttributePanelCloneableState::GetParentPanelOrientationValue() const
{
    const auto attribute = ParentOrientation();
    const auto& value = attribute ? attribute->GetValue() : nullptr;
    // Text that names no orientation also ends up as Vertical.
    return value ? MerrowinLab::EnumUtils::TryParse<Orientation>(value->Value.ToString()).value_or(Orientation::Vertical) : Orientation::Vertical;
}

std::vector<std::shared_ptr<Network::GatewayParamItemWrapper>> EditorAttributePanelCloneableState::ExternalLinks() const
{
    std::vector<std::shared_ptr<Network::GatewayParamItemWrapper>> links;
    const auto widget = Data().Control ? Data().Control->GetParentWidget() : nullptr;
    if (!widget) {
        return links;
    }
    // Data().Control needs no check of its own here: a widget was found, so there is a control.
    for (const auto& gateway : Network::GatewayParamItemWrapperDistributor::GetGatewayParams(widget->Uid(), Data().Control->Uid())) {
        if (gateway && Network::GatewayParamValidator::IsRouteBearing(*gateway)) {
            links.push_back(gateway);
        }
    }
    return links;
}

void EditorAttributePanelCloneableState::OnStateEnter(const std::any&)
{
    rentedPanel_ = Rent<CloneablePanelView>(AttributeEditorPanelType::CloneableEditor);
    if (rentedPanel_ == nullptr) {
        return;
    }
    // The panel is filled before the subscriptions are made, so drawing the current values cannot
    // be taken for a change by the user.
    rentedPanel_->EnablePanel(ReadBool(Data().Attribute), GetParentPanelOrientationValue(), Data().Control);
    rentedPanel_->SubscribeToCloneableModeChange([this](bool multiple) { OnCloneableChanged(multiple); });
    rentedPanel_->SubscribeToOrientationChanged([this](Orientation direction) { OnOrientationChanged(direction); });
    rentedPanel_->SubscribeToInfoClick([this] { OnAttributeInfoClick(); });
}

void EditorAttributePanelCloneableState::OnStateExit()
{
    // A redraw still waiting for its frames is dropped before the panel goes back, and the pointer
    // is cleared so that a dialog answered later does not touch a panel that is no longer rented.
    redraw_.Dispose();
    ReturnPanel(rentedPanel_);
    rentedPanel_ = nullptr;
}

void EditorAttributePanelCloneableState::OnCloneableChanged(bool multiple)
{
    // The question is asked only when there are links to lose and a dialog service to ask with;
    // otherwise the value is written directly.
    if (ExternalLinks().empty() || Services().Dialogs == nullptr) {
        SetCloneableAttributeValue(multiple);
        return;
    }
    Core::States::BinaryDialogData dialog;
    dialog.Type = Core::States::SimpleDialogType::RemovePluginLink;
    dialog.OnAcceptClick = WhileAlive([this, multiple] { RemoveLinksThenSet(multiple); });
    dialog.OnCancelClick = WhileAlive([this] {
        // Nothing has been written at this point, so reading the control again puts the radios
        // back to the value from before the tap.
        if (rentedPanel_ != nullptr) {
            rentedPanel_->UpdateCloneableRadioValue();
        }
    });
    Services().Dialogs->SetState(DialogMenuStateType::Simple, dialog);
}

void EditorAttributePanelCloneableState::RemoveLinksThenSet(bool multiple)
{
    // Each linked attribute once, on every control the new value is written to, so no copy keeps
    // a link the change drops.
    std::set<std::pair<PropertyType, AttributeType>> linked;
    // The links are collected in full before the first reset, so the resets cannot disturb the
    // list they work from. Three links, two of them on the same property and attribute, give two
    // pairs; with four targets that is at most eight resets.
    for (const auto& link : ExternalLinks()) {
        linked.emplace(link->PropertyType, link->AttributeType);
    }
    if (Services().DefaultValues != nullptr) {
        for (const auto& target : TargetsOf(Data().Attribute)) {
            const auto control = target->GetParentControl();
            for (const auto& [propertyType, attributeType] : linked) {
                const auto property = control ? control->GetProperty(propertyType) : nullptr;
                // A target without the property or the attribute is passed over and the others are
                // still reset.
                if (const auto attribute = property ? property->GetAttribute(attributeType) : nullptr) {
                    Services().DefaultValues->ResetAttributeValueToDefault(control, attribute);
                }
            }
        }
    }
    // Both toolbar callbacks are optional. The tab's data is refreshed before its state, and both
    // after the resets.
    if (Services().ToolBar.UpdateAttributeEditTabData) {
        Services().ToolBar.UpdateAttributeEditTabData();
    }
    if (Services().ToolBar.TryUpdateAttributeEditTabState) {
        Services().ToolBar.TryUpdateAttributeEditTabState();
    }
    // Written last, when the links' attributes are back at their defaults.
    SetCloneableAttributeValue(multiple);
}

void EditorAttributePanelCloneableState::SetCloneableAttributeValue(bool multiple)
{
    ChangeAttributeValue(Core::Models::DynamicValue(multiple));
    ShowHintEvent::Invoke(ShowHintEvent::Data{PopupHintType::SetAttributeHint, Data().Attribute});
    if (Services().Scheduler != nullptr) {
        // The redraw uses the value just written and also renews the view's stored radio states,
        // against which the next tap is compared. The subscription is kept so that OnStateExit can
        // stop it.
        redraw_ = Services().Scheduler->AfterFrames(RedrawFrames, [this, multiple] {
            if (rentedPanel_ != nullptr) {
                rentedPanel_->InitializeState(multiple);
                rentedPanel_->UpdateState(GetParentPanelOrientationValue());
            }
        });
    }
}

void EditorAttributePanelCloneableState::OnOrientationChanged(Orientation direction)
{
    if (const auto attribute = ParentOrientation()) {
        // The attribute is passed explicitly because it is the parent's and not the one this state
        // edits. It is stored as the orientation's name, which GetParentPanelOrientationValue
        // parses back.
        ChangeAttributeValue(Core::Models::DynamicValue(std::string(MerrowinLab::EnumUtils::GetName(direction).value_or(""))), attribute);
    }
}

void EditorAttributePanelCloneableState::OnResetAccepted()
{
    // The base class goes first, so that the radios are read from the control after its handling
    // of the reset.
    EditorAttributePanelState::OnResetAccepted();
    if (rentedPanel_ != nullptr) {
        rentedPanel_->UpdateCloneableRadioValue();
    }
}

} // namespace PVA::GUI
