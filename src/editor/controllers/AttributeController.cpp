/*
 * Turns desktop attribute records into attribute values and carries some model changes over to the
 * controls they affect. Convert does the decoding and may return null or throw;
 * ParseNetworkAttribute folds both outcomes into one fallback value. CheckAttributeOptions passes
 * a scroll orientation on to the panel model. The constructor subscribes OnControlParentChanged,
 * which sends an autofit command for the parent that a master control has left.
 */
#include "editor/controllers/AttributeController.h"

#include "editor/commands/AutoFitControlInnerSizeCommand.h"
#include "foundation/utils/EnumUtils.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/controls/kinds/PanelModel.h"
#include "model/enums/Orientation.h"
#include "model/events/ControlEvents.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/services/AttributeHelper.h"
#include "model/values/ActionAttributeValue.h"
#include "network/models/NetworkEntityModelAttribute.h"
#include "runtime/dynamic/ControlRoleExtensions.h"

#include <exception>
#include <string>

namespace PVA::Core::Controllers {

namespace {

using Models::ActionAttributeValue;
using Models::ActionType;
using Models::AttributeType;
using Models::AttributeValue;
using Services::AttributeHelper;

// Null when the record's value cannot be converted.
std::shared_ptr<AttributeValue> Convert(const Network::NetworkEntityModelAttribute& record)
{
    const auto& value = record.AttributeValue;
    // An Action record without a value gives null, whereas a record of another type is converted
    // from a default DynamicValue.
    if (record.AttributeType == AttributeType::Action) {
        if (!value) {
            return nullptr;
        }
        // The action type is a member of the derived value class, so a plain value fails this cast
        // and counts as Tap.
        const auto* action = dynamic_cast<const ActionAttributeValue*>(value.get());
        const ActionType actionType = action ? action->ActionType : ActionType::Tap;
        return std::make_shared<ActionAttributeValue>(
            actionType, AttributeHelper::ConvertNetworkAttributeValueToClient(AttributeType::Action, value->Value));
    }
    return std::make_shared<AttributeValue>(AttributeHelper::ConvertNetworkAttributeValueToClient(
        record.AttributeType, value ? value->Value : Models::DynamicValue()));
}

} // namespace

// The handler is static, so the subscription holds no pointer to this controller.
AttributeController::AttributeController()
    : parentChanged_(Signals::ControlParentChangedEvent::SubscribeToken(&AttributeController::OnControlParentChanged))
{
}

void AttributeController::OnControlParentChanged(const Signals::ControlParentChangedEventSignalData& data)
{
    // Without an old parent there is no grid to refit, and controls in other roles than master are
    // passed over.
    if (!data.Control || !data.OldParent || !Control::Dynamic::ControlRoleExtensions::IsMaster(data.Control->ControlRole())) {
        return;
    }
    Signals::ExecuteCommandEvent::Invoke({std::make_shared<Commands::AutoFitControlInnerSizeCommand>(data.OldParent)});
}

std::shared_ptr<Models::AttributeValue> AttributeController::ParseNetworkAttribute(
    const std::shared_ptr<Network::NetworkEntityModelAttribute>& networkModel) const
{
    // A desktop value that does not convert must not stop the layout or the push it came with.
    try {
        // A null record, a null conversion and a caught exception all end at the same fallback
        // below.
        if (auto converted = networkModel ? Convert(*networkModel) : nullptr) {
            return converted;
        }
    } catch (const std::exception&) {
    }
    return std::make_shared<AttributeValue>(std::string());
}

void AttributeController::CheckAttributeOptions(const Models::IAttribute& attribute)
{
    if (attribute.GetAttributeType() != AttributeType::Orientation) {
        return;
    }
    // An Orientation attribute under a property other than Scroll leaves the panel as it is.
    const auto property = attribute.GetProperty();
    if (!property || property->GetPropertyType() != Models::PropertyType::Scroll) {
        return;
    }
    const auto panel = std::dynamic_pointer_cast<Models::PanelModel>(attribute.GetParentControl());
    if (!panel) {
        return;
    }
    // A missing value is read as the empty text, so it goes through the same parse and default as
    // a text that names no orientation.
    const auto& value = attribute.GetValue();
    const std::string text = value ? value->Value.ToString() : std::string();
    panel->ChangeScrollOrientation(
        MerrowinLab::EnumUtils::TryParseNameOrNumber<Models::Orientation>(text).value_or(Models::Orientation::Vertical));
}

} // namespace PVA::Core::Controllers
