/*
 * Carries an edit made in an attribute panel to the attributes it concerns. TargetsOf turns the
 * edited attribute into the matching ones across the selection, and both ChangeAttributeValue and
 * ResetToDefault go through it, so a reset reaches the same attributes as an edit. Resetting is a
 * round trip: OnActionResetEvent opens a dialog, and the answer comes back through WhileAlive,
 * which drops it once the shared alive_ flag is false. Leave clears that flag and cancels the
 * pending repeat; nothing here sets the flag to true again.
 */
#include "panels/states/EditorAttributePanelState.h"

#include "editor/commands/SetAttributeValuesCommand.h"
#include "engine/loop/Scheduler.h"
#include "foundation/commands/BinaryDialogData.h"
#include "foundation/commands/InfoDialogData.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/services/AttributeHelper.h"
#include "model/values/AttributeValue.h"
#include "panels/framework/AttributeEditorPanelProvider.h"
#include "presentation/controls/CheckboxFacade.h"
#include "panels/framework/DynamicUiPanel.h"
#include "plugins/AttributeDefaultValueTools.h"
#include "runtime/dynamic/DynamicControlAttributeManager.h"
#include "shell/IDialogMenuStateController.h"
#include "toolkit/ControlPropertyUiSettings.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

using Core::Models::ControlModel;
using Core::Models::ControlType;
using Core::Models::IAttribute;
using Core::Models::IProperty;
using Core::Models::PropertyType;
using PropertyPtr = std::shared_ptr<IProperty>;

constexpr const char* MixedSelectionText = "Select controls of one kind to change them together.";

// Appends all matches, unlike AddFirstOfType, which takes the single property that GetProperty
// hands back. Both add to the end of the list, so a loop over several controls can gather into one
// list.
void AddOfType(const std::vector<PropertyPtr>& properties, PropertyType type, std::vector<PropertyPtr>& out)
{
    for (const auto& property : properties) {
        if (property && property->GetPropertyType() == type) {
            out.push_back(property);
        }
    }
}

void AddFirstOfType(const ControlModel& control, PropertyType type, std::vector<PropertyPtr>& out)
{
    if (auto property = control.GetProperty(type)) {
        out.push_back(std::move(property));
    }
}

} // namespace

EditorAttributePanelState::EditorAttributePanelState(EditorPanelStateData data, EditorPanelServices services)
    : data_(std::move(data)), services_(std::move(services)), alive_(std::make_shared<bool>(true))
{
}

EditorAttributePanelState::~EditorAttributePanelState() { *alive_ = false; }

// Null when there is no provider, no PanelBase hook or no base object, so a state has to cope with
// being entered without a panel.
DynamicUiPanel* EditorAttributePanelState::RentPanel(AttributeEditorPanelType type) const
{
    auto* base = services_.PanelBase ? services_.PanelBase() : nullptr;
    if (services_.Provider == nullptr || base == nullptr) {
        return nullptr;
    }
    return services_.Provider->RentPanel(type, *base);
}

void EditorAttributePanelState::ReturnPanel(DynamicUiPanel* panel) const
{
    if (services_.Provider != nullptr) {
        services_.Provider->ReturnPanel(panel);
    }
}

std::vector<std::shared_ptr<ControlModel>> EditorAttributePanelState::SelectedControls() const
{
    auto selected = services_.SelectedControls ? services_.SelectedControls() : std::vector<std::shared_ptr<ControlModel>>{};
    // A panel opened for a control that is not marked selected still edits that control.
    if (selected.empty() && data_.Control) {
        selected.push_back(data_.Control);
    }
    return selected;
}

// Works in two passes: the first gathers properties of the attribute's property type, from places
// that depend on the control type; the second takes the attribute of the same attribute type from
// each. The result is also empty when the attribute has no property, the panel has no control or
// nothing matches.
std::vector<std::shared_ptr<IAttribute>> EditorAttributePanelState::TargetsOf(const std::shared_ptr<IAttribute>& attribute) const
{
    std::vector<std::shared_ptr<IAttribute>> targets;
    const auto property = attribute ? attribute->GetProperty() : nullptr;
    if (!property || !data_.Control) {
        return targets;
    }
    const auto p = property->GetPropertyType();
    const auto t = attribute->GetAttributeType();
    auto selected = SelectedControls();
    // front() needs a non-empty list: data_.Control was checked above, and SelectedControls falls
    // back to it when nothing is selected.
    const auto first = selected.front()->GetControlType();
    if (std::any_of(selected.begin(), selected.end(), [first](const auto& c) { return c->GetControlType() != first; })) {
        return targets;
    }
    std::vector<PropertyPtr> properties;
    const auto type = data_.Control->GetControlType();
    if (type == ControlType::Checkbox) {
        // For these three property types a check box is searched two levels down as well. With a
        // Text property on a grandchild, its parent and the check box itself, all three are
        // gathered, in that order; other property types take just the check box's own property.
        const bool deep = p == PropertyType::Text || p == PropertyType::Foreground || p == PropertyType::Position;
        for (const auto& control : selected) {
            if (!deep) {
                AddFirstOfType(*control, p, properties);
                continue;
            }
            for (const auto& child : control->Children()) {
                for (const auto& grandchild : child->Children()) {
                    AddOfType(grandchild->Properties(), p, properties);
                }
                AddOfType(child->Properties(), p, properties);
            }
            AddOfType(control->Properties(), p, properties);
        }
    } else if (type == ControlType::Switch || type == ControlType::ToggleSwitch) {
        // State0 and State1 are looked up among the sub-properties of the switch's own properties,
        // so a plain GetProperty on the control is not used for them.
        const bool states = p == PropertyType::State0 || p == PropertyType::State1;
        for (const auto& control : selected) {
            if (!states) {
                AddFirstOfType(*control, p, properties);
                continue;
            }
            for (const auto& own : control->Properties()) {
                AddOfType(own->GetSubProperties(), p, properties);
            }
        }
    } else if (type == ControlType::MainPanel) {
        // Uses the panel's own control and ignores the rest of the selection.
        AddFirstOfType(*data_.Control, p, properties);
    } else if (t == Core::Models::AttributeType::Orientation && p == PropertyType::Scroll) {
        // The scroll direction is edited through a child but belongs to its parent, so the write
        // goes one level up; a control without a parent adds nothing.
        for (const auto& control : selected) {
            if (const auto parent = control->ParentControl()) {
                AddFirstOfType(*parent, p, properties);
            }
        }
    } else {
        for (const auto& control : selected) {
            AddFirstOfType(*control, p, properties);
        }
    }
    // Properties lacking this attribute type drop out here, and the gathering order is kept. Three
    // selected siblings put their parent's scroll property in the list three times, yet its
    // attribute becomes one target.
    for (const auto& chosen : properties) {
        // Once each: controls that share a parent share its scroll direction.
        if (auto match = chosen->GetAttribute(t); match && std::find(targets.begin(), targets.end(), match) == targets.end()) {
            targets.push_back(std::move(match));
        }
    }
    return targets;
}

// A null attribute stands for the panel's own. The targets are settled before anything is written,
// so a refused edit changes no control.
void EditorAttributePanelState::ChangeAttributeValue(const Core::Models::DynamicValue& value, std::shared_ptr<IAttribute> attribute, bool continuesLast)
{
    if (!attribute) {
        attribute = data_.Attribute;
    }
    const auto targets = TargetsOf(attribute);
    if (targets.empty()) {
        if (attribute && data_.Control) {
            // Refused rather than lost without a word.
            Core::Signals::CreateToastEvent::Invoke(
                Core::Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralWarning, MixedSelectionText, true));
        }
        return;
    }
    // The clone manager is told of each target before the command is raised, and it gets the raw
    // value rather than the AttributeValue the command carries.
    if (auto* clones = Control::Dynamic::DynamicControlAttributeManager::Instance()) {
        for (const auto& target : targets) {
            clones->OnAttributeEdited(target, value);
        }
    }
    Core::Signals::ExecuteCommandEvent::Invoke(
        {std::make_shared<Core::Commands::SetAttributeValuesCommand>(targets, std::make_shared<Core::Models::AttributeValue>(value)), continuesLast});
    // A check box draws its mark from its own state: applied again, the mark takes the new look.
    if (data_.Control->GetControlType() == ControlType::Checkbox) {
        // data_.Control is not null here, because TargetsOf gives no targets without it.
        if (const auto checkbox = std::dynamic_pointer_cast<CheckboxFacade>(data_.Control->Facade())) {
            checkbox->SetState(checkbox->GetState());
        }
    }
}

std::string EditorAttributePanelState::UiName() const
{
    return data_.Attribute ? Core::Services::AttributeHelper::GetUiAttributeName(*data_.Attribute, data_.EditType).value_or("") : std::string();
}

// An inner size edit is let through without an attribute. UiName is then empty, so the title
// depends on what ResetTitleName returns.
void EditorAttributePanelState::OnActionResetEvent()
{
    if (!data_.Attribute && data_.EditType != Core::Models::AttributeEditType::InnerSize) {
        return;
    }
    if (services_.Dialogs == nullptr) {
        return;
    }
    Core::States::BinaryDialogData dialog;
    dialog.Type = Core::States::SimpleDialogType::Reset;
    dialog.CustomTitle = "Reset " + ResetTitleName() + "?";
    // Both answers are wrapped because the dialog can outlast this state, and the inner lambdas
    // hold a bare this.
    dialog.OnAcceptClick = WhileAlive([this] { OnResetAccepted(); });
    dialog.OnCancelClick = WhileAlive([this] { OnResetCanceled(); });
    services_.Dialogs->SetState(DialogMenuStateType::Simple, dialog);
}

// Two endings are covered: after destruction the weak pointer no longer locks, and after Leave the
// object may still exist but the flag reads false. Holding the flag weakly also means a waiting
// callback does not prolong its life. An empty action is ignored.
std::function<void()> EditorAttributePanelState::WhileAlive(std::function<void()> action) const
{
    return [alive = std::weak_ptr<bool>(alive_), action = std::move(action)] {
        if (const auto flag = alive.lock(); flag && *flag && action) {
            action();
        }
    };
}

// Does nothing without an attribute, so a state that edits something else needs its own
// OnResetAccepted. The values are reset before the tool bar hooks run, so that the tab is
// refreshed from the new ones.
void EditorAttributePanelState::ResetToDefault()
{
    if (services_.DefaultValues == nullptr || !data_.Attribute) {
        return;
    }
    // Every attribute an edit would have written, not only the panel's own control's.
    for (const auto& target : TargetsOf(data_.Attribute)) {
        services_.DefaultValues->ResetAttributeValueToDefault(target->GetParentControl(), target);
    }
    if (services_.ToolBar.UpdateAttributeEditTabData) {
        services_.ToolBar.UpdateAttributeEditTabData();
    }
    if (services_.ToolBar.TryUpdateAttributeEditTabState) {
        services_.ToolBar.TryUpdateAttributeEditTabState();
    }
}

void EditorAttributePanelState::OnResetAccepted()
{
    ResetToDefault();
    // Once more a little later, while the state lasts: a timer that outlived it would write to
    // controls the editor may have let go.
    if (services_.Scheduler != nullptr) {
        // This lambda is not wrapped in WhileAlive; keeping the subscription in resetRepeat_ is
        // what lets Leave cancel it.
        resetRepeat_ = services_.Scheduler->After(std::chrono::milliseconds(ResetRepeatMs), [this] { ResetToDefault(); });
    }
}

// Has to be called while the state is being replaced, before the next one takes over. It does not
// return the panel, which is left to OnStateExit.
void EditorAttributePanelState::Leave()
{
    *alive_ = false;
    resetRepeat_.Dispose();
}

void EditorAttributePanelState::OnAttributeInfoClick()
{
    if (!data_.Attribute || services_.Dialogs == nullptr) {
        return;
    }
    Core::States::InfoDialogData info;
    info.Title = UiName() + ":";
    if (const auto* texts = ControlPropertyUiSettings::Instance()) {
        info.Message = texts->GetAttributeDescription(*data_.Attribute);
    }
    services_.Dialogs->SetState(DialogMenuStateType::Info, info);
}

// EditType and EditorState keep their old values, since the state was picked for them.
void EditorAttributePanelState::TakeTarget(const EditorPanelStateData& data)
{
    data_.Control = data.Control;
    data_.Attribute = data.Attribute;
}

// The target is swapped first, so OnStateExit already sees the new control and attribute through
// Data(). Exit comes before enter so that a rented panel goes back before another is asked for.
// The alive_ flag is untouched: a dialog opened earlier can still be answered, and its reset then
// applies to the new target.
void EditorAttributePanelState::RefreshState(const EditorPanelStateData& data)
{
    TakeTarget(data);
    OnStateExit();
    OnStateEnter({});
}

} // namespace PVA::GUI
