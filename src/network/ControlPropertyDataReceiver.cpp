/*
 * Turns pushed control parameters into parsed models and hands them out through the NetworkEvent
 * signal. A batch is split into single items, and each is stored in the parameter system, parsed
 * by BuildModel and announced before the next one is touched. Parsing leans on the bound grammar
 * functions, which read property, attribute and action from the parameter's name.
 */
#include "network/ControlPropertyDataReceiver.h"

#include "model/values/ActionAttributeValue.h"
#include "network/NetworkControlParametersSystem.h"
#include "network/events/NetworkEvents.h"
#include "network/models/LegacyNetworkControlPropertyModel.h"

namespace PVA::Network {

using Core::Models::ActionType;
using Core::Models::AttributeType;
using Core::Models::PropertyType;

// The parameter system is held by reference, so it must outlive this receiver; the grammar is
// copied.
ControlPropertyDataReceiver::ControlPropertyDataReceiver(NetworkControlParametersSystem& parameters, NameGrammar grammar)
    : parameters_(parameters), grammar_(grammar)
{
}

void ControlPropertyDataReceiver::ControlPropertyDataReceived(const NetworkCore::ControlParamInfo& info)
{
    for (const auto& item : info.ControlParams) {
        ControlPropertyDataReceived(item);
    }
}

void ControlPropertyDataReceiver::ControlPropertyDataReceived(const NetworkCore::ControlParamItem& item)
{
    // Recorded before it is announced: a push the model refuses is still kept for the widget.
    parameters_.SwapWithSameOrAdd(item);
    Core::Signals::NetworkEvent::Invoke(Core::Signals::NetworkEventSignalData(
        Core::Signals::AnyObject(BuildModel(item)), Core::Signals::NetworkEventSignalType::ReceivePropertyData));
}

std::shared_ptr<LegacyNetworkControlPropertyModel> ControlPropertyDataReceiver::BuildModel(const NetworkCore::ControlParamItem& item) const
{
    const std::string name = item.ControlParamName().value_or("");
    const std::string value = item.ControlParamValue().value_or("");
    auto model = std::make_shared<LegacyNetworkControlPropertyModel>();
    model->ControlUID = item.ControlUId().value_or("");
    // An unbound grammar function yields None instead of a call through a null pointer.
    model->PropertyType = grammar_.Property ? grammar_.Property(name) : PropertyType::None;
    model->AttributeType = grammar_.Attribute ? grammar_.Attribute(name) : AttributeType::None;
    // The type text alone decides: "[]" anywhere in it gives Array, so "float[]" is an array,
    // while "float" or a missing type is Default.
    model->ControlAttributeType = item.ControlParamType().value_or("").find("[]") != std::string::npos ? ControlAttributeType::Array
                                                                                                      : ControlAttributeType::Default;
    auto attribute = std::make_shared<NetworkEntityModelAttribute>();
    attribute->AttributeType = model->AttributeType;
    if (model->PropertyType == PropertyType::Action) {
        attribute->ActionType = grammar_.Action ? grammar_.Action(name) : ActionType::None;
        attribute->AttributeValue = std::make_shared<Core::Models::ActionAttributeValue>(attribute->ActionType, value);
    } else {
        attribute->AttributeValue = std::make_shared<Core::Models::AttributeValue>(value);
    }
    model->NetworkEntityModelAttribute = std::move(attribute);
    // The whole item travels with the model because FromNetworkPropertyChanger takes the widget
    // uid from it, which no other field set here carries.
    model->LegacyParamItem = item;
    return model;
}

} // namespace PVA::Network
