#pragma once

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class ControlView;
class EntityFacade;

// Makes the facade that draws a control's properties onto its view; the control facade owns it.
class IPropertyFacadeFactory {
public:
    virtual ~IPropertyFacadeFactory() = default;
    virtual std::shared_ptr<EntityFacade> Create(const std::shared_ptr<Core::Models::ControlModel>& control, ControlView& view) = 0;
};

} // namespace PVA::GUI
