#pragma once

#include "engine/reactive/Disposable.h"
#include "network/INetworkAttributeParser.h"

#include <memory>

namespace PVA::Core::Models {
class AttributeValue;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Core::Signals {
struct ControlParentChangedEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Core::Controllers {

// Makes the attributes of properties and decodes desktop attribute values into the device form.
class AttributeController : public Network::INetworkAttributeParser {
public:
    // Listens to re-parenting for as long as it lives.
    AttributeController();

    // The device form of a desktop attribute record's value. An Action record gives an action
    // value of the record value's action type (Tap when it has none); any other record a plain
    // value. Never throws: what cannot be converted, a missing record included, gives a plain
    // value holding the empty text.
    std::shared_ptr<Models::AttributeValue> ParseNetworkAttribute(
        const std::shared_ptr<Network::NetworkEntityModelAttribute>& networkModel) const override;
    // What a new attribute changes on its control: a scroll property's orientation turns a
    // panel's scrolling that way (a text that names no direction, vertical), so its grid is
    // measured along the right axis before any view exists. Other attributes change nothing.
    static void CheckAttributeOptions(const Models::IAttribute& attribute);
    // A master control that left its parent has the old parent's grid refitted, as an edit.
    static void OnControlParentChanged(const Signals::ControlParentChangedEventSignalData& data);

private:
    engine::Subscription parentChanged_;
};

} // namespace PVA::Core::Controllers
