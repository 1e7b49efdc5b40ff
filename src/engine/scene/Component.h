#pragma once

#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>

namespace engine {

class CloneMap;
class ICanvasRaycastFilter;
class IClipper;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class RectTransform;
class Scene;
class SceneObject;

// A behaviour attached to a scene object. Lifecycle, all on the main thread:
//   Awake      once, when the object is first active in the hierarchy (even if the component is disabled);
//   OnEnable   each time the component becomes enabled while its object is active in the hierarchy;
//   Start      once, before the component's first Update;
//   Update     every frame while enabled and active;
//   OnDisable  when it stops being enabled-and-active (also before OnDestroy);
//   OnDestroy  when it or its object is destroyed, if it was ever awake.
// Derived classes implement Clone() as `return std::make_unique<Derived>(*this);` and re-point
// references into the copied tree in RemapReferences().
// What a component is to the scene's passes; worked out once when it is attached.
enum ComponentRole : unsigned {
    RoleGraphic = 1u << 0,
    RoleCanvas = 1u << 1,
    RoleLayoutElement = 1u << 2,
    RoleLayoutController = 1u << 3,
    RoleLayoutSelfController = 1u << 4,
    RoleLayoutIgnorer = 1u << 5,
    RoleRaycastFilter = 1u << 6,
    RoleClipper = 1u << 7,
    RoleCanvasGroup = 1u << 8,
    RoleRaycaster = 1u << 9,
};

class Component : public LifeTracked {
public:
    ~Component() override = default;
    Component& operator=(const Component&) = delete;

    SceneObject& Owner() const { return *owner_; }
    RectTransform& Transform() const;
    Scene& GetScene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const { return enabledCalled_; }

    unsigned Roles() const { return roles_; }
    // The interfaces the passes call, found once when attached (nullptr when not implemented).
    ILayoutElement* AsLayoutElement() const { return interfaces_.layoutElement; }
    ILayoutController* AsLayoutController() const { return interfaces_.layoutController; }
    ILayoutIgnorer* AsLayoutIgnorer() const { return interfaces_.layoutIgnorer; }
    ICanvasRaycastFilter* AsRaycastFilter() const { return interfaces_.raycastFilter; }
    IClipper* AsClipper() const { return interfaces_.clipper; }
    bool IsDestroyPending() const { return destroyPending_; }

    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual void RemapReferences(const CloneMap&) {}

    // Hooks; public so that a component may forward to another, protected would only add friends.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTransformChildrenChanged() {}
    virtual void OnTransformParentChanged() {}

protected:
    Component() = default;
    // Copies the authored state (the enabled flag); lifecycle state starts afresh.
    Component(const Component& other) : LifeTracked(other), enabled_(other.enabled_), updates_(other.updates_) {}

    // Tells the scene that this component's drawn state changed.
    void MarkDrawDirty() const;
    // Tells the scene that the layout must be recomputed before the next draw or raycast.
    void MarkLayoutDirty() const;

private:
    friend class SceneObject;
    friend class Scene;

    // Counted in its objects' SceneObject::EnabledLayoutControllersInHierarchy.
    bool CountsAsLayoutController() const { return enabled_ && (roles_ & RoleLayoutController); }

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    // Has a Start or Update of its own, so the frame's update calls it; see SceneObject::AddComponent.
    bool updates_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyPending_ = false;
    int updateSlot_ = -1;
    unsigned roles_ = 0;
    // The kinds a lookup found this component not to be (see SceneObject's KindBit): an event's
    // walk asks every component of every object on its way for each handler kind, and a failed
    // dynamic_cast compares type names.
    // A copy (Clone) starts afresh: its type may be another.
    struct KindMisses {
        KindMisses() = default;
        KindMisses(const KindMisses&) {}
        KindMisses& operator=(const KindMisses&) { return *this; }
        std::uint64_t bits = 0;
    };
    mutable KindMisses notOfKinds_;
    struct Interfaces {
        ILayoutElement* layoutElement = nullptr;
        ILayoutController* layoutController = nullptr;
        ILayoutIgnorer* layoutIgnorer = nullptr;
        ICanvasRaycastFilter* raycastFilter = nullptr;
        IClipper* clipper = nullptr;
    } interfaces_;

    friend void ResolveComponentRoles(Component& component);
};

} // namespace engine
