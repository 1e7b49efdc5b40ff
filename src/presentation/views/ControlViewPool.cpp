/*
 * Recycles control views between facades and builds the facade that drives each one. A rent maps
 * the model's type to its template key, takes a live view from that key's queue, empties and
 * reparents it, then hands it to the factory; with no live view queued it hands over null and the
 * factory instantiates the template. Returned views go back under the pool base and into a queue,
 * which a later rent with the same key draws from. Queues hold handles rather than ownership, so a
 * view destroyed while parked is noticed only when its handle is looked up.
 */
#include "presentation/views/ControlViewPool.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "model/ObjectDisposedException.h"
#include "model/controls/ControlModel.h"
#include "foundation/utils/EnumText.h"
#include "presentation/controls/ButtonFacade.h"
#include "presentation/controls/CheckboxFacade.h"
#include "presentation/views/ComponentExtend.h"
#include "presentation/views/ControlView.h"
#include "presentation/views/ControlViewTemplates.h"
#include "presentation/views/GridView.h"
#include "presentation/controls/InputFieldFacade.h"
#include "presentation/controls/LineFacade.h"
#include "presentation/controls/ProgressBarFacade.h"
#include "presentation/controls/RadioButtonGroupFacade.h"
#include "presentation/controls/SliderFacade.h"
#include "presentation/controls/StepperFacade.h"
#include "presentation/controls/SwitchFacade.h"
#include "presentation/controls/TabFacade.h"
#include "presentation/controls/TabsFacade.h"
#include "presentation/controls/ToggleBarFacade.h"
#include "presentation/controls/ToggleFacade.h"
#include "presentation/controls/ToggleSwitchFacade.h"
#include "presentation/controls/TouchpadInputEmulatorFacade.h"

#include <stdexcept>

namespace PVA::GUI {

using Core::Models::ControlType;

// The factory is kept by reference and must outlive the pool.
ControlViewPool::ControlViewPool(Factory& facadeFactory, engine::SceneObject& poolBase)
    : facadeFactory_(facadeFactory), poolBase_(&poolBase)
{
    InitializePool();
}

// Adopts only direct children of the pool base that carry a ControlView, each queued under the
// view's own type. Handles are appended without a duplicate check, so a second call while adopted
// views are still queued would enter them twice.
void ControlViewPool::InitializePool()
{
    engine::SceneObject* base = poolBase_.Get();
    if (!base) {
        return;
    }
    for (engine::SceneObject* child : base->Children()) {
        if (auto* view = child->GetComponent<ControlView>()) {
            pool_[view->ControlType()].emplace_back(view);
        }
    }
}

// The model must not be null: it is read here before the factory's own null check.
std::shared_ptr<ControlFacade> ControlViewPool::Rent(const std::shared_ptr<Core::Models::ControlModel>& model,
                                                     const std::shared_ptr<EntityFacade>& parent)
{
    if (model->IsDisposed()) {
        throw Core::Models::ObjectDisposedException("Trying to crete facade for disposed model!");
    }
    const ControlType type = model->GetControlType();
    // Types without a template of their own map to Panel, so they draw from the same queue as
    // panels.
    auto& queue = pool_[ControlViewTemplates::TemplateType(type)];
    while (!queue.empty()) {
        // The view parked last: it is the pool base's last child, so taking it out is cheap.
        ControlView* view = queue.back().Get();
        // Popped before the check, so the handle of a destroyed view leaves the queue and the loop
        // moves on to the next one.
        queue.pop_back();
        if (ComponentExtend::IsDisposed(view)) {
            continue;
        }
        CleanControlView(*view);
        view->Owner().SetParent(parent ? parent->GetTransform() : nullptr, false);
        // Views adopted by InitializePool have not been through Return, so the scale is set here
        // as well.
        view->Owner().Transform().SetLocalScale({1, 1, 1});
        // Named after the requested type, not the template key: a type that borrows Panel's
        // template still shows its own name.
        view->Owner().SetName(Core::Models::EnumText(type));
        return facadeFactory_.Create(model, parent, view);
    }
    return facadeFactory_.Create(model, parent, nullptr);
}

// The type is used as the queue key unmapped, so callers must pass the template's key, which a
// template view carries as its own ControlType. Each rented view may be returned once, since
// nothing here detects a view already queued.
void ControlViewPool::Return(ControlType type, ControlView& view)
{
    if (ComponentExtend::IsDisposed(&view)) {
        return;
    }
    view.Owner().SetParent(poolBase_.Get(), false);
    view.Owner().Transform().SetLocalScale({1, 1, 1});
    pool_[type].emplace_back(&view);
}

void ControlViewPool::CleanControlView(ControlView& view)
{
    // The hook returns its vector by value, so moving children out does not change the sequence
    // being walked. The moved children are only reparented, not queued.
    for (engine::SceneObject* child : view.GetScrollContentChildren()) {
        if (child->Name() != GridView::ObjectName) {
            child->SetParent(poolBase_.Get(), false);
        }
    }
}

void ControlViewPool::ClearPool()
{
    for (auto& [type, queue] : pool_) {
        for (const auto& handle : queue) {
            // Null when the view was destroyed while parked. Rented views are in no queue and stay
            // untouched.
            if (ControlView* view = handle.Get()) {
                view->GetScene().Destroy(view->Owner());
            }
        }
    }
    pool_.clear();
}

std::size_t ControlViewPool::QueuedCount(ControlType type) const
{
    // Looks up with find so that asking adds no empty queue. The count includes handles whose
    // views have since been destroyed, until a rent drops them.
    const auto it = pool_.find(type);
    return it == pool_.end() ? 0 : it->second.size();
}

// Scene and templates are held by reference and must outlive the factory; the services are moved
// into one shared constant object that all its facades receive.
ControlViewPool::CustomFactory::CustomFactory(engine::Scene& scene, const ControlViewTemplates& templates,
                                              ControlFacade::Services services)
    : scene_(scene), templates_(templates), services_(std::make_shared<const ControlFacade::Services>(std::move(services)))
{
}

std::shared_ptr<ControlFacade> ControlViewPool::CustomFactory::Create(const std::shared_ptr<Core::Models::ControlModel>& model,
                                                                      const std::shared_ptr<EntityFacade>& parent, ControlView* view)
{
    if (!model) {
        throw std::invalid_argument("model");
    }
    if (ComponentExtend::IsDisposed(view)) {
        engine::SceneObject& object = scene_.Instantiate(templates_.ForType(model->GetControlType()), parent ? parent->GetTransform() : nullptr);
        object.Transform().SetLocalScale({1, 1, 1});
        // Relies on the template putting its ControlView on the root object, as the view is
        // dereferenced right after.
        view = object.GetComponent<ControlView>();
    }
    return CreateKind(model, *view, parent);
}

// The kind follows the model's type, not the view's, so a type that borrows another's template can
// still have its own facade.
std::shared_ptr<ControlFacade> ControlViewPool::CustomFactory::CreateKind(const std::shared_ptr<Core::Models::ControlModel>& model,
                                                                          ControlView& view, const std::shared_ptr<EntityFacade>& parent)
{
    switch (model->GetControlType()) {
    case ControlType::Button:
        return ControlFacade::Create<ButtonFacade>(model, view, parent, services_);
    case ControlType::Checkbox:
    case ControlType::Radiobutton:
        return ControlFacade::Create<CheckboxFacade>(model, view, parent, services_);
    case ControlType::Switch:
        return ControlFacade::Create<SwitchFacade>(model, view, parent, services_);
    case ControlType::ToggleSwitch:
        return ControlFacade::Create<ToggleSwitchFacade>(model, view, parent, services_);
    case ControlType::Toggle:
        return ControlFacade::Create<ToggleFacade>(model, view, parent, services_);
    case ControlType::RadioButtonGroup:
        return ControlFacade::Create<RadioButtonGroupFacade>(model, view, parent, services_);
    case ControlType::Slider:
        return ControlFacade::Create<SliderFacade>(model, view, parent, services_);
    case ControlType::ProgressBar:
        return ControlFacade::Create<ProgressBarFacade>(model, view, parent, services_);
    case ControlType::Stepper:
        return ControlFacade::Create<StepperFacade>(model, view, parent, services_);
    case ControlType::InputField:
        return ControlFacade::Create<InputFieldFacade>(model, view, parent, services_);
    case ControlType::Line:
        return ControlFacade::Create<LineFacade>(model, view, parent, services_);
    case ControlType::Tabs:
        return ControlFacade::Create<TabsFacade>(model, view, parent, services_);
    case ControlType::Tab:
        return ControlFacade::Create<TabFacade>(model, view, parent, services_);
    case ControlType::ToggleBar:
        return ControlFacade::Create<ToggleBarFacade>(model, view, parent, services_);
    case ControlType::TouchpadInputEmulator:
        return ControlFacade::Create<TouchpadInputEmulatorFacade>(model, view, parent, services_);
    default:
        // Also reached by types that have their own template but no special facade, such as Label,
        // Panel and KeyboardInputEmulator.
        return ControlFacade::Create<ControlFacade>(model, view, parent, services_);
    }
}

} // namespace PVA::GUI
