#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class IEntityModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// Binds one node of the model tree into a tree of facades that mirrors it. A facade never
// disposes its model; disposing a facade disposes its subtree. Main thread only.
class EntityFacade : public engine::IDisposable, public std::enable_shared_from_this<EntityFacade> {
public:
    EntityFacade(std::shared_ptr<Core::Models::IEntityModel> model, const std::shared_ptr<EntityFacade>& parent);
    ~EntityFacade() override;
    EntityFacade(const EntityFacade&) = delete;
    EntityFacade& operator=(const EntityFacade&) = delete;

    bool IsDisposed() const { return isDisposed_; }
    const std::shared_ptr<Core::Models::IEntityModel>& Model() const { return model_; }
    // Fires each time AddChild brings the number of children up to the model's.
    engine::ReactiveCommand<>& OnChildrenAttached() { return onChildrenAttached_; }
    // Fires once from Dispose, before anything is released.
    engine::ReactiveCommand<EntityFacade*>& OnFacadeDisposed() { return onFacadeDisposed_; }
    bool IsChildrenReady() const { return isChildrenReady_; }

    std::shared_ptr<EntityFacade> Parent() const { return parent_.lock(); }
    void SetParent(const std::shared_ptr<EntityFacade>& parent) { parent_ = parent; }
    // In the order they were added.
    const std::vector<std::shared_ptr<EntityFacade>>& Children() const { return children_; }

    virtual void ReplaceModel(std::shared_ptr<Core::Models::IEntityModel> model);
    virtual void ReDraw() = 0;

    void AddChild(std::shared_ptr<EntityFacade> child);
    // Removes the first occurrence only.
    void RemoveChild(const EntityFacade& child);
    // Leaves the parent's list; keeps its own parent reference.
    void DetachFromParent();
    // Depth first, this facade before its children; null when none has that uid.
    std::shared_ptr<EntityFacade> FindChildByUid(const std::string& uid);

    // The subtree first, then this facade's subscriptions; it leaves its parent. A second call
    // does nothing.
    void Dispose() override;

protected:
    // The facade's subscriptions, released by Dispose.
    engine::CompositeDisposable& Disposables() { return disposables_; }

private:
    std::shared_ptr<Core::Models::IEntityModel> model_;
    std::weak_ptr<EntityFacade> parent_;
    std::vector<std::shared_ptr<EntityFacade>> children_;
    engine::ReactiveCommand<> onChildrenAttached_;
    engine::ReactiveCommand<EntityFacade*> onFacadeDisposed_;
    engine::CompositeDisposable disposables_;
    bool isChildrenReady_ = false;
    bool isDisposed_ = false;
};

} // namespace PVA::GUI
