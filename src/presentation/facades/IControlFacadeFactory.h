#pragma once

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class EntityFacade;

// Makes the view facade of a control under a parent facade. Callers treat "none bound" as
// "no control views to make".
class IControlFacadeFactory {
public:
    virtual ~IControlFacadeFactory() = default;
    virtual std::shared_ptr<EntityFacade> SetFacadeTo(const std::shared_ptr<Core::Models::ControlModel>& control,
                                                      const std::shared_ptr<EntityFacade>& parent) = 0;
};

} // namespace PVA::GUI
