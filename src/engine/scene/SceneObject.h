#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/ChildList.h"
#include "engine/scene/RectTransform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

// A node of the scene tree: a name, a tag, an active flag, a rect transform, ordered children and
// components. Made only by Scene (CreateObject, Instantiate); owned by its parent or by the scene.
// Raw pointers stay valid until the object is destroyed; keep an ObjectHandle to ask later.
class SceneObject final : public LifeTracked {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Scene& GetScene() const { return scene_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int InstanceId() const { return instanceId_; }
    ObjectHandle GetHandle() { return ObjectHandle(this); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Destroy() was called; the object goes at the end of the frame's update.
    bool IsDestroyPending() const { return destroyPending_; }
    // An offstage object and everything under it stay active, but the scene neither lays them out
    // nor draws them: idle views wait there without a deactivation walk on the way in and out.
    bool IsOffstage() const { return offstage_; }
    void SetOffstage(bool offstage);
    // This object or one above it is offstage.
    bool InOffstage() const;

    RectTransform& Transform() { return transform_; }
    const RectTransform& Transform() const { return transform_; }

    // Hierarchy.
    SceneObject* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& GetChild(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    // A snapshot, safe to iterate while the hierarchy changes.
    std::vector<SceneObject*> Children() const;
    // Null parent moves the object to the scene's roots. With worldPositionStays the world
    // position, rotation and scale are kept; otherwise the local values are.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Descendant by a "/"-separated path of names, inactive ones included.
    SceneObject* Find(std::string_view path) const;
    // True for a descendant of `ancestor` and for `ancestor` itself.
    bool IsChildOf(const SceneObject& ancestor) const;
    // Calls fn for this object and every descendant, depth first, parents before children.
    void ForEachInHierarchy(const std::function<void(SceneObject&)>& fn);

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        // A component with neither hook of its own is left out of the frame's update walk.
        owned->updates_ = !std::is_same_v<decltype(&T::Update), decltype(&Component::Update)> ||
                          !std::is_same_v<decltype(&T::Start), decltype(&Component::Start)>;
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T& GetOrAddComponent()
    {
        if (T* found = GetComponent<T>()) {
            return *found;
        }
        return AddComponent<T>();
    }
    // First component of type T (a class or an interface); destroyed-pending ones are skipped.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : components_) {
            if (!c->destroyPending_) {
                if (auto* t = As<T>(*c)) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        CollectOwn(out);
        return out;
    }
    // Self first, then descendants depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const
    {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (includeInactive || o->activeInHierarchy_) {
                if (T* found = o->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const
    {
        std::vector<T*> out;
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (includeInactive || o->activeInHierarchy_) {
                o->CollectOwn(out);
            }
        }
        return out;
    }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    // Enabled components with the layout-controller role on this object and its descendants, those
    // of inactive objects and destroy-pending ones included: at zero the layout pass skips the subtree.
    int EnabledLayoutControllersInHierarchy() const { return layoutControllers_; }
    Component& GetComponentAt(int index) const { return *components_.at(static_cast<std::size_t>(index)); }

    // Lifetime hooks: called when the object is destroyed (after its components' OnDestroy).
    Subscription SubscribeDestroyed(std::function<void()> callback);
    // Disposed when the object is destroyed.
    void BindLifetime(Subscription subscription) { lifetime_.Add(std::move(subscription)); }

private:
    friend class Scene;
    friend class Component;
    friend class LayoutRebuilder;
    friend class ChildList;

    // One bit per kind looked up, the first 64 kinds; 0 for the rest, which are never remembered.
    static std::uint64_t NextKindBit();
    template <class T>
    static std::uint64_t KindBit()
    {
        static const std::uint64_t bit = NextKindBit();
        return bit;
    }
    // The component as a T, remembering a miss: a component's type is fixed once it is attached.
    template <class T>
    static T* As(Component& c)
    {
        const std::uint64_t bit = KindBit<T>();
        if (c.notOfKinds_.bits & bit) {
            return nullptr;
        }
        auto* t = dynamic_cast<T*>(&c);
        if (!t) {
            c.notOfKinds_.bits |= bit;
        }
        return t;
    }
    template <class T>
    void CollectOwn(std::vector<T*>& out) const
    {
        for (const auto& c : components_) {
            if (!c->destroyPending_) {
                if (auto* t = As<T>(*c)) {
                    out.push_back(t);
                }
            }
        }
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        CollectOwn(out);
        for (const auto& child : children_) {
            child->CollectInChildren(out, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    std::vector<Handle<Component>> ComponentSnapshot() const;
    std::vector<ObjectHandle> ChildSnapshot() const;
    // Re-evaluates the active-in-hierarchy state of this subtree and runs the lifecycle hooks.
    void RefreshActive();
    bool ParentActive() const;
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void NotifyChildrenChanged();
    // Appends a child built elsewhere (new, copied, or taken from another parent).
    void AdoptChild(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> DetachChild(SceneObject& child);
    // Adds to the layout-controller count of this object and every object above it.
    void CountLayoutControllers(int delta);

    // What most operations read first (the flags, the parent, the lists) sits beside the life slot
    // at the front, so a check of a cold object costs one cache line rather than two or three.
    Scene& scene_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    // Listed in the scene's dirty-layout objects.
    bool inDirtyLayout_ = false;
    // Picked as a subtree to lay out in the running partial pass (set only while it picks).
    bool layoutRootMark_ = false;
    bool offstage_ = false;
    int layoutControllers_ = 0;
    // Where the object was put in its parent's (or the scene's) list; see ChildList::find.
    std::size_t listedAt_ = 0;
    SceneObject* parent_ = nullptr;
    ChildList children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    int instanceId_;
    std::vector<std::pair<int, std::function<void()>>> destroyedCallbacks_;
    int nextCallbackId_ = 0;
    CompositeDisposable lifetime_;
};

} // namespace engine
