#pragma once

#include "presentation/EntityFacade.h"

#include <memory>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class LayoutFacade;

// The facade of one widget: registered as the widget's facade, placed under the layout facade,
// parent of the main panel's facade.
class WidgetFacade final : public EntityFacade {
public:
    class Factory;

    // Use Factory::Create: registering with the widget needs the facade's shared owner.
    explicit WidgetFacade(const std::shared_ptr<Core::Models::IWidget>& model);

    const std::shared_ptr<Core::Models::IWidget>& Widget() const { return widget_; }
    // Binds the facade to `model`, which must be a widget (std::invalid_argument otherwise), and
    // sets the widget's facade to this one.
    void InitModel(const std::shared_ptr<Core::Models::IEntityModel>& model);
    void ReplaceModel(std::shared_ptr<Core::Models::IEntityModel> model) override;
    // Redraws the main panel's facade.
    void ReDraw() override;
    // The parent when it is a layout facade, else null.
    std::shared_ptr<LayoutFacade> GetLayout() const;
    // Also lets go of the widget's link back to this facade, so neither keeps the other alive.
    void Dispose() override;

private:
    std::shared_ptr<Core::Models::IWidget> widget_;
};

// Makes widget facades bound to their widget, with no parent yet.
class WidgetFacade::Factory {
public:
    virtual ~Factory() = default;
    virtual std::shared_ptr<WidgetFacade> Create(const std::shared_ptr<Core::Models::IWidget>& model);
};

} // namespace PVA::GUI
