/*
 * Keeps a tree of facades in step with a tree of models. Parents own their children through shared
 * pointers and children point back weakly, so the tree has no ownership cycle. AddChild compares
 * the list with the model's child count to decide readiness, and Dispose walks down the subtree
 * before unlinking the facade from its parent.
 */
#include "presentation/EntityFacade.h"

#include "model/contracts/IEntityModel.h"

#include <algorithm>

namespace PVA::GUI {

EntityFacade::EntityFacade(std::shared_ptr<Core::Models::IEntityModel> model, const std::shared_ptr<EntityFacade>& parent)
    : model_(std::move(model)), parent_(parent), isChildrenReady_(!model_ || model_->GetChildrenCount() == 0)
{
}

EntityFacade::~EntityFacade() = default;

void EntityFacade::ReplaceModel(std::shared_ptr<Core::Models::IEntityModel> model)
{
    model_ = std::move(model);
    // Facades already attached are not counted here: a new model with children leaves this false
    // until an AddChild reaches its count.
    isChildrenReady_ = !model_ || model_->GetChildrenCount() == 0;
}

void EntityFacade::AddChild(std::shared_ptr<EntityFacade> child)
{
    children_.push_back(std::move(child));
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
        // Requires that a shared_ptr already owns this facade.
        return shared_from_this();
    }
    for (const auto& child : children_) {
        if (auto found = child->FindChildByUid(uid)) {
            return found;
        }
    }
    return nullptr;
}

void EntityFacade::Dispose()
{
    if (isDisposed_) {
        return;
    }
    // Each child leaves this list as it goes, so walk a snapshot.
    const auto children = children_;
    // The snapshot also keeps a child alive after it has erased itself from children_.
    for (const auto& child : children) {
        child->Dispose();
    }
    onFacadeDisposed_.Execute(this);
    disposables_.Clear();
    children_.clear();
    DetachFromParent();
    isDisposed_ = true;
    onChildrenAttached_.Dispose();
}

} // namespace PVA::GUI
