/*
 * Gives controls and widgets one shared way to expose their property list and the command that
 * announces property changes.
 */
#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "model/contracts/PropertyChangedEventData.h"

#include <memory>
#include <vector>

namespace PVA::Core::Models {

class IProperty;

using PropertyChangedCommand = engine::ReactiveCommand<PropertyChangedEventData>;

// Controls and widgets: owners of properties that re-announce their attributes' changes.
class IEntityWithProperties {
public:
    virtual ~IEntityWithProperties() = default;
    // Handed out by reference: adding a property inside a loop over this list can invalidate the
    // loop's iterators.
    virtual const std::vector<std::shared_ptr<IProperty>>& Properties() const = 0;
    virtual void SetProperties(std::vector<std::shared_ptr<IProperty>> properties) = 0;
    virtual const std::shared_ptr<PropertyChangedCommand>& OnPropertyChanged() const = 0;
    // Subscriptions belong to the command object they were made on, so replacing it does not carry
    // them over.
    virtual void SetOnPropertyChanged(std::shared_ptr<PropertyChangedCommand> command) = 0;
    virtual void AddProperty(const std::shared_ptr<IProperty>& prop) = 0;
    virtual void AddProperty(const std::shared_ptr<IProperty>& subProp, const std::shared_ptr<IProperty>& parentProp) = 0;
};

} // namespace PVA::Core::Models
