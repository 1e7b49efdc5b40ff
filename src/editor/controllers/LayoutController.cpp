/*
 * Turns a tree of entity models into a tree of facades. CreateLayout and the two-argument
 * EditorCreateFacade end up in CreateFacadeRecursive, which cancels the previous build, makes the
 * root's node through MakeNode and starts one coroutine walk per control below the widgets. Each
 * walk goes depth first, pausing between frames, and before it goes on it checks a token, the
 * models and the facades, since any of them may have gone while it was suspended. The walks share
 * the cancellation source and the facade budget kept in the controller.
 */
#include "editor/controllers/LayoutController.h"

#include "editor/controllers/WidgetController.h"
#include "engine/loop/Awaitables.h"
#include "model/layouts/WidgetVisibility.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/layouts/LayoutFactory.h"
#include "model/services/LegacyNetworkHelper.h"
#include "presentation/facades/ControlFacadeFactory.h"
#include "presentation/views/IFacadeView.h"
#include "presentation/facades/LayoutFacade.h"
#include "presentation/facades/WidgetFacade.h"

#include <stdexcept>

namespace PVA::Core::Controllers {

using Models::AttributeType;
using Models::EntityType;
using Models::PropertyType;
using ModelList = std::vector<std::shared_ptr<Models::IEntityModel>>;

// The layout factory may be null: building facades doesn't use it, and only CreateModel throws
// without it.
LayoutController::LayoutController(Models::LayoutFactory* layoutFactory, GUI::LayoutFacade::Factory& layoutFacadeFactory,
                                   WidgetController& widgetController, GUI::ControlFacadeFactory& controlFacadeFactory)
    : layoutFactory_(layoutFactory), layoutFacadeFactory_(layoutFacadeFactory), widgetController_(widgetController),
      controlFacadeFactory_(controlFacadeFactory)
{
}

std::shared_ptr<Models::ILayout> LayoutController::CreateModel(bool /*local*/)
{
    if (!layoutFactory_) {
        throw std::logic_error("LayoutController has no layout factory");
    }
    auto layout = layoutFactory_->Create();
    layout->SetUid(Services::LegacyNetworkHelper::GetUId());
    return layout;
}

std::shared_ptr<GUI::LayoutFacade> LayoutController::CreateFacade(const std::shared_ptr<Models::ILayout>& model)
{
    return layoutFacadeFactory_.Create(model);
}

// The null parent makes CreateFacadeRecursive take its whole-layout branch. The view is attached
// once the widgets are made and their walks started; deeper controls may still be added under it
// in later frames.
std::shared_ptr<GUI::LayoutFacade> LayoutController::CreateLayout(const std::shared_ptr<Models::ILayout>& layout,
                                                                  engine::SceneObject* baseTransform)
{
    auto facade = std::dynamic_pointer_cast<GUI::LayoutFacade>(CreateFacadeRecursive(layout, nullptr));
    if (facade) {
        if (GUI::IFacadeView* view = facade->View()) {
            view->SetParent(baseTransform, false);
        }
    }
    return facade;
}

std::shared_ptr<GUI::LayoutFacade> LayoutController::EditorCreateFacade(const std::shared_ptr<Models::ILayout>& model,
                                                                        engine::SceneObject* baseTransform)
{
    // The active widget wins; without one the first child is taken, and an empty layout throws
    // before any facade is made.
    auto widget = model->GetActiveWidget();
    if (!widget) {
        if (model->Children().empty()) {
            throw std::invalid_argument("The edited layout holds no widget.");
        }
        widget = model->Children().front();
    }
    return EditorCreateFacade(model, widget, baseTransform);
}

std::shared_ptr<GUI::LayoutFacade> LayoutController::EditorCreateFacade(const std::shared_ptr<Models::ILayout>& model,
                                                                        const std::shared_ptr<Models::IWidget>& widget,
                                                                        engine::SceneObject* baseTransform)
{
    // The layout's facade is made directly, not through MakeNode, so the widgets are neither
    // sorted nor filtered by visibility, and the given widget is built even if CanDisplayWidget
    // would reject it. Passing the facade as parent sends CreateFacadeRecursive down its
    // single-widget branch.
    auto facade = CreateFacade(model);
    CreateFacadeRecursive(widget, facade);
    if (GUI::IFacadeView* view = facade->View()) {
        view->SetParent(baseTransform, false);
    }
    return facade;
}

engine::CancellationToken LayoutController::Renew()
{
    // CreateFacadeRecursive has cancelled the old source before this replaces it, so walks still
    // holding the old token stop at their next check while new ones get a token of their own.
    cancellationSource_ = std::make_unique<engine::CancellationSource>();
    return cancellationSource_->Token();
}

std::shared_ptr<GUI::EntityFacade> LayoutController::MakeNode(const std::shared_ptr<Models::IEntityModel>& model,
                                                              const std::shared_ptr<GUI::EntityFacade>& parent, bool skipHidden,
                                                              ModelList& children)
{
    // The list is filled with copies of the pointers, so a walk that spans frames iterates its own
    // list even if the model's children change meanwhile. On a null result it stays empty.
    children.clear();
    switch (model->GetEntityType()) {
    case EntityType::Control: {
        const auto control = std::static_pointer_cast<Models::ControlModel>(model);
        // A hidden control gives no facade and no children, so its whole subtree is left out.
        // CreateFacadeRecursive passes false, so a control given to it as the root is built even
        // when hidden.
        if (skipHidden && control->GetAttributeValueBool(PropertyType::General, AttributeType::Hidden, false)) {
            return nullptr;
        }
        auto facade = controlFacadeFactory_.SetFacadeTo(control, parent);
        for (const auto& child : control->GetVisibleChildren()) {
            children.push_back(child);
        }
        return facade;
    }
    case EntityType::Widget: {
        const auto widget = std::dynamic_pointer_cast<Models::IWidget>(model);
        auto facade = widgetController_.CreateFacade(widget, parent);
        children.assign(widget->Children().begin(), widget->Children().end());
        return facade;
    }
    case EntityType::Layout: {
        const auto layout = std::dynamic_pointer_cast<Models::ILayout>(model);
        // Sorting comes before the children are collected, so the widgets' facades are made in
        // sorted order.
        layout->SortWidgets();
        auto facade = CreateFacade(layout);
        for (const auto& widget : layout->Children()) {
            if (Models::WidgetVisibility::CanDisplayWidget(widget)) {
                children.push_back(widget);
            }
        }
        return facade;
    }
    default:
        return nullptr;
    }
}

std::shared_ptr<GUI::EntityFacade> LayoutController::CreateFacadeRecursive(const std::shared_ptr<Models::IEntityModel>& model,
                                                                           const std::shared_ptr<GUI::EntityFacade>& parent)
{
    // Cancelling comes first, so the earlier build stops even when this one ends early with no
    // facade or no children.
    if (cancellationSource_) {
        cancellationSource_->Cancel();
    }
    ModelList children;
    auto facade = MakeNode(model, parent, false, children);
    if (!facade || children.empty()) {
        return facade;
    }
    const engine::CancellationToken token = Renew();
    // Without a parent the children are taken to be a layout's widgets, and
    // CreateChildrenWidgetsRecursive throws on anything else. With a parent, each child gets a
    // walk directly.
    if (!parent) {
        CreateChildrenWidgetsRecursive(children, facade);
        return facade;
    }
    for (const auto& child : children) {
        if (token.IsCancellationRequested()) {
            return nullptr;
        }
        // Started, not awaited: the walks of one build interleave from frame to frame.
        CreateWidgetChildrenRecursiveAsync(child, facade, token);
    }
    return facade;
}

void LayoutController::CreateChildrenWidgetsRecursive(const ModelList& children, const std::shared_ptr<GUI::EntityFacade>& parent)
{
    // The token is taken once. Should making a widget's facade start another build, this token
    // reports the cancellation, whereas one read again from the field would belong to the newer
    // build.
    const engine::CancellationToken token = cancellationSource_ ? cancellationSource_->Token() : engine::CancellationToken();
    for (const auto& child : children) {
        const auto widget = std::dynamic_pointer_cast<Models::IWidget>(child);
        if (!widget) {
            throw std::invalid_argument("A layout's child is not a widget: " + child->Uid());
        }
        const auto widgetFacade = widgetController_.CreateFacade(widget, parent);
        for (const auto& control : widget->Children()) {
            if (token.IsCancellationRequested()) {
                return;
            }
            CreateWidgetChildrenRecursiveAsync(control, widgetFacade, token);
        }
    }
}

// The parameters are taken by value because the coroutine outlives the caller's loop that starts
// it; references to the loop's variables would dangle after the first suspension.
engine::Task<> LayoutController::CreateWidgetChildrenRecursiveAsync(std::shared_ptr<Models::IEntityModel> model,
                                                                    std::shared_ptr<GUI::EntityFacade> parent,
                                                                    engine::CancellationToken token, std::optional<int> facadesPerFrame)
{
    // Stored before the stop check, so the count takes effect for other walks, including ones
    // already running, even if this one ends at once.
    if (facadesPerFrame) {
        facadesPerFrame_ = *facadesPerFrame;
    }
    if (Stopped(token, *model, parent.get())) {
        co_return;
    }
    ModelList children;
    auto facade = MakeNode(model, parent, true, children);
    // A count of exactly one also waits a frame after each node, before its children are begun.
    if (facadesPerFrame == 1) {
        co_await engine::NextFrame();
    }
    // Checked again because the frame wait, or the making of the facade itself, may have ended the
    // build or disposed of the model or parent.
    if (Stopped(token, *model, parent.get()) || !facade || children.empty()) {
        co_return;
    }
    co_await CreateChildrenAsync(std::move(model), std::move(parent), std::move(facade), std::move(children), token, facadesPerFrame);
}

bool LayoutController::Stopped(const engine::CancellationToken& token, const Models::IEntityModel& model, const GUI::EntityFacade* parent)
{
    return token.IsCancellationRequested() || model.IsDisposed() || (parent && parent->IsDisposed());
}

engine::Task<> LayoutController::CreateChildrenAsync(std::shared_ptr<Models::IEntityModel> model, std::shared_ptr<GUI::EntityFacade> parent,
                                                     std::shared_ptr<GUI::EntityFacade> facade, ModelList children,
                                                     engine::CancellationToken token, std::optional<int> facadesPerFrame)
{
    // The counter belongs to one parent's children, and each nested level starts its own from
    // zero. With a budget of 10 and 25 leaf children, the loop pauses before the 11th and the
    // 21st, so they take three frames. A budget of zero or less pauses before every child, the
    // first included.
    int counter = 0;
    for (const auto& child : children) {
        if (counter >= facadesPerFrame_) {
            counter = 0;
            co_await engine::NextFrame();
        }
        if (Stopped(token, *model, parent.get()) || child->IsDisposed() || facade->IsDisposed()) {
            co_return;
        }
        // This tests the argument, not the stored budget: a walk started without a count still
        // takes the inline path after another has set the budget to 1.
        if (facadesPerFrame == 1) {
            co_await CreateWidgetChildrenRecursiveAsync(child, facade, token, facadesPerFrame);
        } else {
            // The child's node inline: most controls are leaves, and a walk of their own (coroutine
            // frame, task state, its registration) costs more than their facade does.
            ModelList grandchildren;
            auto childFacade = MakeNode(child, facade, true, grandchildren);
            if (!Stopped(token, *child, facade.get()) && childFacade && !grandchildren.empty()) {
                // Awaited, so a child's subtree is finished before its next sibling is begun. If
                // that subtree stops on cancellation, this loop ends too at its next check.
                co_await CreateChildrenAsync(child, facade, std::move(childFacade), std::move(grandchildren), token, facadesPerFrame);
            }
        }
        ++counter;
    }
}

} // namespace PVA::Core::Controllers
