#pragma once

#include "presentation/facades/AttributeFacadeFactory.h"
#include "presentation/facades/IPropertyFacadeFactory.h"

namespace PVA::GUI {

// Makes each control's property facade, with the attribute facades of this factory.
class PropertyFacadeFactory final : public IPropertyFacadeFactory {
public:
    explicit PropertyFacadeFactory(AttributeFacadeFactory::Services services) : logger_(services.logger), attributeFacades_(std::move(services)) {}

    std::shared_ptr<EntityFacade> Create(const std::shared_ptr<Core::Models::ControlModel>& control, ControlView& view) override;

private:
    Core::Services::ILogger* logger_;
    AttributeFacadeFactory attributeFacades_;
};

} // namespace PVA::GUI
