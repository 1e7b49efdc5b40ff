/*
 * Ties a widget model and its facade together in both directions, and keeps the pair in step
 * through creation, model replacement and disposal. Construction only stores the model; the
 * factory then calls InitModel, which needs the shared owner to exist already.
 */
#include "presentation/WidgetFacade.h"

#include "model/contracts/IWidget.h"
#include "presentation/LayoutFacade.h"

#include <stdexcept>
#include <vector>

namespace PVA::GUI {

WidgetFacade::WidgetFacade(const std::shared_ptr<Core::Models::IWidget>& model) : EntityFacade(model, nullptr), widget_(model) {}

void WidgetFacade::InitModel(const std::shared_ptr<Core::Models::IEntityModel>& model)
{
    auto widget = std::dynamic_pointer_cast<Core::Models::IWidget>(model);
    if (!widget) {
        throw std::invalid_argument("A widget facade needs a widget model.");
    }
    widget_ = std::move(widget);
    widget_->SetFacade(std::static_pointer_cast<WidgetFacade>(shared_from_this()));
}

void WidgetFacade::ReplaceModel(std::shared_ptr<Core::Models::IEntityModel> model)
{
    InitModel(model);
    EntityFacade::ReplaceModel(std::move(model));
}

void WidgetFacade::ReDraw()
{
    // The loop walks a copy, so a redraw that adds or removes children cannot invalidate the
    // iteration.
    for (const auto& child : std::vector(Children())) {
        child->ReDraw();
    }
}

std::shared_ptr<LayoutFacade> WidgetFacade::GetLayout() const
{
    return std::dynamic_pointer_cast<LayoutFacade>(Parent());
}

void WidgetFacade::Dispose()
{
    // The link is cleared only while it still points here, so a widget since bound to another
    // facade keeps that one.
    if (widget_ && widget_->Facade().get() == this) {
        widget_->SetFacade(nullptr);
    }
    EntityFacade::Dispose();
}

std::shared_ptr<WidgetFacade> WidgetFacade::Factory::Create(const std::shared_ptr<Core::Models::IWidget>& model)
{
    auto facade = std::make_shared<WidgetFacade>(model);
    facade->InitModel(model);
    return facade;
}

} // namespace PVA::GUI
