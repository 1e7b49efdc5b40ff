/*
 * Keeps a tree of facades in which parents own their children and children hold their parents
 * weakly, each facade pairing a model node with a view. Views are reached through View(), which
 * checks a life token, so calls made after the view's object is gone do nothing to it. AddChild
 * compares its list with the model's child count to tell when a level is complete. Dispose takes
 * the subtree down from the leaves, while SoftDispose ends subscriptions and leaves the tree and
 * its views standing.
 */
#include "presentation/facades/EntityFacade.h"

#include "engine/scene/SceneObject.h"
#include "model/contracts/IEntityModel.h"
#include "presentation/views/IFacadeView.h"

#include <algorithm>

namespace PVA::GUI {

namespace {
constexpr float FarAway = 99999;
} // namespace

// The facade knows its parent from here on, but is not in the parent's child list until someone
// calls AddChild. Without a model, or with a childless one, it starts out ready, since no AddChild
// is expected to set the flag.
EntityFacade::EntityFacade(std::shared_ptr<Core::Models::IEntityModel> model, IFacadeView* view,
                           const std::shared_ptr<EntityFacade>& parent)
    : model_(std::move(model)), view_(view), viewLife_(view ? view->Life() : engine::LifeToken()), parent_(parent),
      isChildrenReady_(!model_ || model_->GetChildrenCount() == 0)
{
    SetParentTransform(parent.get());
}

EntityFacade::~EntityFacade() = default;

IFacadeView* EntityFacade::View() const
{
    return viewLife_.Alive() ? view_ : nullptr;
}

bool EntityFacade::IsVisible() const
{
    const IFacadeView* view = View();
    return view && view->Active() && manualVisible_;
}

void EntityFacade::SetParent(const std::shared_ptr<EntityFacade>& parent)
{
    parent_ = parent;
    SetParentTransform(parent.get());
}

void EntityFacade::SetParentTransform(const EntityFacade* parent)
{
    if (IFacadeView* view = View()) {
        view->SetParent(parent ? parent->GetTransform() : nullptr, false);
    }
}

void EntityFacade::Show()
{
    // The position that HideOptimized overwrites is not kept here, so whoever shows such a view
    // again has to place it.
    manualVisible_ = true;
    if (IFacadeView* view = View(); view && !view->Active()) {
        view->SetActive(true);
    }
}

void EntityFacade::Hide()
{
    manualVisible_ = false;
    if (IFacadeView* view = View()) {
        view->SetActive(false);
    }
}

void EntityFacade::HideOptimized()
{
    manualVisible_ = false;
    if (IFacadeView* view = View()) {
        // The view's own active flag stays set, so manualVisible_ alone makes IsVisible answer
        // false.
        view->SetLocalPosition({FarAway, FarAway, FarAway});
    }
}

void EntityFacade::SetActive(bool active)
{
    manualVisible_ = active;
    if (IFacadeView* view = View()) {
        view->SetActive(active);
    }
}

void EntityFacade::ReplaceModel(std::shared_ptr<Core::Models::IEntityModel> model)
{
    model_ = std::move(model);
    // Judged from the new model alone; facades already in children_ stay and are not counted here.
    isChildrenReady_ = !model_ || model_->GetChildrenCount() == 0;
}

engine::SceneObject* EntityFacade::GetTransform() const
{
    const IFacadeView* view = View();
    return view ? view->Transform() : nullptr;
}

engine::RectTransform* EntityFacade::GetRectTransform() const
{
    IFacadeView* view = View();
    return view ? view->GetRectTransform() : nullptr;
}

void EntityFacade::AddChild(std::shared_ptr<EntityFacade> child)
{
    children_.push_back(std::move(child));
    // The counts must be equal: for a model with three children the first two calls only append,
    // the third sets the flag and fires, and a fourth would not fire. Removing a child does not
    // clear the flag.
    if (model_ && model_->GetChildrenCount() == static_cast<int>(children_.size())) {
        isChildrenReady_ = true;
        onChildrenAttached_.Execute();
    }
}

void EntityFacade::RemoveChild(const EntityFacade& child)
{
    const auto it = std::find_if(children_.begin(), children_.end(), [&child](const auto& c) { return c.get() == &child; });
    if (it != children_.end()) {
        children_.erase(it);
    }
}

void EntityFacade::DetachFromParent()
{
    if (const auto parent = parent_.lock()) {
        parent->RemoveChild(*this);
    }
}

std::shared_ptr<EntityFacade> EntityFacade::FindChildByUid(const std::string& uid)
{
    if (model_ && model_->Uid() == uid) {
        return shared_from_this();
    }
    for (const auto& child : children_) {
        if (auto found = child->FindChildByUid(uid)) {
            return found;
        }
    }
    return nullptr;
}

void EntityFacade::DisposeWithOwnModel()
{
    if (isDisposed_) {
        return;
    }
    // Taken before Dispose, so the model bound on entry is the one disposed even if a listener
    // replaces it meanwhile.
    const auto copy = model_;
    Dispose();
    if (copy && !copy->IsDisposed()) {
        copy->Dispose();
    }
}

void EntityFacade::Dispose()
{
    if (isDisposed_) {
        return;
    }
    // The walk goes over the list itself, taken out: each child's leaving then finds nothing to
    // erase, where erasing from the front of a long list made the walk quadratic.
    const auto children = std::move(children_);
    for (const auto& child : children) {
        child->Dispose();
    }
    // Listeners still find the model, the view and the parent link, but the children are already
    // disposed and the list is empty.
    onFacadeDisposed_.Execute(this);
    disposables_.Clear();
    if (IFacadeView* view = View()) {
        view->Dispose();
    }
    // With both cleared, View() answers null, so a late Show or Hide no longer reaches the
    // disposed view.
    view_ = nullptr;
    viewLife_ = {};
    children_.clear();
    DetachFromParent();
    isDisposed_ = true;
    onChildrenAttached_.Dispose();
}

void EntityFacade::SoftDispose()
{
    disposables_.Clear();
    // Walks a copy, so a child leaving the list during its own call does not invalidate the loop.
    // isDisposed_ stays false, and a full Dispose can still follow.
    for (const auto& child : std::vector(children_)) {
        child->SoftDispose();
    }
    onChildrenAttached_.Dispose();
}

} // namespace PVA::GUI
