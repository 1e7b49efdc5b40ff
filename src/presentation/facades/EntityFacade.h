#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine

namespace PVA::Core::Models {
class IEntityModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class IFacadeView;

// Binds one node of the model tree to one view, in a tree of facades that mirrors the model
// tree. A facade never disposes its model; disposing a facade disposes its subtree and releases
// their views. Main thread only.
class EntityFacade : public engine::IDisposable, public std::enable_shared_from_this<EntityFacade> {
public:
    // The view may be null; with a parent it goes under the parent's transform.
    EntityFacade(std::shared_ptr<Core::Models::IEntityModel> model, IFacadeView* view,
                 const std::shared_ptr<EntityFacade>& parent);
    EntityFacade(std::shared_ptr<Core::Models::IEntityModel> model, const std::shared_ptr<EntityFacade>& parent)
        : EntityFacade(std::move(model), nullptr, parent)
    {
    }
    ~EntityFacade() override;
    EntityFacade(const EntityFacade&) = delete;
    EntityFacade& operator=(const EntityFacade&) = delete;

    bool IsDisposed() const { return isDisposed_; }
    // The view exists, its own active flag is set and the owner asked for it to be shown.
    bool IsVisible() const;
    const std::shared_ptr<Core::Models::IEntityModel>& Model() const { return model_; }
    // Null when there is none or its object has been destroyed.
    IFacadeView* View() const;
    // Fires each time AddChild brings the number of children up to the model's.
    engine::ReactiveCommand<>& OnChildrenAttached() { return onChildrenAttached_; }
    // Fires once from Dispose, before anything is released.
    engine::ReactiveCommand<EntityFacade*>& OnFacadeDisposed() { return onFacadeDisposed_; }
    bool IsChildrenReady() const { return isChildrenReady_; }
    bool IsHiddenPositionFarAway() const { return !manualVisible_; }

    std::shared_ptr<EntityFacade> Parent() const { return parent_.lock(); }
    // Also moves the view under the parent's transform (or to the scene's roots).
    void SetParent(const std::shared_ptr<EntityFacade>& parent);
    // In the order they were added.
    const std::vector<std::shared_ptr<EntityFacade>>& Children() const { return children_; }

    void Show();
    void Hide();
    // Moves the view far out of sight and keeps it active.
    void HideOptimized();
    void SetActive(bool active);

    virtual void ReplaceModel(std::shared_ptr<Core::Models::IEntityModel> model);
    virtual void ReDraw() = 0;
    // Where child views go; the view's object by default.
    virtual engine::SceneObject* GetTransform() const;
    engine::RectTransform* GetRectTransform() const;

    void AddChild(std::shared_ptr<EntityFacade> child);
    // Removes the first occurrence only.
    void RemoveChild(const EntityFacade& child);
    // Leaves the parent's list; keeps its own parent reference and its view's place.
    void DetachFromParent();
    // Depth first, this facade before its children; null when none has that uid.
    std::shared_ptr<EntityFacade> FindChildByUid(const std::string& uid);

    // The subtree first, then the disposed notification, this facade's subscriptions and its
    // view; it leaves its parent. A second call does nothing.
    void Dispose() override;
    // For a facade over a model copy of its own (a preview): disposes the facade, then the copy,
    // so the two let go of each other. Does nothing once disposed.
    void DisposeWithOwnModel();
    // Stops listening to the model, the subtree too; the views stay where they are.
    virtual void SoftDispose();
    // Keeps a subscription until the facade is disposed.
    void KeepUntilDisposed(engine::Subscription subscription) { disposables_.Add(std::move(subscription)); }

protected:
    // The facade's subscriptions, released by Dispose.
    engine::CompositeDisposable& Disposables() { return disposables_; }

private:
    // Puts the view under the parent's transform. Given the parent rather than locking parent_:
    // both callers hold it already.
    void SetParentTransform(const EntityFacade* parent);

    std::shared_ptr<Core::Models::IEntityModel> model_;
    IFacadeView* view_ = nullptr;
    engine::LifeToken viewLife_;
    std::weak_ptr<EntityFacade> parent_;
    std::vector<std::shared_ptr<EntityFacade>> children_;
    engine::ReactiveCommand<> onChildrenAttached_;
    engine::ReactiveCommand<EntityFacade*> onFacadeDisposed_;
    engine::CompositeDisposable disposables_;
    bool isChildrenReady_ = false;
    bool manualVisible_ = false;
    bool isDisposed_ = false;
};

} // namespace PVA::GUI
