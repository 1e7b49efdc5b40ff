/*
 * Binds a facade to a widget and covers a disabled widget with an input block. The factory
 * constructs the facade, binds the model, and then hooks up the view's pointer events. From then
 * on, changes of the widget's Enabled attribute switch the block on and off, while pointer events
 * on the block go through a small state machine that tells a tap from a drag. Disposing undoes the
 * model binding before the base class cleans up.
 */
#include "presentation/facades/WidgetFacade.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/SceneObject.h"
#include "link/info/WidgetInfo.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"
#include "presentation/views/IFacadeView.h"
#include "presentation/facades/LayoutFacade.h"
#include "presentation/views/WidgetView.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::PropertyType;

namespace {

// %g drops trailing zeros, so 2.0 gives "2" and 1.5 gives "1.5". It keeps six significant digits,
// and a larger order such as 1234567 turns into "1.23457e+06".
std::string FormatOrder(float order)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(order));
    return text;
}

} // namespace

WidgetFacade::WidgetFacade(const std::shared_ptr<Core::Models::IWidget>& model, IFacadeView* view,
                           std::function<void()> onDisabledWidgetClick)
    : EntityFacade(model, view, nullptr), widget_(model), onDisabledWidgetClick_(std::move(onDisabledWidgetClick))
{
    // This runs before the factory builds the view's name, which contains the uid.
    if (model && model->Uid().empty() && view) {
        model->SetUid(view->GetInstanceID());
    }
}

WidgetView* WidgetFacade::GetWidgetView() const
{
    return dynamic_cast<WidgetView*>(View());
}

void WidgetFacade::InitModel(const std::shared_ptr<Core::Models::IEntityModel>& model)
{
    // Dropping the old subscription first keeps a rebound facade from reacting to its former
    // widget.
    modelSubscriptions_.Clear();
    auto widget = std::dynamic_pointer_cast<Core::Models::IWidget>(model);
    if (!widget) {
        throw std::invalid_argument("A widget facade needs a widget model.");
    }
    widget_ = std::move(widget);
    // shared_from_this needs a shared owner to exist already, which is why the binding is not done
    // in the constructor.
    widget_->SetFacade(std::static_pointer_cast<WidgetFacade>(shared_from_this()));
    const auto general = Network::IEntityWithPropertiesExtensions::GetProperty(*widget_, PropertyType::General);
    if (general && general->OnAttributeChanged()) {
        // The subscription captures a bare this, so it has to be cleared before the facade goes
        // away; Dispose does that.
        modelSubscriptions_.Add(general->OnAttributeChanged()->Subscribe([this](const Core::Models::AttributeChangeCommandData& change) {
            if (change.AttributeType == AttributeType::Enabled && change.PropertyType == PropertyType::General) {
                // A value that does not read as a bool counts as enabled, which leaves the block
                // hidden.
                OnEnabledStatusChanged(change.CurrentValue.As<bool>().value_or(true));
            }
        }));
    }
    // The subscription reports later changes only, so the present state is applied once here. A
    // widget without the property or the attribute counts as enabled.
    const auto enabled = general ? general->GetAttribute(AttributeType::Enabled) : nullptr;
    OnEnabledStatusChanged(enabled ? enabled->GetValue<bool>() : true);
}

void WidgetFacade::OnEnabledStatusChanged(bool enabled)
{
    if (WidgetView* view = GetWidgetView()) {
        if (engine::SceneObject* block = view->Block.Get()) {
            // The block is the inverse of the state: enabled hides it, disabled shows it.
            block->SetActive(!enabled);
        }
    }
}

void WidgetFacade::SubscribeToEvents()
{
    WidgetView* view = GetWidgetView();
    engine::EventTrigger* trigger = view ? view->BlockButton.Get() : nullptr;
    if (!trigger) {
        return;
    }
    using Type = engine::EventTrigger::Type;
    Disposables().Add(trigger->Entry(Type::PointerDown).Subscribe([this](engine::PointerEventData&) { OnBlockInputDown(); }));
    Disposables().Add(trigger->Entry(Type::PointerUp).Subscribe([this](engine::PointerEventData&) { OnBlockInputUp(); }));
    Disposables().Add(trigger->Entry(Type::Drag).Subscribe([this](engine::PointerEventData&) { OnBlockInputDrag(); }));
}

void WidgetFacade::OnBlockInputUp()
{
    // Down then up passes. Down, drag, up stops here because the last trigger is Drag, and so does
    // an up that no down came before.
    if (lastTrigger_ != BlockTrigger::PointerDown) {
        return;
    }
    if (onDisabledWidgetClick_) {
        onDisabledWidgetClick_();
    }
    // Recording the release means a second up without a new press is ignored.
    lastTrigger_ = BlockTrigger::PointerUp;
}

void WidgetFacade::RefreshBlockedOrderLayer(std::optional<bool> editorMode)
{
    WidgetView* view = GetWidgetView();
    engine::SceneObject* block = view ? view->Block.Get() : nullptr;
    if (auto* canvas = block ? block->GetComponent<engine::Canvas>() : nullptr) {
        // An unknown mode is treated like the non-editor mode.
        canvas->SetSortingLayerName(editorMode.value_or(false) ? "Editor" : "PVA");
    }
}

void WidgetFacade::ReplaceModel(std::shared_ptr<Core::Models::IEntityModel> model)
{
    // InitModel goes first because it throws for a model that is not a widget, and the base class
    // must not have taken over such a model by then.
    InitModel(model);
    EntityFacade::ReplaceModel(std::move(model));
}

void WidgetFacade::ReDraw()
{
    // Iterating over a copy keeps the loop valid if a redraw changes the children.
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
    modelSubscriptions_.Clear();
    // The widget may have been given another facade since; that newer link must survive the
    // disposal of this one.
    if (widget_ && widget_->Facade().get() == this) {
        widget_->SetFacade(nullptr);
    }
    EntityFacade::Dispose();
}

WidgetFacade::Factory::Factory(std::function<IFacadeView*()> makeView, std::function<void()> onDisabledWidgetClick,
                               std::function<std::optional<bool>()> editorMode)
    : makeView_(std::move(makeView)), onDisabledWidgetClick_(std::move(onDisabledWidgetClick)), editorMode_(std::move(editorMode))
{
}

std::shared_ptr<WidgetFacade> WidgetFacade::Factory::Create(const std::shared_ptr<Core::Models::IWidget>& model)
{
    IFacadeView* view = makeView_ ? makeView_() : nullptr;
    auto facade = std::make_shared<WidgetFacade>(model, view, onDisabledWidgetClick_);
    // A null model ends here with the exception, so the code below can use the model without a
    // check.
    facade->InitModel(model);
    if (view) {
        view->Enable(false);
        facade->SubscribeToEvents();
        const auto& legacy = model->LegacyData();
        const std::string order = legacy ? FormatOrder(legacy->SortingOrder()) : std::string();
        // Without legacy data the order part stays empty, as in "Id - 7, Order - ".
        view->SetGameObjectName(Core::Models::ControlType::Widget, "Id - " + model->Uid() + ", Order - " + order);
        facade->RefreshBlockedOrderLayer(editorMode_ ? editorMode_() : std::nullopt);
    }
    return facade;
}

} // namespace PVA::GUI
