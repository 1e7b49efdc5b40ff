/*
 * Repeats editor changes of a master, or of a control inside it, on the counterparts in the
 * cluster's copies. Attribute edits arrive by a direct call and go out as attribute commands,
 * while moves and resizes arrive through the grid event and are applied straight to the copies.
 * Both routes go from the cloneable control at or above the edited one to its parent, and from
 * there to the slaves whose master uid matches.
 */
#include "runtime/dynamic/DynamicControlAttributeManager.h"

#include "foundation/app/AppModeType.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/events/ControlEvents.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"
#include "plugins/IAttributeValueCommands.h"

namespace PVA::Control::Dynamic {

using PVA::Core::Models::ControlModelExtensions;
using PVA::Core::Models::GridPropType;

// The callback captures this. The subscription is the last member, so it is made after the others
// and ended before them.
DynamicControlAttributeManager::DynamicControlAttributeManager(PVA::Network::IAttributeValueCommands& commands, ModeReader mode)
    : commands_(commands), mode_(std::move(mode)), onGridChanged_(Core::Signals::ControlGridPropertyChangedEvent::SubscribeToken(
                               [this](const Core::Signals::ControlGridPropertyChangedEvent::SignalData& data) {
                                   OnControlGridChanged(data.Control, data.PropType);
                               }))
{
}

// An unknown mode, from a missing reader or an empty result, does not count as view mode, so edits
// are still repeated.
bool DynamicControlAttributeManager::InViewMode() const { return mode_ && mode_() == Core::States::AppModeType::View; }

void DynamicControlAttributeManager::OnAttributeEdited(const std::shared_ptr<Core::Models::IAttribute>& attribute,
                                                       const Core::Models::DynamicValue& value)
{
    if (InViewMode() || !attribute) {
        return;
    }
    const auto control = attribute->Control();
    // The cloneable flag itself is not passed on to the copies.
    if (!control || !ControlModelExtensions::IsDynamicSelfOrChildOfDynamic(control) ||
        attribute->GetAttributeType() == Core::Models::AttributeType::Cloneable) {
        return;
    }
    const auto property = attribute->GetProperty();
    if (!property) {
        return;
    }
    const auto cloneable = control->GetSelfOrParentCloneable();
    const auto parent = cloneable ? cloneable->ParentControl() : nullptr;
    if (!parent) {
        return;
    }
    for (const auto& match : ControlModelExtensions::GetSlaveChildrenByMasterUid(parent, control->Uid(), true)) {
        const auto matchProperty = PVA::Network::IEntityWithPropertiesExtensions::GetProperty(*match, property->GetPropertyType());
        const auto matchAttribute = matchProperty ? matchProperty->GetAttribute(attribute->GetAttributeType()) : nullptr;
        // A copy that lacks the property or the attribute is skipped and the others still get the
        // value.
        if (matchAttribute) {
            commands_.SetAttributeValue(matchAttribute, value);
        }
    }
}

std::vector<DynamicControlAttributeManager::ControlPtr> DynamicControlAttributeManager::GetSlaves(const ControlPtr& control)
{
    const auto cloneable = control ? control->GetSelfOrParentCloneable() : nullptr;
    const auto parent = cloneable ? cloneable->ParentControl() : nullptr;
    return parent ? ControlModelExtensions::GetSlaveChildrenByMasterUid(parent, control->Uid(), false) : std::vector<ControlPtr>{};
}

void DynamicControlAttributeManager::OnControlGridChanged(const ControlPtr& control, GridPropType propType)
{
    // Changes to a slave are ignored, so the moves and resizes made below cannot start another
    // round.
    if (InViewMode() || !control || control->ControlRole() == ControlRole::Slave || !ControlModelExtensions::IsDynamicSelfOrChildOfDynamic(control)) {
        return;
    }
    if (propType != GridPropType::Position && propType != GridPropType::InnerSize && propType != GridPropType::OuterSize) {
        return;
    }
    for (const auto& copy : GetSlaves(control)) {
        switch (propType) {
        case GridPropType::Position:
            // A master's own copies keep their cells; a child inside it takes the same cell.
            if (!control->IsCloneable()) {
                copy->Move(control->Position().Value());
            }
            break;
        case GridPropType::InnerSize:
            copy->ResizeInner(control->InnerSize().Value());
            break;
        // Only OuterSize reaches this case, as the check above lets just three property types
        // through.
        default:
            copy->ResizeOuter(control->OuterSize().Value());
            break;
        }
    }
}

} // namespace PVA::Control::Dynamic
