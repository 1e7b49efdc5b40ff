/*
 * Stores a result as a new AttributeValue and then notifies the owning control if it implements
 * the listener interface. The write comes first so that the listener is called with the change
 * already made.
 */
#include "plugins/expressions/SetCommandAttributeValueSetter.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IAttributeExternalChangeListener.h"
#include "model/controls/ControlModel.h"
#include "model/values/AttributeValue.h"

namespace PVA::Network {

void SetCommandAttributeValueSetter::Set(const std::shared_ptr<PVA::Core::Models::IAttribute>& attribute,
                                         const std::optional<std::string>& value) const
{
    if (!attribute) {
        return;
    }
    // No result writes a default-constructed value, kept apart from a result that is empty text.
    auto holder = value ? std::make_shared<PVA::Core::Models::AttributeValue>(*value) : std::make_shared<PVA::Core::Models::AttributeValue>();
    attribute->SetValue(holder, true);
    // The cast gives null for a control that is not a listener, and also for no control.
    if (auto* listener = dynamic_cast<PVA::Core::Models::IAttributeExternalChangeListener*>(attribute->Control().get())) {
        listener->OnAttributeChanged(attribute);
    }
}

} // namespace PVA::Network
