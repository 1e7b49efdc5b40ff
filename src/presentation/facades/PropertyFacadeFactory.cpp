/*
 * Builds a new property facade per call, passing on the attribute factory and logger held by this
 * factory.
 */
#include "presentation/facades/PropertyFacadeFactory.h"

#include "presentation/attributes/PropertyFacade.h"

namespace PVA::GUI {

std::shared_ptr<EntityFacade> PropertyFacadeFactory::Create(const std::shared_ptr<Core::Models::ControlModel>& control, ControlView& view)
{
    return std::make_shared<PropertyFacade>(control, view, attributeFacades_, logger_);
}

} // namespace PVA::GUI
