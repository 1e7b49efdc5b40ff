/*
 * Recycles control views and has facades built on them. Rent tries the view parked for the
 * control's uid, then the queue of its template, and otherwise lets the factory instantiate one.
 * Return hands a view a new ticket and files it in pool_, and in parked_ too when it stays in
 * place. An entry counts only while its ticket matches the one in the view, so taking a view
 * through one map voids its entry in the other; stale entries are dropped when a lookup meets
 * them.
 */
#include "presentation/ControlViewPool.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "model/ObjectDisposedException.h"
#include "model/controls/ControlModel.h"
#include "foundation/utils/EnumText.h"
#include "presentation/CheckboxFacade.h"
#include "presentation/ComponentExtend.h"
#include "presentation/ControlView.h"
#include "presentation/ControlViewTemplates.h"
#include "presentation/GridView.h"
#include "presentation/InputFieldFacade.h"
#include "presentation/LineFacade.h"
#include "presentation/ProgressBarFacade.h"
#include "presentation/RadioButtonGroupFacade.h"
#include "presentation/SliderFacade.h"
#include "presentation/StepperFacade.h"
#include "presentation/SwitchFacade.h"
#include "presentation/TabsFacade.h"
#include "presentation/ToggleBarFacade.h"
#include "presentation/ToggleSwitchFacade.h"
#include "presentation/TouchpadInputEmulatorFacade.h"

#include <algorithm>
#include <stdexcept>

namespace PVA::GUI {

using Core::Models::ControlType;

ControlViewPool::ControlViewPool(Factory& facadeFactory, engine::SceneObject& poolBase)
    : facadeFactory_(facadeFactory), poolBase_(&poolBase)
{
    InitializePool();
}

void ControlViewPool::InitializePool()
{
    engine::SceneObject* base = poolBase_.Get();
    if (!base) {
        return;
    }
    for (engine::SceneObject* child : base->Children()) {
        if (auto* view = child->GetComponent<ControlView>()) {
            // No uid is passed, so the adopted views are only queued and not parked for a control.
            Return(view->ControlType(), *view);
        }
    }
}

// Tickets start at 1, and 0 marks a view in use. A view returned with ticket 5, taken (0) and
// returned with ticket 9 no longer matches its old entry, which still says 5.
bool ControlViewPool::Stands(const Entry& entry)
{
    const ControlView* view = entry.handle.Get();
    return view && view->poolTicket_ == entry.ticket;
}

ControlView* ControlViewPool::Take(const Entry& entry)
{
    if (!Stands(entry)) {
        return nullptr;
    }
    ControlView* view = entry.handle.Get();
    // Cleared before the liveness test, so the entry is used up even when the view turns out to be
    // disposed.
    view->poolTicket_ = 0;
    return ComponentExtend::IsDisposed(view) ? nullptr : view;
}

ControlView* ControlViewPool::TakeParked(const std::string& uid, ControlType key)
{
    const auto found = parked_.find(uid);
    if (found == parked_.end()) {
        return nullptr;
    }
    const Entry entry = found->second;
    // The entry goes whatever the outcome, so each parking is tried once. On a template mismatch
    // the view's ticket is left alone, and its entry in pool_ can still be rented.
    parked_.erase(found);
    const ControlView* view = entry.handle.Get();
    // A view parked for the uid under another template stays for its own kind.
    if (view && view->ControlType() != key) {
        return nullptr;
    }
    return Take(entry);
}

ControlView* ControlViewPool::TakeQueued(ControlType key)
{
    auto& queue = pool_[key];
    // Skips entries whose view was already taken back by uid or is disposed, until a usable one is
    // found or the queue is empty.
    while (!queue.empty()) {
        // The view returned last: under the pool base it is the last child, so taking it out is cheap.
        const Entry entry = queue.back();
        queue.pop_back();
        if (ControlView* view = Take(entry)) {
            return view;
        }
    }
    return nullptr;
}

// The model must not be null, as it is read before the factory's own check.
std::shared_ptr<ControlFacade> ControlViewPool::Rent(const std::shared_ptr<Core::Models::ControlModel>& model,
                                                     const std::shared_ptr<EntityFacade>& parent)
{
    if (model->IsDisposed()) {
        throw Core::Models::ObjectDisposedException("Trying to crete facade for disposed model!");
    }
    const ControlType type = model->GetControlType();
    // Queues are keyed by template, not by control type, so this key must match the type that
    // Return was given; the object's name below still uses the control's own type.
    const ControlType key = ControlViewTemplates::TemplateType(type);
    ControlView* view = TakeParked(model->Uid(), key);
    if (!view) {
        view = TakeQueued(key);
    }
    if (!view) {
        return facadeFactory_.Create(model, parent, nullptr);
    }
    // Runs before a new facade is bound, so children left by the former control do not show up in
    // the next one.
    CleanControlView(*view);
    engine::SceneObject& object = view->Owner();
    // Moved while still parked: no hook below it runs for the move, and unparking catches up.
    object.SetParent(parent ? parent->GetTransform() : nullptr, false);
    object.Transform().SetLocalScale({1, 1, 1});
    object.SetName(Core::Models::EnumText(type));
    object.SetParked(false);
    return facadeFactory_.Create(model, parent, view);
}

void ControlViewPool::Return(ControlType type, ControlView& view, const std::string& uid)
{
    if (ComponentExtend::IsDisposed(&view)) {
        return;
    }
    const Entry entry{engine::Handle<ControlView>(&view), ++lastTicket_};
    // The new ticket also voids any earlier entry of this view, so returning it twice does not let
    // it be rented twice.
    view.poolTicket_ = entry.ticket;
    engine::SceneObject& object = view.Owner();
    engine::SceneObject* parent = object.Parent();
    // Parking needs both a uid and a parent other than the pool base. A view returned with a uid
    // but without a parent goes under the base and is only queued.
    if (parent && parent != poolBase_.Get() && !uid.empty()) {
        object.SetParked(true);
        // A second view parked under the same uid replaces the first here; the first can still be
        // reached through pool_.
        parked_[uid] = entry;
    } else {
        object.SetParent(poolBase_.Get(), false);
    }
    object.Transform().SetLocalScale({1, 1, 1});
    pool_[type].push_back(entry);
}

void ControlViewPool::CleanControlView(ControlView& view)
{
    for (engine::SceneObject* child : view.GetScrollContentChildren()) {
        // Parked children stay, since the controls with their uids may take them back in place.
        if (child->Name() != GridView::ObjectName && !child->IsParked()) {
            child->SetParent(poolBase_.Get(), false);
        }
    }
}

// Parked views are in pool_ as well, so one loop reaches them too. Take zeroes the ticket, so a
// view with several entries is destroyed once.
void ControlViewPool::ClearPool()
{
    for (auto& [type, queue] : pool_) {
        for (const Entry& entry : queue) {
            if (ControlView* view = Take(entry)) {
                view->GetScene().Destroy(view->Owner());
            }
        }
    }
    pool_.clear();
    parked_.clear();
}

// Counts parked views but not stale entries: a view returned, taken back by uid and returned again
// has two entries and counts as one.
std::size_t ControlViewPool::QueuedCount(ControlType type) const
{
    const auto it = pool_.find(type);
    if (it == pool_.end()) {
        return 0;
    }
    return static_cast<std::size_t>(std::count_if(it->second.begin(), it->second.end(), Stands));
}

// The scene and the templates are kept as references and must outlive the factory.
ControlViewPool::CustomFactory::CustomFactory(engine::Scene& scene, const ControlViewTemplates& templates,
                                              ControlFacade::Services services)
    : scene_(scene), templates_(templates), services_(std::move(services))
{
}

std::shared_ptr<ControlFacade> ControlViewPool::CustomFactory::Create(const std::shared_ptr<Core::Models::ControlModel>& model,
                                                                      const std::shared_ptr<EntityFacade>& parent, ControlView* view)
{
    if (!model) {
        throw std::invalid_argument("model");
    }
    // A null view counts as disposed, so this branch serves both the pool's request for a new view
    // and a view that is gone.
    if (ComponentExtend::IsDisposed(view)) {
        engine::SceneObject& object = scene_.Instantiate(templates_.ForType(model->GetControlType()), parent ? parent->GetTransform() : nullptr);
        object.Transform().SetLocalScale({1, 1, 1});
        // The template's root object must carry a ControlView, because the pointer is dereferenced
        // right below.
        view = object.GetComponent<ControlView>();
    }
    return CreateKind(model, *view, parent);
}

std::shared_ptr<ControlFacade> ControlViewPool::CustomFactory::CreateKind(const std::shared_ptr<Core::Models::ControlModel>& model,
                                                                          ControlView& view, const std::shared_ptr<EntityFacade>& parent)
{
    switch (model->GetControlType()) {
    case ControlType::Checkbox:
    case ControlType::Radiobutton:
        return ControlFacade::Create<CheckboxFacade>(model, view, parent, services_);
    case ControlType::Switch:
        return ControlFacade::Create<SwitchFacade>(model, view, parent, services_);
    case ControlType::ToggleSwitch:
        return ControlFacade::Create<ToggleSwitchFacade>(model, view, parent, services_);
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
    case ControlType::ToggleBar:
        return ControlFacade::Create<ToggleBarFacade>(model, view, parent, services_);
    case ControlType::TouchpadInputEmulator:
        return ControlFacade::Create<TouchpadInputEmulatorFacade>(model, view, parent, services_);
    // A type without a case of its own gets the plain ControlFacade, so a new facade kind takes
    // effect only once it is listed above.
    default:
        return ControlFacade::Create<ControlFacade>(model, view, parent, services_);
    }
}

} // namespace PVA::GUI
