#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Signal.h"
#include "foundation/events/catalogue/AppEvents.h"

#include <memory>

namespace engine {
class GestureHost;
class GestureRecognizer;
class PanGestureRecognizer;
class ScaleGestureRecognizer;
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::Core::Services {

// The editor's gestures: a two-finger pinch zooms, a one-finger pan over the editor view moves
// it. The pan waits for the pinch to fail, so a pinch never pans. Both are reported as app-wide
// input; the app-mode states decide what they do. The recognisers stay in the host for the
// handler's life; the host must outlive the handler. Main thread only.
class EditorInputHandler {
public:
    using SignalData = Signals::GlobalInputEventSignalData;
    using GestureType = Signals::GlobalInputEventGestureType;

    // `editorView`: only touches that begin over it pan; the whole screen when none.
    EditorInputHandler(engine::GestureHost& host, const engine::Scene& scene, engine::SceneObject* editorView);
    ~EditorInputHandler();
    EditorInputHandler(const EditorInputHandler&) = delete;
    EditorInputHandler& operator=(const EditorInputHandler&) = delete;

    engine::Signal<const SignalData&> OnReceiveInput;

private:
    void OnPan(engine::GestureRecognizer& gesture);
    void OnZoom(engine::GestureRecognizer& gesture);

    engine::GestureHost& host_;
    const engine::Scene& scene_;
    std::shared_ptr<engine::PanGestureRecognizer> pan_;
    std::shared_ptr<engine::ScaleGestureRecognizer> scale_;
    engine::CompositeDisposable subscriptions_;
};

} // namespace PVA::Core::Services
