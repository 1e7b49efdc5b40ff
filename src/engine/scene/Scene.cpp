/*
 * Owns the tree of scene objects and drives it once a frame. Frame applies the queued pointer
 * input, runs component updates, carries out queued destroys and then lays out what was marked
 * dirty; another destroy flush is hooked to the end of the frame. Geometry changes drop cached
 * rects and mark the layout dirty, and a layout mark also marks the drawing dirty. GraphicOrder
 * and BuildDrawList bring the layout up to date before they read it. Destroy only queues; the
 * objects go in FlushDestroys, which does nothing while input and updates run.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/ComponentRoles.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/GraphicOrderBuilder.h"
#include "engine/scene/LayoutRebuilder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace engine {

Scene::Scene(Scheduler& scheduler) : scheduler_(scheduler), events_(std::make_unique<EventSystem>(*this))
{
    updateHook_ = scheduler_.OnUpdate([this] { Frame(); });
    endOfFrameHook_ = scheduler_.EveryEndOfFrame([this] { FlushDestroys(); });
}

Scene::~Scene()
{
    // The hooks capture this, so they go before the teardown starts. Roots returns a copy of the
    // list, which keeps the loop valid while DestroyNow takes roots out of it.
    updateHook_.Dispose();
    endOfFrameHook_.Dispose();
    for (SceneObject* root : Roots()) {
        DestroyNow(*root);
    }
}

double Scene::UnscaledDeltaSeconds() const
{
    return std::chrono::duration<double>(scheduler_.UnscaledDeltaTime()).count();
}

void Scene::ReportError(const char* what, const char* message) const
{
    const std::string text = std::string("scene: exception in ") + what + ": " + message;
    if (errorHandler_) {
        errorHandler_(text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

// ---- objects ----

void Scene::AddRoot(std::unique_ptr<SceneObject> object, int index)
{
    SceneObject& added = *object;
    object->parent_ = nullptr;
    if (index < 0 || index >= static_cast<int>(roots_.size())) {
        roots_.push_back(std::move(object));
    } else {
        roots_.insert(static_cast<std::size_t>(index), std::move(object));
    }
    StructureChanged();
    GeometryChanged(added);
}

std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject& object)
{
    // find gives the list's size when the object is no root here, and the caller then gets null.
    const std::size_t index = roots_.find(object);
    if (index == roots_.size()) {
        return nullptr;
    }
    std::unique_ptr<SceneObject> owned = roots_.take(index);
    StructureChanged();
    // A detached root moves no other object: only its cached rects and the drawing change.
    object.Transform().InvalidateCaches();
    MarkDrawDirty();
    return owned;
}

std::vector<SceneObject*> Scene::Roots() const
{
    return {roots_.begin(), roots_.end()};
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent)
{
    if (parent && &parent->GetScene() != this) {
        throw std::invalid_argument("CreateObject: the parent of '" + name + "' belongs to another scene");
    }
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& object = *owned;
    if (parent) {
        parent->AdoptChild(std::move(owned));
    } else {
        AddRoot(std::move(owned));
    }
    object.RefreshActive();
    if (parent) {
        parent->NotifyChildrenChanged();
    }
    return object;
}

SceneObject& Scene::Instantiate(const ViewTemplate& view, SceneObject* parent)
{
    SceneObject& root = CreateObject(view.name, parent);
    // The root stays inactive while build fills it, so the SetActive at the end switches on a
    // finished tree, or leaves it off if the template says so.
    root.SetActive(false);
    if (view.build) {
        view.build(root);
    }
    root.SetActive(view.active);
    return root;
}

SceneObject& Scene::Instantiate(const SceneObject& original, SceneObject* parent, bool worldPositionStays)
{
    CloneMap map;
    return InstantiateWithMap(original, parent, worldPositionStays, map);
}

SceneObject& Scene::InstantiateWithMap(const SceneObject& original, SceneObject* parent, bool worldPositionStays,
                                       CloneMap& map)
{
    if (parent && &parent->GetScene() != this) {
        throw std::invalid_argument("Instantiate: the parent of the copy of '" + original.Name() + "' belongs to another scene");
    }
    // Build the copy tree while it hangs nowhere, so no hook runs on a half-made copy.
    std::function<std::unique_ptr<SceneObject>(const SceneObject&, SceneObject*)> copyNode =
        [&](const SceneObject& from, SceneObject* newParent) {
            auto node = std::make_unique<SceneObject>(*this, from.name_);
            map.Add(&from, node.get());
            node->parent_ = newParent;
            node->tag_ = from.tag_;
            node->activeSelf_ = from.activeSelf_;
            node->transform_.CopyValuesFrom(from.transform_);
            for (const auto& c : from.components_) {
                // A component already waiting for destruction is left out, so no copy of it
                // outlives the flush.
                if (c->destroyPending_) {
                    continue;
                }
                auto cc = c->Clone();
                cc->owner_ = node.get();
                ResolveComponentRoles(*cc);
                map.Add(c.get(), cc.get());
                if (cc->CountsAsLayoutController()) {
                    ++node->layoutControllers_;
                }
                node->components_.push_back(std::move(cc));
            }
            for (const auto& child : from.children_) {
                node->children_.push_back(copyNode(*child, node.get()));
                node->layoutControllers_ += node->children_.back()->layoutControllers_;
            }
            return node;
        };
    auto copy = copyNode(original, nullptr);
    copy->name_ += "(Clone)";
    // References are remapped only after the whole tree is copied, since a component may point at
    // an object or component copied later than itself.
    copy->ForEachInHierarchy([&map](SceneObject& o) {
        for (const auto& c : o.components_) {
            c->RemapReferences(map);
        }
    });

    // The copy is attached switched off and gets its own active flag back through SetActive at the
    // end, once it is placed and the parent has been told.
    const bool active = copy->activeSelf_;
    copy->activeSelf_ = false;
    SceneObject& result = *copy;
    if (parent) {
        parent->AdoptChild(std::move(copy));
    } else {
        AddRoot(std::move(copy));
    }
    GeometryChanged(result);
    if (worldPositionStays) {
        const RectTransform& from = original.Transform();
        // The local values are worked out against the new parent, so this must follow the
        // attaching.
        result.transform_.PlaceInWorld(from.Position(), from.WorldRotation(), from.LossyScale());
    }
    if (parent) {
        parent->NotifyChildrenChanged();
    }
    result.SetActive(active);
    return result;
}

// Queues an object once: a repeated call, or one on an object already being destroyed, does
// nothing.
void Scene::Destroy(SceneObject& object)
{
    if (object.destroyPending_ || object.destroyed_) {
        return;
    }
    object.destroyPending_ = true;
    pendingObjects_.emplace_back(&object);
    MarkDrawDirty();
}

void Scene::Destroy(Component& component)
{
    if (component.destroyPending_) {
        return;
    }
    component.destroyPending_ = true;
    pendingComponents_.emplace_back(&component);
    if (component.owner_) {
        MarkLayoutDirty(*component.owner_);
    } else {
        MarkLayoutDirty();
    }
}

void Scene::DestroyImmediate(SceneObject& object)
{
    DestroyNow(object);
}

void Scene::DestroyImmediate(Component& component)
{
    component.destroyPending_ = true;
    DestroyComponentNow(component);
}

void Scene::FlushDestroys()
{
    // Objects and components must outlive the running input and update loops, so the queues wait
    // until Frame has cleared inUpdate_.
    if (inUpdate_) {
        return;
    }
    // Destroy hooks may queue more, so this repeats until both queues are empty; each batch is
    // moved out first, so the loops do not walk a vector that is growing.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        auto components = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (const auto& h : components) {
            if (Component* c = h.Get()) {
                DestroyComponentNow(*c);
            }
        }
        auto objects = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (const auto& h : objects) {
            if (SceneObject* o = h.Get()) {
                DestroyNow(*o);
            }
        }
    }
}

void Scene::DestroyComponentNow(Component& component)
{
    // Deactivation and OnDestroy can run code that destroys this very component, so the handle is
    // checked after each of them before the component is touched again.
    Handle<Component> handle(&component);
    SceneObject& owner = component.Owner();
    owner.DeactivateComponent(component);
    if (handle.Alive() && component.awoken_) {
        Guard("OnDestroy", [&component] { component.OnDestroy(); });
    }
    if (!handle.Alive()) {
        return;
    }
    auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                           [&](const auto& p) { return p.get() == &component; });
    if (it != owner.components_.end()) {
        // Ownership is taken out of the vector before erasing, so the component is still readable
        // for the controller count and EndLife.
        auto owned = std::move(*it);
        owner.components_.erase(it);
        StructureChanged();
        if (owned->CountsAsLayoutController()) {
            owner.CountLayoutControllers(-1);
        }
        owned->EndLife();
    }
    MarkLayoutDirty(owner);
}

void Scene::DestroyNow(SceneObject& object)
{
    if (object.destroyed_) {
        return;
    }
    ObjectHandle handle(&object);
    // The whole subtree is flagged before OnDestroy hooks run, so a hook that destroys one of
    // these objects again returns at the top, and Destroy ignores it.
    object.ForEachInHierarchy([](SceneObject& o) {
        o.destroyPending_ = true;
        o.destroyed_ = true;
    });
    object.RefreshActive();
    object.ForEachInHierarchy([this](SceneObject& o) {
        // The snapshot holds handles, so a component removed by an earlier hook is skipped; one
        // that was never awoken gets no OnDestroy.
        for (const auto& h : o.ComponentSnapshot()) {
            if (Component* c = h.Get(); c && c->awoken_) {
                Guard("OnDestroy", [c] { c->OnDestroy(); });
            }
        }
    });
    object.ForEachInHierarchy([this](SceneObject& o) {
        // Moved out first, so a callback that adds or removes entries does not disturb the loop.
        auto callbacks = std::move(o.destroyedCallbacks_);
        o.destroyedCallbacks_.clear();
        for (auto& entry : callbacks) {
            Guard("destroyed callback", entry.second);
        }
        o.lifetime_.Dispose();
    });
    // A hook or callback may have freed the object, for instance by destroying its parent; nothing
    // below may touch it then.
    if (!handle.Alive()) {
        return;
    }
    object.ForEachInHierarchy([](SceneObject& o) {
        for (const auto& c : o.components_) {
            c->EndLife();
        }
        o.EndLife();
    });
    SceneObject* parent = object.parent_;
    // Detaching hands over ownership, and the object stays in memory until the reset at the end,
    // after the parent has been told.
    std::unique_ptr<SceneObject> owned = parent ? parent->DetachChild(object) : DetachRoot(object);
    if (parent) {
        ChildrenChanged(*parent);
    } else {
        GeometryChanged();
    }
    if (parent && !parent->destroyed_) {
        parent->NotifyChildrenChanged();
    }
    owned.reset();
}

SceneObject* Scene::FindObject(std::string_view name) const
{
    SceneObject* found = nullptr;
    for (SceneObject* root : Roots()) {
        root->ForEachInHierarchy([&](SceneObject& o) {
            if (!found && o.Name() == name) {
                found = &o;
            }
        });
        if (found) {
            break;
        }
    }
    return found;
}

// ---- screen and canvases ----

void Scene::SetScreenSize(Vector2 pixels)
{
    if (screenSize_ == pixels) {
        return;
    }
    screenSize_ = pixels;
    // The new size is stored before the canvases are driven, so they can read it; the caches from
    // each root down are dropped afterwards.
    Canvas::DriveRootCanvases(*this);
    GeometryChanged();
}

void Scene::SetSortingLayers(std::vector<std::string> names)
{
    // SortingLayerValue falls back on "Default", so the list must hold it. It goes in front if
    // absent: "Back", "UI" becomes "Default", "Back", "UI", which gives "UI" the value 2 and an
    // unknown name 0.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) {
        names.insert(names.begin(), "Default");
    }
    sortingLayers_ = std::move(names);
    MarkDrawDirty();
}

int Scene::SortingLayerValue(const std::string& name) const
{
    auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), name);
    if (it == sortingLayers_.end()) {
        it = std::find(sortingLayers_.begin(), sortingLayers_.end(), "Default");
    }
    return static_cast<int>(it - sortingLayers_.begin());
}

// ---- frame ----

void Scene::GeometryChanged()
{
    for (const auto& root : roots_) {
        root->Transform().InvalidateCaches();
    }
    MarkLayoutDirty();
}

void Scene::GeometryChanged(SceneObject& where)
{
    where.Transform().InvalidateCaches();
    MarkLayoutDirty(where);
}

void Scene::ChildrenChanged(SceneObject& parent)
{
    if (LayoutRebuilder::ControlsLayout(parent)) {
        GeometryChanged(parent);
    } else {
        // The moved child's own caches went with its move: no other rect changes.
        MarkDrawDirty();
    }
}

void Scene::MarkLayoutDirty()
{
    // Layout itself moves rects through the same setters; without this test a pass could request
    // the next one.
    if (!inLayout_) {
        layoutDirty_ = true;
    }
    MarkDrawDirty();
}

void Scene::MarkLayoutDirty(SceneObject& where)
{
    // Under a full layout mark the list adds nothing, and the flag keeps an object from being
    // listed twice.
    if (!inLayout_ && !layoutDirty_ && !where.inDirtyLayout_) {
        where.inDirtyLayout_ = true;
        dirtyLayoutObjects_.push_back(&where);
    }
    MarkDrawDirty();
}

void Scene::ForgetLayoutDirty(SceneObject& object)
{
    // The list holds raw pointers, so an object must leave it before its memory goes.
    dirtyLayoutObjects_.erase(std::remove(dirtyLayoutObjects_.begin(), dirtyLayoutObjects_.end(), &object), dirtyLayoutObjects_.end());
    object.inDirtyLayout_ = false;
}

// updateSlot_ is the component's index in updates_, or negative when it is not registered, so a
// repeated call changes nothing.
void Scene::RegisterUpdate(Component& c)
{
    if (c.updateSlot_ >= 0) {
        return;
    }
    c.updateSlot_ = static_cast<int>(updates_.size());
    updates_.push_back(&c);
}

void Scene::UnregisterUpdate(Component& c)
{
    if (c.updateSlot_ < 0) {
        return;
    }
    // The slot is blanked, not erased, so the indexes of the others and a running RunUpdates stay
    // valid; RunUpdates closes the gaps.
    updates_[static_cast<std::size_t>(c.updateSlot_)] = nullptr;
    c.updateSlot_ = -1;
}

void Scene::RunUpdates()
{
    // The count is fixed up front: a component registered during the pass waits for the next one.
    // Access goes by index because a push_back can reallocate the vector.
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updates_[i];
        if (!c) {
            continue;
        }
        if (!c->started_) {
            c->started_ = true;
            Guard("Start", [c] { c->Start(); });
            // Start may have unregistered or destroyed the component; then its slot no longer
            // holds it, and Update must not run.
            if (updates_[i] != c) {
                continue;
            }
        }
        Guard("Update", [c] { c->Update(); });
    }
    // Closes the gaps in place and keeps the order: slots A, null, C become A, C, and the slot of
    // C goes from 2 to 1.
    std::size_t out = 0;
    for (Component* c : updates_) {
        if (c) {
            c->updateSlot_ = static_cast<int>(out);
            updates_[out++] = c;
        }
    }
    updates_.resize(out);
}

void Scene::Frame()
{
    inUpdate_ = true;
    ApplyInput();
    RunUpdates();
    inUpdate_ = false;
    // Destroys come before layout, so the pass does not spend work on objects that are about to
    // go.
    FlushDestroys();
    RunLayoutIfDirty();
}

void Scene::RunLayoutIfDirty()
{
    if ((!layoutDirty_ && dirtyLayoutObjects_.empty()) || inLayout_) {
        return;
    }
    inLayout_ = true;
    // The list's buffer is kept from pass to pass: regrowing it each frame costs more than the pass.
    std::vector<SceneObject*> dirty = std::move(spareDirtyList_);
    dirty.clear();
    dirty.swap(dirtyLayoutObjects_);
    // The flags are cleared along with the list, so a later change can list these objects again.
    for (SceneObject* object : dirty) {
        object->inDirtyLayout_ = false;
    }
    try {
        if (layoutDirty_) {
            LayoutRebuilder::Run(*this);
        } else {
            LayoutRebuilder::Run(*this, dirty);
        }
    } catch (...) {
        // Left set, inLayout_ would block later layouts and swallow their marks.
        inLayout_ = false;
        throw;
    }
    inLayout_ = false;
    layoutDirty_ = false;
    spareDirtyList_ = std::move(dirty);
}

void Scene::ForceUpdateCanvases()
{
    RunLayoutIfDirty();
}

const DrawList& Scene::GraphicOrder()
{
    RunLayoutIfDirty();
    // Equal stamps mean the built list is still current, so repeated calls in between cost no
    // rebuild.
    if (orderStamp_ != drawStamp_) {
        GraphicOrderBuilder::Build(*this, graphicOrder_);
        orderStamp_ = drawStamp_;
    }
    return graphicOrder_;
}

const DrawList& Scene::BuildDrawList()
{
    FlushDestroys();
    const DrawList& all = GraphicOrder();
    drawList_.screenSize = all.screenSize;
    drawList_.clipSets = all.clipSets;
    drawList_.items.clear();
    for (const GraphicEntry& e : all.items) {
        if (e.drawn) {
            drawList_.items.push_back(e);
        }
    }
    drawDirty_ = false;
    return drawList_;
}

// ---- input ----

void Scene::PointerDown(int pointerId, Vector2 screen)
{
    // Pointer calls only queue; ApplyInput handles the events later, in the order they came.
    input_.push_back({InputEvent::Kind::Down, pointerId, screen, {}});
}

void Scene::PointerMove(int pointerId, Vector2 screen)
{
    input_.push_back({InputEvent::Kind::Move, pointerId, screen, {}});
}

void Scene::PointerUp(int pointerId, Vector2 screen)
{
    input_.push_back({InputEvent::Kind::Up, pointerId, screen, {}});
}

void Scene::PointerCancel(int pointerId)
{
    input_.push_back({InputEvent::Kind::Cancel, pointerId, {}, {}});
}

void Scene::InjectPointer(Vector2 screen, bool press, bool release, int pointerId)
{
    if (press) {
        PointerDown(pointerId, screen);
    }
    if (release) {
        PointerUp(pointerId, screen);
    }
}

void Scene::Scroll(Vector2 screen, Vector2 delta)
{
    input_.push_back({InputEvent::Kind::Scroll, 0, screen, delta});
}

void Scene::UpdateTouches(const InputEvent& e)
{
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const TouchState& t) { return t.fingerId == e.pointerId; });
    switch (e.kind) {
    case InputEvent::Kind::Down:
        if (it == touches_.end()) {
            touches_.push_back({e.pointerId, e.position, {}, e.position, TouchPhase::Began});
        } else {
            *it = {e.pointerId, e.position, {}, e.position, TouchPhase::Began};
        }
        break;
    case InputEvent::Kind::Move:
        if (it != touches_.end()) {
            // Adds up over the frame, since several moves can arrive in one: going from x = 10 to
            // 14 and then to 20 gives 10.
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            // Began outlasts the moves of its frame, so updates still see the touch as new.
            if (it->phase != TouchPhase::Began) {
                it->phase = TouchPhase::Moved;
            }
        }
        break;
    case InputEvent::Kind::Up:
        if (it != touches_.end()) {
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            it->phase = TouchPhase::Ended;
        }
        break;
    case InputEvent::Kind::Cancel:
        if (it != touches_.end()) {
            it->phase = TouchPhase::Canceled;
        }
        break;
    case InputEvent::Kind::Scroll:
        break;
    }
}

void Scene::ApplyInput()
{
    // Ended and cancelled touches stay listed until this next call, so the updates of their last
    // frame can still see them.
    std::erase_if(touches_, [](const TouchState& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (TouchState& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Input queued by a handler lands in the emptied queue and waits for the next frame.
    auto input = std::move(input_);
    input_.clear();
    for (const InputEvent& e : input) {
        UpdateTouches(e);
        // A handler may change the layout, so it is brought up to date before the next event is
        // processed against it.
        RunLayoutIfDirty();
        switch (e.kind) {
        case InputEvent::Kind::Down:
            events_->ProcessPress(e.pointerId, e.position);
            break;
        case InputEvent::Kind::Move:
            events_->ProcessMove(e.pointerId, e.position);
            break;
        case InputEvent::Kind::Up:
            events_->ProcessRelease(e.pointerId, e.position);
            break;
        case InputEvent::Kind::Cancel:
            events_->ProcessCancel(e.pointerId);
            break;
        case InputEvent::Kind::Scroll:
            events_->ProcessScroll(e.position, e.delta);
            break;
        }
    }
}

} // namespace engine
