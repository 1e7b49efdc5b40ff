#pragma once

#include "presentation/EntityFacade.h"
#include "presentation/IPropertyFacadeFactory.h"

namespace PVA::GUI {

// Writes a control's Text attribute into the text its view names for it, so captions are drawn.
class CaptionFacadeFactory final : public IPropertyFacadeFactory {
public:
    class Caption final : public EntityFacade {
    public:
        using EntityFacade::EntityFacade;
        void ReDraw() override {}
    };

    std::shared_ptr<EntityFacade> Create(const std::shared_ptr<Core::Models::ControlModel>& control, ControlView& view) override;
};

} // namespace PVA::GUI
