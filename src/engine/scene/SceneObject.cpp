#include "engine/scene/SceneObject.h"

#include "engine/scene/ComponentRoles.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <memory>
#include <stdexcept>

namespace engine {

namespace {

// Visits the elements a list held when the walk began, in that order, while the visits' hooks may
// change the list. Plain pointers, no handles: only once the scene's tree has changed is each
// later element looked up in the list again, and a pointer still listed is a live element.
template <class List, class Visit>
void WalkListed(const std::uint64_t& structureVersion, const List& list, Visit&& visit)
{
    using T = std::remove_pointer_t<decltype(std::to_address(list[0]))>;
    constexpr std::size_t InlineCount = 16;
    const std::size_t count = list.size();
    if (count == 0) {
        return;
    }
    T* inlineItems[InlineCount];
    std::unique_ptr<T*[]> heapItems;
    T** items = inlineItems;
    if (count > InlineCount) {
        heapItems = std::make_unique<T*[]>(count);
        items = heapItems.get();
    }
    for (std::size_t i = 0; i < count; ++i) {
        items[i] = std::to_address(list[i]);
    }
    const std::uint64_t version = structureVersion;
    for (std::size_t i = 0; i < count; ++i) {
        T* item = items[i];
        if (structureVersion != version &&
            std::none_of(list.begin(), list.end(), [item](const auto& listed) { return std::to_address(listed) == item; })) {
            continue;
        }
        visit(*item);
    }
}

} // namespace

std::uint64_t SceneObject::NextKindBit()
{
    // Main thread only, as every scene lookup.
    static unsigned next = 0;
    return next < 64 ? std::uint64_t{1} << next++ : 0;
}

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(scene), transform_(*this), name_(std::move(name)), instanceId_(scene.NextInstanceId())
{
}

SceneObject::~SceneObject()
{
    // Children first, then components: a component's destructor may still look at its object.
    children_.clear();
    components_.clear();
    if (inDirtyLayout_) {
        scene_.ForgetLayoutDirty(*this);
    }
}

void SceneObject::SetName(std::string name)
{
    name_ = std::move(name);
}

void SceneObject::SetActive(bool active)
{
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    scene_.MarkLayoutDirty(*this);
    RefreshActive();
}

void SceneObject::SetOffstage(bool offstage)
{
    if (offstage_ == offstage) {
        return;
    }
    offstage_ = offstage;
    scene_.GeometryChanged(*this);
    scene_.MarkDrawDirty();
}

bool SceneObject::InOffstage() const
{
    for (const SceneObject* object = this; object; object = object->parent_) {
        if (object->offstage_) {
            return true;
        }
    }
    return false;
}

std::vector<SceneObject*> SceneObject::Children() const
{
    return {children_.begin(), children_.end()};
}

std::vector<Handle<Component>> SceneObject::ComponentSnapshot() const
{
    std::vector<Handle<Component>> out;
    out.reserve(components_.size());
    for (const auto& c : components_) {
        out.emplace_back(c.get());
    }
    return out;
}

std::vector<ObjectHandle> SceneObject::ChildSnapshot() const
{
    std::vector<ObjectHandle> out;
    out.reserve(children_.size());
    for (SceneObject* c : children_) {
        out.emplace_back(c);
    }
    return out;
}

bool SceneObject::ParentActive() const
{
    return parent_ ? parent_->activeInHierarchy_ : true;
}

void SceneObject::RefreshActive()
{
    const bool now = activeSelf_ && !destroyed_ && ParentActive();
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    WalkListed(scene_.structureVersion_, components_, [this](Component& c) {
        if (activeInHierarchy_) {
            ActivateComponent(c);
        } else {
            DeactivateComponent(c);
        }
    });
    WalkListed(scene_.structureVersion_, children_, [](SceneObject& child) { child.RefreshActive(); });
}

void SceneObject::ActivateComponent(Component& c)
{
    if (!activeInHierarchy_ || c.destroyPending_) {
        return;
    }
    if (!c.awoken_) {
        c.awoken_ = true;
        scene_.Guard("Awake", [&c] { c.Awake(); });
    }
    if (c.enabled_ && !c.enabledCalled_ && activeInHierarchy_ && c.Alive()) {
        c.enabledCalled_ = true;
        if (c.updates_) {
            scene_.RegisterUpdate(c);
        }
        scene_.Guard("OnEnable", [&c] { c.OnEnable(); });
    }
}

void SceneObject::DeactivateComponent(Component& c)
{
    if (!c.enabledCalled_) {
        return;
    }
    c.enabledCalled_ = false;
    scene_.UnregisterUpdate(c);
    scene_.Guard("OnDisable", [&c] { c.OnDisable(); });
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component& c = *component;
    c.owner_ = this;
    ResolveComponentRoles(c);
    components_.push_back(std::move(component));
    if (c.CountsAsLayoutController()) {
        CountLayoutControllers(1);
    }
    scene_.StructureChanged();
    scene_.MarkLayoutDirty(*this);
    ActivateComponent(c);
}

void SceneObject::NotifyChildrenChanged()
{
    scene_.ChildrenChanged(*this);
    WalkListed(scene_.structureVersion_, components_,
               [this](Component& c) { scene_.Guard("OnTransformChildrenChanged", [&c] { c.OnTransformChildrenChanged(); }); });
}

void SceneObject::CountLayoutControllers(int delta)
{
    for (SceneObject* object = this; object; object = object->parent_) {
        object->layoutControllers_ += delta;
    }
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child)
{
    SceneObject& adopted = *child;
    adopted.parent_ = this;
    children_.push_back(std::move(child));
    scene_.StructureChanged();
    if (adopted.layoutControllers_ != 0) {
        CountLayoutControllers(adopted.layoutControllers_);
    }
}

std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject& child)
{
    const std::size_t index = children_.find(child);
    if (index == children_.size()) {
        return nullptr;
    }
    std::unique_ptr<SceneObject> owned = children_.take(index);
    scene_.StructureChanged();
    if (child.layoutControllers_ != 0) {
        CountLayoutControllers(-child.layoutControllers_);
    }
    return owned;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays)
{
    if (parent == parent_) {
        return;
    }
    if (parent && parent->IsChildOf(*this)) {
        throw std::invalid_argument("SetParent: '" + name_ + "' cannot be placed under itself or its own descendant");
    }
    if (parent && &parent->scene_ != &scene_) {
        throw std::invalid_argument("SetParent: '" + name_ + "' and its new parent belong to different scenes");
    }
    // Only a move that keeps the world placement needs it.
    Vector2 worldPosition;
    float worldRotation = 0;
    Vector2 lossyScale;
    if (worldPositionStays) {
        worldPosition = transform_.Position();
        worldRotation = transform_.WorldRotation();
        lossyScale = transform_.LossyScale();
    }

    SceneObject* old = parent_;
    std::unique_ptr<SceneObject> self = old ? old->DetachChild(*this) : scene_.DetachRoot(*this);
    if (parent) {
        parent->AdoptChild(std::move(self));
    } else {
        scene_.AddRoot(std::move(self));
    }
    scene_.GeometryChanged(*this);
    if (worldPositionStays) {
        transform_.PlaceInWorld(worldPosition, worldRotation, lossyScale);
    }
    if (old) {
        old->NotifyChildrenChanged();
    }
    if (parent) {
        parent->NotifyChildrenChanged();
    }
    WalkListed(scene_.structureVersion_, components_,
               [this](Component& c) { scene_.Guard("OnTransformParentChanged", [&c] { c.OnTransformParentChanged(); }); });
    RefreshActive();
}

int SceneObject::SiblingIndex() const
{
    const auto& list = parent_ ? parent_->children_ : scene_.roots_;
    const std::size_t index = list.find(*this);
    return index == list.size() ? -1 : static_cast<int>(index);
}

void SceneObject::SetSiblingIndex(int index)
{
    auto& list = parent_ ? parent_->children_ : scene_.roots_;
    const int from = SiblingIndex();
    const int last = static_cast<int>(list.size()) - 1;
    const int to = std::clamp(index, 0, last);
    if (from < 0 || from == to) {
        return;
    }
    list.insert(static_cast<std::size_t>(to), list.take(static_cast<std::size_t>(from)));
    scene_.StructureChanged();
    if (parent_) {
        parent_->NotifyChildrenChanged();
    } else {
        scene_.GeometryChanged();
    }
}

void SceneObject::SetAsLastSibling()
{
    const auto& list = parent_ ? parent_->children_ : scene_.roots_;
    SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

SceneObject* SceneObject::Find(std::string_view path) const
{
    const SceneObject* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const SceneObject* c : current->children_) {
            if (c->name_ == part) {
                next = c;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<SceneObject*>(current);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const
{
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

void SceneObject::ForEachInHierarchy(const std::function<void(SceneObject&)>& fn)
{
    // Children as they were before fn ran: fn may end this object's life or change its children.
    const std::vector<ObjectHandle> children = ChildSnapshot();
    fn(*this);
    for (const ObjectHandle& h : children) {
        if (SceneObject* child = h.Get()) {
            child->ForEachInHierarchy(fn);
        }
    }
}

Subscription SceneObject::SubscribeDestroyed(std::function<void()> callback)
{
    const int id = ++nextCallbackId_;
    destroyedCallbacks_.emplace_back(id, std::move(callback));
    return Subscription([this, token = Token(), id] {
        if (!token.Alive()) {
            return;
        }
        std::erase_if(destroyedCallbacks_, [id](const auto& entry) { return entry.first == id; });
    });
}

} // namespace engine
