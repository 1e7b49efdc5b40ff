/*
 * Turns the state changes of a pinch and a pan recogniser into signals that carry the recogniser
 * itself, so a subscriber reads distances or scale from it. The constructor configures both,
 * subscribes to them and hands them to the host; OnPan and OnZoom then map each state to a gesture
 * type. Nothing is remembered between callbacks.
 */
#include "editor/input/EditorInputHandler.h"

#include "engine/scene/Scene.h"
#include "engine/scene/gestures/GestureHost.h"
#include "engine/scene/gestures/PanGestureRecognizer.h"
#include "engine/scene/gestures/ScaleGestureRecognizer.h"

namespace PVA::Core::Services {

EditorInputHandler::EditorInputHandler(engine::GestureHost& host, const engine::Scene& scene, engine::SceneObject* editorView)
    : host_(host), scene_(scene)
{
    scale_ = std::make_shared<engine::ScaleGestureRecognizer>();
    scale_->SetZoomSpeed(1);
    scale_->SetThresholdUnits(0.01F);
    scale_->AllowSimultaneousExecutionWithAllGestures();
    pan_ = std::make_shared<engine::PanGestureRecognizer>();
    pan_->SetThresholdUnits(0.1F);
    pan_->SetView(editorView);
    pan_->RequireGestureRecognizerToFail(scale_);
    // The editor view is also where View mode draws its layout: this pan must not take the view's
    // swipes and presses away from it.
    pan_->AllowSimultaneousExecutionWithAllGestures();
    // Subscribed before the host gets the recognisers, so no state change can come before its
    // listener.
    subscriptions_.Add(pan_->StateUpdated([this](engine::GestureRecognizer& g) { OnPan(g); }));
    subscriptions_.Add(scale_->StateUpdated([this](engine::GestureRecognizer& g) { OnZoom(g); }));
    host_.AddGesture(pan_);
    host_.AddGesture(scale_);
}

EditorInputHandler::~EditorInputHandler()
{
    // Listeners go first, so a state change caused by the removal cannot call into a handler being
    // destroyed.
    subscriptions_.Dispose();
    host_.RemoveGesture(*pan_);
    host_.RemoveGesture(*scale_);
}

void EditorInputHandler::OnPan(engine::GestureRecognizer& gesture)
{
    // Tested before the finger count, so a failed pan is reported even with two fingers down.
    if (gesture.State() == engine::GestureState::Failed) {
        OnReceiveInput.Invoke(SignalData{GestureType::PanFailed, pan_});
        return;
    }
    if (scene_.Touches().size() > 1) {
        return;
    }
    switch (gesture.State()) {
    case engine::GestureState::Began:
        OnReceiveInput.Invoke(SignalData{GestureType::PanStart, pan_});
        break;
    case engine::GestureState::Executing:
        OnReceiveInput.Invoke(SignalData{GestureType::Pan, pan_});
        break;
    case engine::GestureState::Ended:
        OnReceiveInput.Invoke(SignalData{GestureType::PanEnd, pan_});
        break;
    default:
        break;
    }
}

void EditorInputHandler::OnZoom(engine::GestureRecognizer& gesture)
{
    switch (gesture.State()) {
    case engine::GestureState::Began:
        OnReceiveInput.Invoke(SignalData{GestureType::ZoomBegin, scale_});
        break;
    case engine::GestureState::Executing:
        // ZoomIn is sent for every Executing step, whichever way the fingers move.
        OnReceiveInput.Invoke(SignalData{GestureType::ZoomIn, scale_});
        break;
    case engine::GestureState::Ended:
    // A failed pinch also ends the zoom, so a subscriber that saw ZoomBegin is not left zooming.
    case engine::GestureState::Failed:
        OnReceiveInput.Invoke(SignalData{GestureType::ZoomEnd, scale_});
        break;
    default:
        break;
    }
}

} // namespace PVA::Core::Services
