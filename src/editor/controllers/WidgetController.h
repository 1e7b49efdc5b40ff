#pragma once

#include "engine/container/Inject.h"
#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "model/attributes/AttributeFactory.h"
#include "model/controls/factory/ControlModelFactory.h"
#include "model/properties/PropertyFactory.h"
#include "model/widgets/WidgetModel.h"
#include "presentation/facades/WidgetFacade.h"

#include <memory>
#include <string>

namespace PVA::Core::Models {
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {
class GridController;
} // namespace PVA::Core::Controllers

namespace PVA::GUI {
class EntityFacade;
class IControlFacadeFactory;
} // namespace PVA::GUI

namespace PVA::Core::Controllers {

// Makes widget models and their facades, including the new empty widget the user asks for.
// Instance() is the last one constructed. Main thread only.
class WidgetController : public Singleton<WidgetController>, public engine::IDisposable {
public:
    static constexpr int MaxGeneratedNames = 999;

    // The control facade factory is optional: without one the main panel gets no view facade;
    // without the grid controller it gets no cells.
    using Inject = engine::Inject<Models::WidgetModel::Factory&, Models::ControlModel::Factory&, Models::Property::CustomFactory&,
                                  Models::Attribute::CustomFactory&, GUI::WidgetFacade::Factory&, GUI::IControlFacadeFactory*, GridController*>;
    WidgetController(Models::WidgetModel::Factory& widgetFactory, Models::ControlModel::Factory& controlFactory,
                     Models::Property::CustomFactory& propertyFactory, Models::Attribute::CustomFactory& attributeFactory,
                     GUI::WidgetFacade::Factory& widgetFacadeFactory, GUI::IControlFacadeFactory* controlFacadeFactory = nullptr,
                     GridController* grid = nullptr);
    WidgetController(const WidgetController&) = delete;
    WidgetController& operator=(const WidgetController&) = delete;

    void Dispose() override;

    // A new widget appended to `parent`, with `uid` or, when it is empty, a new uid.
    std::shared_ptr<Models::IWidget> CreateModel(const std::shared_ptr<Models::ILayout>& parent, const std::string& uid = {});
    // A facade for the widget appended to `parent`'s children; `parent` must be present.
    std::shared_ptr<GUI::WidgetFacade> CreateFacade(const std::shared_ptr<Models::IWidget>& model,
                                                    const std::shared_ptr<GUI::EntityFacade>& parent);
    // Adds a new temporary widget with its main panel to `parent` and returns its facade under
    // `layoutFacade`, or none when the model could not be made (the widget then stays in the layout).
    virtual std::shared_ptr<GUI::EntityFacade> CreateEmptyWidget(const std::shared_ptr<Models::ILayout>& parent,
                                                                 const std::shared_ptr<GUI::EntityFacade>& layoutFacade);
    // The first "Widget {n}", n from 1 to 999, that no visible widget of the active layout is
    // named; empty when all are taken.
    static std::string GenerateWidgetName();

    void OnWidgetCreated(const std::shared_ptr<Models::IWidget>& widget);

private:
    // The empty widget's order: after the visible unpinned widgets of its layout, at least 1.
    static float NextSortingOrder(const std::shared_ptr<Models::ILayout>& layout);

    Models::WidgetModel::Factory& widgetFactory_;
    Models::ControlModel::Factory& controlFactory_;
    Models::Property::CustomFactory& propertyFactory_;
    Models::Attribute::CustomFactory& attributeFactory_;
    GUI::WidgetFacade::Factory& widgetFacadeFactory_;
    GUI::IControlFacadeFactory* controlFacadeFactory_;
    GridController* grid_;
    engine::Subscription created_;
};

} // namespace PVA::Core::Controllers
