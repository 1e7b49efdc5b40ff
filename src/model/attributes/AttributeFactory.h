#pragma once

#include "model/attributes/Attribute.h"

namespace PVA::Core::Services {
class ILogger;
} // namespace PVA::Core::Services

namespace PVA::Core::Models {

class IControlsController;
class IGridController;

// Makes the attribute kind of an AttributeType and hangs it under its property.
class Attribute::CustomFactory {
public:
    explicit CustomFactory(Services::ILogger& logger) : logger_(logger) {}

    // The parent property is required. A type the factory does not build (None, BestFit,
    // Overflow, numbers outside the enumeration) is logged and yields an unattached
    // DefaultAttribute; Font yields an attached DefaultAttribute.
    std::shared_ptr<IAttribute> Create(PVA::Core::Models::AttributeType type, const std::shared_ptr<IEntityModel>& parent,
                                       IGridController* gridController,
                                       IControlsController* controlsController);

private:
    std::shared_ptr<Attribute> Make(PVA::Core::Models::AttributeType type, IGridController* gridController,
                                    IControlsController* controlsController);

    Services::ILogger& logger_;
};

} // namespace PVA::Core::Models
