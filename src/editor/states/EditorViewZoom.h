#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Vector2.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "model/values/GSize.h"

#include <functional>
#include <memory>

namespace engine {
class GestureRecognizer;
class SceneObject;
} // namespace engine

namespace PVA::Core::States {

// Zooms the editor view with a pinch and moves a zoomed view with one finger, keeping the scaled
// layout over the whole screen. Works on the screen helper's editor view; does nothing without
// one. Main thread only.
class EditorViewZoom {
public:
    struct Services {
        // The authored bounds of the view's scale, per axis.
        engine::Vector2 minScale{1, 1};
        engine::Vector2 maxScale{1, 1};
        // The finger is over the app's chrome rather than the layout.
        std::function<bool()> inputInGui;
        // The grid is at rest (no drag or resize) and no popup is open: a pan may move the view.
        std::function<bool()> viewMayMove;
    };

    EditorViewZoom() = default;
    explicit EditorViewZoom(Services services) : services_(std::move(services)) {}

    // The scale after one pinch step: a bound exceeded on either axis gives that bound whole.
    static engine::Vector2 ZoomedScale(engine::Vector2 scale, float multiplier, engine::Vector2 minScale, engine::Vector2 maxScale);
    // The anchored position nearest to `position` at which content of `scale` still covers `canvas`.
    static engine::Vector2 ValidatedPosition(engine::Vector2 position, engine::Vector2 scale, Models::GSize canvas);

    // Listens to the gestures from a fresh start.
    void Start();
    // Stops listening and puts the view back at (0, 0), scale 1.
    void Stop();
    // Once per frame: follows a one-finger pan.
    void Update();

private:
    using GestureType = Signals::GlobalInputEventGestureType;

    void OnInput(const Signals::GlobalInputEventSignalData& data);
    void Handle(const Signals::GlobalInputEventSignalData& data);
    void BeginZoom(const engine::GestureRecognizer* gesture);
    void ZoomStep(const engine::GestureRecognizer* gesture);
    void MoveBy(engine::Vector2 delta);
    void Validate();
    engine::SceneObject* View() const;
    bool ScaledAwayFromOne() const;
    // The first touch, or nothing when no finger is down.
    bool Pointer(engine::Vector2& position) const;

    Services services_;
    engine::Subscription input_;
    engine::SceneObject* platform_ = nullptr;
    engine::Vector2 zoomPoint_;
    engine::Vector2 previousZoomPoint_;
    engine::Vector2 distance_;
    bool canScaleMove_ = false;
    bool canPan_ = false;
    engine::Vector2 panDeltaPosition_;
    GestureType currentGesture_ = GestureType::None;
};

} // namespace PVA::Core::States
