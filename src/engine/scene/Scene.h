#pragma once

// The retained-mode UI runtime: a stand-in for a platform UI toolkit, no Qt, nothing of PVA.
//
// Types (all in namespace engine, one header each in src/engine/scene/):
//   Scene             owns the object tree; frame step (input, Start/Update, deferred destroys,
//                     layout), screen size, sorting layers, the draw list and the event system.
//   SceneObject       name, tag, active flags, parent/children, components, a RectTransform.
//   RectTransform     anchors, pivot, anchored position, size delta, offsets, scale, z rotation,
//                     rect, world corners, screen <-> local points.
//   Component         base of all behaviours (Awake/OnEnable/Start/Update/OnDisable/OnDestroy).
//   Handle<T>, ObjectHandle   weak references that report "destroyed".
//   ViewTemplate      a code-built template; Scene::Instantiate also copies existing objects.
//   Canvas, CanvasGroup, GraphicRaycaster   draw/raycast roots, sorting, alpha, interactable.
//   Graphic           base of everything drawn: Image (solid, sprite, 9-sliced, filled),
//                     RawImage (texture), SvgImage (SVG icon), LineMesh (line segments);
//                     a text component derives from Graphic too.
//   Mask, RectMask2D  clipping; both clip hit tests as well as drawing.
//   Texture, Sprite, SvgIcon, Material   plain data the graphics refer to.
//   LayoutElement, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup,
//   ContentSizeFitter, AspectRatioFitter, LayoutUtility, LayoutRebuilder   the layout system
//                     (ILayoutElement / ILayoutController for components of one's own).
//   ScrollRect        scroll views with elastic/clamped movement and inertia.
//   EventSystem, PointerEventData, ExecuteEvents, EventTrigger, the I...Handler interfaces (EventHandlers.h)
//                     pointer events.
//   TouchState        raw multi-touch state of the current frame.
//   Signal<Args...>   callback lists of components (e.g. ScrollRect::OnValueChanged).
//   DrawList          what the renderer draws, in order (see DrawList.h), built by GraphicOrderBuilder.
//   SceneHarness, SceneJson   headless driver for tests: frames on a manual clock, taps, drags,
//                     the tree as JSON.
//
// For the renderer (src/engine/qt/): after each Scheduler frame, if NeedsRedraw(), call
// BuildDrawList() and draw its items in order; it runs any pending layout first.
// For the input host: feed pointers with PointerDown/PointerMove/PointerUp/PointerCancel (screen
// pixels, origin bottom-left, y up; a Qt host flips y as screenHeight - y). They are queued and
// dispatched at the start of the next frame, in the order given.
// Everything here runs on the main thread.

#include "engine/loop/Scheduler.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TouchState.h"
#include "engine/scene/ViewTemplate.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class EventSystem;
class Graphic;

class Scene {
public:
    // Hooks the scene into the scheduler's per-frame update and end of frame; the scheduler must
    // outlive the scene. Each frame's update: queued input, Start/Update of the components,
    // deferred destroys, then the layout pass.
    explicit Scene(Scheduler& scheduler);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Scheduler& GetScheduler() const { return scheduler_; }
    double UnscaledDeltaSeconds() const;

    // Objects.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const ViewTemplate& view, SceneObject* parent);
    // A copy of `original` with its components and children. The copy's root is named
    // "<name>(Clone)". With worldPositionStays the copy keeps the original's world placement.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, bool worldPositionStays = false);
    // Copies the component's object and returns the matching component of the copy.
    template <class T>
    T& Instantiate(const T& component, SceneObject* parent, bool worldPositionStays = false)
    {
        CloneMap map;
        InstantiateWithMap(component.Owner(), parent, worldPositionStays, map);
        return *map.MapComponent(const_cast<T*>(&component));
    }
    // Destroy is deferred: the object (with its children) or component stays usable until the
    // scene's next flush - right after this frame's component updates, at the scheduler's end of
    // frame, or at the next BuildDrawList, whichever comes first - then OnDisable/OnDestroy run
    // and handles report it gone. A pending object is no longer drawn or hit.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Destroys at once.
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);

    int RootCount() const { return static_cast<int>(roots_.size()); }
    SceneObject& GetRoot(int index) const { return *roots_.at(static_cast<std::size_t>(index)); }
    std::vector<SceneObject*> Roots() const;
    // First object with this name, depth first over the roots, inactive ones included.
    SceneObject* FindObject(std::string_view name) const;

    // Screen and canvases.
    void SetScreenSize(Vector2 pixels);
    Vector2 ScreenSize() const { return screenSize_; }
    // Named sorting layers, back to front. "Default" is always there, first unless listed.
    void SetSortingLayers(std::vector<std::string> names);
    const std::vector<std::string>& SortingLayers() const { return sortingLayers_; }
    // Position of a layer in the order; unknown names count as "Default".
    int SortingLayerValue(const std::string& name) const;

    // Frame.
    // Runs the layout of every changed canvas now (the "force update canvases" of the platform).
    void ForceUpdateCanvases();
    bool NeedsRedraw() const { return drawDirty_; }
    // Runs pending destroys and layout, then returns the draw list and clears NeedsRedraw.
    const DrawList& BuildDrawList();
    // Every graphic in draw order (back to front), also those not drawn (hidden mask graphics),
    // with their clipping: what raycasters test against.
    const DrawList& GraphicOrder();

    // Input.
    EventSystem& Events() const { return *events_; }
    void PointerDown(int pointerId, Vector2 screen);
    void PointerMove(int pointerId, Vector2 screen);
    void PointerUp(int pointerId, Vector2 screen);
    void PointerCancel(int pointerId);
    // A synthetic touch (e.g. replaying the touch that woke the screen): a press, a release, or both.
    void InjectPointer(Vector2 screen, bool press, bool release, int pointerId = 0);
    // Mouse wheel (or two-finger scroll) at a point: positive y scrolls down.
    void Scroll(Vector2 screen, Vector2 delta);
    // Raw touches of the current frame (after this frame's queued input was applied).
    const std::vector<TouchState>& Touches() const { return touches_; }

    // An exception thrown by a component hook is reported here and ends only that call.
    void SetErrorHandler(std::function<void(const std::string&)> handler) { errorHandler_ = std::move(handler); }

    // Internal bookkeeping used by objects and components.
    // Without an object the whole scene is laid out again; with one only the layout around it.
    void GeometryChanged();
    void GeometryChanged(SceneObject& where);
    void MarkLayoutDirty();
    void MarkLayoutDirty(SceneObject& where);
    // A child came or went: only a parent that lays out its children needs a new pass; the
    // child itself is marked where it arrives.
    void ChildrenChanged(SceneObject& parent);
    void MarkDrawDirty()
    {
        drawDirty_ = true;
        ++drawStamp_;
    }
    int NextInstanceId() { return ++lastInstanceId_; }
    // Calls a hook, reporting an exception instead of letting it escape.
    template <class F>
    void Guard(const char* what, F&& hook)
    {
        try {
            hook();
        } catch (const std::exception& e) {
            ReportError(what, e.what());
        }
    }
    void ReportError(const char* what, const char* message) const;

private:
    friend class SceneObject;

    struct InputEvent {
        enum class Kind { Down, Move, Up, Cancel, Scroll } kind;
        int pointerId;
        Vector2 position;
        Vector2 delta;
    };

    void Frame();
    void RegisterUpdate(Component& c);
    void UnregisterUpdate(Component& c);
    void RunUpdates();
    void FlushDestroys();
    void DestroyNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void ApplyInput();
    void RunLayoutIfDirty();
    void AddRoot(std::unique_ptr<SceneObject> object, int index = -1);
    std::unique_ptr<SceneObject> DetachRoot(SceneObject& object);
    SceneObject& InstantiateWithMap(const SceneObject& original, SceneObject* parent, bool worldPositionStays, CloneMap& map);
    void UpdateTouches(const InputEvent& e);
    // A destroyed object leaves the dirty list.
    void ForgetLayoutDirty(SceneObject& object);
    // A list of children, roots or components changed: walks over a list look it up again.
    void StructureChanged() { ++structureVersion_; }

    Scheduler& scheduler_;
    // Objects whose layout changed since the last pass, when not the whole scene did.
    std::vector<SceneObject*> dirtyLayoutObjects_;
    std::vector<SceneObject*> spareDirtyList_;
    ChildList roots_;
    int lastInstanceId_ = 0;
    std::uint64_t structureVersion_ = 0;
    bool layoutDirty_ = true;
    bool drawDirty_ = true;
    bool inLayout_ = false;
    bool inUpdate_ = false;
    std::vector<Component*> updates_;
    std::vector<ObjectHandle> pendingObjects_;
    std::vector<Handle<Component>> pendingComponents_;
    Vector2 screenSize_{1080, 1920};
    std::vector<std::string> sortingLayers_{"Default"};
    std::unique_ptr<EventSystem> events_;
    std::vector<InputEvent> input_;
    std::vector<TouchState> touches_;
    std::uint64_t drawStamp_ = 1;
    std::uint64_t orderStamp_ = 0;
    DrawList graphicOrder_;
    DrawList drawList_;
    std::function<void(const std::string&)> errorHandler_;
    Subscription updateHook_;
    Subscription endOfFrameHook_;
};

} // namespace engine
