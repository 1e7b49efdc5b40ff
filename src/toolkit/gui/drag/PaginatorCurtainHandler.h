/*
 * Declares a component that uses a pan recogniser to learn when a pull starts and ends, and a
 * polling task to learn how far it went. Constructor has to run before Activate, which returns at
 * once without a gesture host. Settings are copied with the component; gesture, task and tween
 * state belongs to one instance and starts empty in a clone.
 */
#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Vector2.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "model/values/Range.h"
#include "toolkit/gui/drag/InputTaskService.h"
#include "toolkit/gui/drag/PanBinding.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GestureHost;
class GestureRecognizer;
class Image;
} // namespace engine

namespace PVA::GUI {

class IGuiScreenHelper;
class ITweenRemoteControl;
class UiLabel;

// The pull handle of the layout paginator: pulled far enough, it fires one swipe and springs
// back; the handle picture fades while it is pulled and fades back in afterwards.
class PaginatorCurtainHandler : public engine::Component {
public:
    using GestureType = Core::Signals::GlobalInputEventGestureType;

    PaginatorCurtainHandler() = default;
    PaginatorCurtainHandler(const PaginatorCurtainHandler& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PaginatorCurtainHandler>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void OnDestroy() override { Recycle(); }

    void Constructor(const IGuiScreenHelper& screenHelper, engine::GestureHost* gestureHost);
    // Switches the pan on (again); Activate(false) only drops it.
    void Activate(bool activate);
    // Drops the recogniser and the poll and ends a fade at full alpha; OnDestroy needs it because
    // the callbacks capture this.
    void Recycle();

    engine::Signal<> OnClick;
    // Raised when the pan starts, even if the pull never gets far enough for OnSwipe.
    engine::Signal<GestureType> OnBeginSwipe;
    engine::Signal<GestureType> OnSwipe;

    GestureType SwipeDirection{};
    // Upward travel in GUI units that makes a swipe; the fade divides by it, so it must not be
    // zero.
    float DistanceThreshold = 100;
    engine::ObjectHandle Handler;
    engine::Handle<engine::Image> HandlerPic;
    engine::Handle<UiLabel> Label;
    Core::Models::Range FadeRange{0, 1};

    static constexpr float kPanThreshold = 0.1f;
    static constexpr float kFadeBackSeconds = 1.f;
    static constexpr float kMoveBackSeconds = 0.5f;

private:
    void PanStateUpdated(engine::GestureRecognizer& pan);
    void OnPannedCallback(engine::Vector2 delta);
    void PanEnded();

    PanBinding _pan;
    engine::GestureHost* _gestureHost = nullptr;
    std::unique_ptr<InputTaskService> _inputTaskService;
    std::optional<InputTaskService::TaskData> _currentTask;
    engine::Vector2 _defaultPosition;
    std::vector<engine::Subscription> _disposables;
    // Net upward travel of the current pull, negative once the handle is below its starting point.
    float _panDistance = 0;
    std::shared_ptr<ITweenRemoteControl> _bntFadeTweener;
    std::shared_ptr<ITweenRemoteControl> _moveTweener;
};

} // namespace PVA::GUI
