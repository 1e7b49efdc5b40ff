/*
 * Builds widget models and their view facades, and joins both for the empty widget a user adds.
 * CreateEmptyWidget runs the whole path: the model under its layout, name and order, macrotype
 * properties, the main panel with its cells, and the facades last. Facades come after all model
 * work, so a throw while the model is built leaves no widget facade behind. The control facade
 * factory, the grid and the macrotype manager may each be absent, and their steps are then passed
 * over.
 */
#include "editor/controllers/WidgetController.h"

#include "editor/controllers/ControlsController.h"
#include "editor/controllers/GridController.h"
#include "model/events/LayoutEvents.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/enums/EntityLifetimeState.h"
#include "model/services/LegacyNetworkHelper.h"
#include "plugins/ControlMacrotypeManager.h"
#include "presentation/facades/IControlFacadeFactory.h"
#include "presentation/rendering/LayoutUtils.h"

#include <algorithm>
#include <exception>

namespace PVA::Core::Controllers {

WidgetController::WidgetController(Models::WidgetModel::Factory& widgetFactory, Models::ControlModel::Factory& controlFactory,
                                   Models::Property::CustomFactory& propertyFactory,
                                   Models::Attribute::CustomFactory& attributeFactory,
                                   GUI::WidgetFacade::Factory& widgetFacadeFactory, GUI::IControlFacadeFactory* controlFacadeFactory,
                                   GridController* grid)
    : widgetFactory_(widgetFactory),
      controlFactory_(controlFactory),
      propertyFactory_(propertyFactory),
      attributeFactory_(attributeFactory),
      widgetFacadeFactory_(widgetFacadeFactory),
      controlFacadeFactory_(controlFacadeFactory),
      grid_(grid)
{
    // The handler captures `this`, so the subscription must not outlive the controller; the token
    // is kept for Dispose() to end it.
    created_ = Signals::WidgetCreatedEvent::SubscribeToken([this](const auto& data) { OnWidgetCreated(data); });
}

void WidgetController::Dispose() { created_.Dispose(); }

std::shared_ptr<Models::IWidget> WidgetController::CreateModel(const std::shared_ptr<Models::ILayout>& parent, const std::string& uid)
{
    std::shared_ptr<Models::IWidget> widget = widgetFactory_.Create(Models::GSize{});
    widget->SetUid(uid.empty() ? Services::LegacyNetworkHelper::GetUId() : uid);
    // Uid and parent are set before AddChild, so the layout receives a widget that already has
    // both. With a null parent the widget is made but joins no layout.
    widget->SetParent(parent);
    if (parent) {
        parent->AddChild(widget);
    }
    return widget;
}

std::shared_ptr<GUI::WidgetFacade> WidgetController::CreateFacade(const std::shared_ptr<Models::IWidget>& model,
                                                                  const std::shared_ptr<GUI::EntityFacade>& parent)
{
    auto facade = widgetFacadeFactory_.Create(model);
    facade->SetParent(parent);
    parent->AddChild(facade);
    return facade;
}

std::shared_ptr<GUI::EntityFacade> WidgetController::CreateEmptyWidget(const std::shared_ptr<Models::ILayout>& parent,
                                                                      const std::shared_ptr<GUI::EntityFacade>& layoutFacade)
{
    std::shared_ptr<Models::IWidget> widget;
    std::shared_ptr<Models::ControlModel> mainPanel;
    try {
        widget = CreateModel(parent);
        widget->SetUid("tmp" + widget->Uid());
        widget->SetName("");
        // The widget is already in `parent`, so the name scan may meet it; the name cleared just
        // above keeps it from occupying a candidate itself.
        widget->SetName(GenerateWidgetName());
        widget->SetDescription("");
        widget->SetEntityLifetimeState(Models::EntityLifetimeState::New);
        widget->SetIsTemporary(true);
        widget->SetSortingOrder(NextSortingOrder(parent));
        const Network::ControlMacrotypeManager::ModelFactories factories{propertyFactory_, attributeFactory_};
        const auto* macrotypes = Network::ControlMacrotypeManager::Instance();
        if (macrotypes) {
            macrotypes->InitializeWidgetPropsFromMacrotype(widget, factories);
        }
        mainPanel = ControlsController::CreateWidgetMainPanel(controlFactory_, widget);
        // The screen's grid of cells; without them the panel has no size on screen.
        if (grid_) {
            grid_->InitializeMainPanelSizes(mainPanel, widget);
        }
        if (macrotypes) {
            macrotypes->InitializeMainPanelPropsFromMacrotype(mainPanel, factories);
        }
    } catch (const std::exception&) {
        // The caller reports nothing made; the half-made widget stays where it is.
        return nullptr;
    }
    auto facade = CreateFacade(widget, layoutFacade);
    if (controlFacadeFactory_) {
        controlFacadeFactory_->SetFacadeTo(mainPanel, facade);
    }
    return facade;
}

float WidgetController::NextSortingOrder(const std::shared_ptr<Models::ILayout>& layout)
{
    if (!layout) {
        return 0;
    }
    // Starting from 0 means negative orders never pull the result below 1: orders -3 and 2.5 give
    // 3.5, and a layout with no visible unpinned widget gives 1. Only a null layout gives 0.
    float highest = 0;
    for (const auto& widget : layout->GetVisibleWidgets()) {
        if (widget && !widget->IsPinned()) {
            highest = std::max(highest, widget->SortingOrder());
        }
    }
    return 1 + highest;
}

std::string WidgetController::GenerateWidgetName()
{
    const auto widgets = GUI::LayoutUtils::GetActiveLayoutWidgets();
    // Gaps are filled: with "Widget 1" and "Widget 3" present the result is "Widget 2". The
    // comparison is exact, so "widget 2" would not block it. The widget list is read once, before
    // the loop.
    for (int n = 1; n <= MaxGeneratedNames; ++n) {
        const std::string candidate = "Widget " + std::to_string(n);
        const bool taken = std::any_of(widgets.begin(), widgets.end(),
                                       [&](const auto& widget) { return widget && widget->Name() == candidate; });
        if (!taken) {
            return candidate;
        }
    }
    return {};
}

void WidgetController::OnWidgetCreated(const std::shared_ptr<Models::IWidget>& /*widget*/) {}

} // namespace PVA::Core::Controllers
