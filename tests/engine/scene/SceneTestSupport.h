/*
 * Gives scene tests event-recording components and short builders for boxes, images and hit lists.
 * The recorders turn engine callbacks into strings in a shared log, so a test creates one log,
 * passes it to its components, drives the scene and compares the entries in order. Cloned
 * recorders keep writing to the same log, and the owner's name in each entry tells the objects
 * apart.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Image.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace scene_test {

using Log = std::shared_ptr<std::vector<std::string>>;

// The log starts empty and lives as long as the test or any recorder holds a pointer to it, so it
// can still be read after the recorders are destroyed.
inline Log NewLog()
{
    return std::make_shared<std::vector<std::string>>();
}

// The names of the objects a pointer at `at` hits, topmost first.
inline std::vector<std::string> HitNames(engine::Scene& scene, engine::Vector2 at)
{
    // Keeps the order and any repeats of the raycast result, and stays empty when nothing is hit.
    std::vector<std::string> names;
    for (const auto& hit : scene.Events().RaycastAll(at)) {
        names.push_back(hit.gameObject->Name());
    }
    return names;
}

// Records its lifecycle hooks as "<object>:<hook>".
class LifecycleRecorder : public engine::Component {
public:
    explicit LifecycleRecorder(Log log) : log_(std::move(log)) {}
    // The copy constructor copies the shared pointer, not the vector, so hooks of a clone appear
    // in the same sequence as those of its source.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LifecycleRecorder>(*this); }

    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override { Add("Update"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    // The name is read when the hook runs, so an object renamed after creation is logged under its
    // new name.
    void Add(const char* hook) { log_->push_back(Owner().Name() + ":" + hook); }
    Log log_;
};

// Records every pointer event it gets as "<object>:<event>".
class PointerRecorder : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    explicit PointerRecorder(Log log) : log_(std::move(log)) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PointerRecorder>(*this); }

    void OnPointerEnter(engine::PointerEventData&) override { Add("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Add("exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Add("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Add("up"); }
    void OnPointerClick(engine::PointerEventData& data) override
    {
        Add("click");
        // The count is kept beside the log, so the entry reads the same for single and repeated
        // clicks. Only the latest click's count remains.
        lastClickCount = data.clickCount;
    }

    int lastClickCount = 0;

protected:
    // Protected because DragRecorder logs its own events through it, which puts pointer and drag
    // events in one sequence.
    void Add(const char* what) { log_->push_back(Owner().Name() + ":" + what); }
    Log log_;
};

// Also records the drag events.
class DragRecorder : public PointerRecorder,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    using PointerRecorder::PointerRecorder;
    // Overridden again because the inherited Clone would build a plain PointerRecorder and the
    // copy would lose its drag handlers.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DragRecorder>(*this); }

    void OnInitializePotentialDrag(engine::PointerEventData&) override { Add("potential"); }
    void OnBeginDrag(engine::PointerEventData&) override { Add("begin"); }
    void OnDrag(engine::PointerEventData& data) override
    {
        Add("drag");
        // Overwritten on each drag event, so after a drag it holds the last movement, not the
        // total.
        lastDelta = data.delta;
    }
    void OnEndDrag(engine::PointerEventData&) override { Add("end"); }

    engine::Vector2 lastDelta;
};

// A child object of `parent` with a rect of `size` at `position` (anchored at the parent's centre).
inline engine::SceneObject& MakeBox(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                                    engine::Vector2 size, engine::Vector2 position = {})
{
    engine::SceneObject& o = scene.CreateObject(name, parent);
    // The size delta equals the real size only while the two anchors coincide. A test that spreads
    // the anchors must set it again.
    o.Transform().SetSizeDelta(size);
    o.Transform().SetAnchoredPosition(position);
    return o;
}

// A box with a solid image.
inline engine::Image& MakeImage(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                                engine::Vector2 size, engine::Vector2 position = {})
{
    // Returns the image, not the object, so the caller can go on to configure the component.
    return MakeBox(scene, name, parent, size, position).AddComponent<engine::Image>();
}

} // namespace scene_test
