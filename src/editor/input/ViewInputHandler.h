#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Vector2.h"
#include "foundation/events/catalogue/AppEvents.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GestureHost;
class GestureRecognizer;
class LongPressGestureRecognizer;
class PanGestureRecognizer;
class Scene;
class SwipeGestureRecognizer;
class TapGestureRecognizer;
enum class SwipeDirection;
} // namespace engine

namespace PVA::GUI {
class ControlFacade;
} // namespace PVA::GUI

namespace PVA::Core::Services {

// The screen-wide gestures of the view: taps, long presses and swipes, reported as app-wide
// input. A long press is not reported over the controls that take presses themselves, a swipe
// not over the controls that follow a finger sideways nor over the tool bar. The recognisers
// stay in the host for the handler's life; the host must outlive the handler. Main thread only.
class ViewInputHandler {
public:
    using SignalData = Signals::GlobalInputEventSignalData;
    using GestureType = Signals::GlobalInputEventGestureType;
    using Facades = std::vector<std::shared_ptr<GUI::ControlFacade>>;

    struct Services {
        // The facades of the drawn controls under a screen point, front-most first.
        std::function<Facades(engine::Vector2 screen)> controlsUnderScreenPos;
        // Whether a screen point lies on the tool bar; without it nothing does.
        std::function<bool(engine::Vector2 screen)> isOverToolBar;
    };

    ViewInputHandler(engine::GestureHost& host, const engine::Scene& scene, float pressDelaySeconds, Services services);
    ~ViewInputHandler();
    ViewInputHandler(const ViewInputHandler&) = delete;
    ViewInputHandler& operator=(const ViewInputHandler&) = delete;

    engine::Signal<const SignalData&> OnReceiveInput;

    GestureType CurrentGestureType() const { return current_; }
    void SetCurrentGestureType(GestureType type) { current_ = type; }
    bool IsGestureAllowed(GestureType type) const;

private:
    void OnPress(engine::GestureRecognizer& gesture);
    void OnTap(engine::GestureRecognizer& gesture);
    void OnPan(engine::GestureRecognizer& gesture);
    void OnSwipe(const std::shared_ptr<engine::SwipeGestureRecognizer>& swipe, GestureType type);
    void Raise(GestureType type, const std::shared_ptr<engine::GestureRecognizer>& gesture);

    engine::GestureHost& host_;
    const engine::Scene& scene_;
    Services services_;
    GestureType current_ = GestureType::None;
    Facades controlsBelowPointer_;
    std::shared_ptr<engine::LongPressGestureRecognizer> press_;
    std::shared_ptr<engine::TapGestureRecognizer> tap_;
    std::shared_ptr<engine::PanGestureRecognizer> pan_;
    std::vector<std::shared_ptr<engine::SwipeGestureRecognizer>> swipes_;
    // Every recogniser above, in the order the host runs them.
    std::vector<std::shared_ptr<engine::GestureRecognizer>> added_;
    engine::CompositeDisposable subscriptions_;
};

} // namespace PVA::Core::Services
