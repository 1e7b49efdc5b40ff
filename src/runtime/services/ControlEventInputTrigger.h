#pragma once

#include "engine/loop/Clock.h"
#include "engine/reactive/Disposable.h"
#include "runtime/services/ControlDragActionHandler.h"
#include "runtime/services/ControlHoldClickActionHandler.h"
#include "runtime/services/ControlLongClickActionHandler.h"
#include "runtime/services/ControlScrollActionHandler.h"
#include "runtime/services/TouchInput.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {
class ControlFacade;
class ControlView;
} // namespace PVA::GUI

namespace PVA::GUI::Services {

enum class PointerMode { None = 0, Down = 1, Up = 2, Drag = 3, Pressed = 4 };

// Turns the pointer events of one control's view into taps, long taps, holds and, on a touchpad
// emulator, pointer moves and scrolls (view mode).
// Main thread; the per-frame step and the hold timer run on the given scheduler.
class ControlEventInputTrigger final : public engine::IDisposable {
public:
    struct Settings {
        // How long a finger stays down before the press becomes a long tap, in seconds.
        float PressDelayTime = 0.5f;
        std::function<bool()> IsViewMode;
        // The scene's touches, read by the drag and scroll steps.
        TouchInput Touches;
        std::function<bool()> IsEditorMode;
        // Where a long tap opens the control's context menu; none opens no menu.
        std::shared_ptr<IControlContextMenus> ContextMenus;
    };

    ControlEventInputTrigger(engine::Scheduler& scheduler, Settings settings);
    ~ControlEventInputTrigger() override;

    // What the control's facade does with the gestures; each may be empty.
    struct Hooks {
        std::function<void()> clickDown;
        std::function<void()> clickUp;
        std::function<void()> pressed;
        std::function<void()> beginDrag;
        std::function<void()> endDrag;
    };

    // Binds the trigger to one control and its view's pointer commands; the view may be absent
    // when the caller feeds the pointer callbacks itself. The facade, when given, outlives the
    // trigger and carries the editor's input.
    void Initialize(std::shared_ptr<Core::Models::ControlModel> model, ControlView* view, ControlFacade* facade = nullptr);
    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    void Dispose() override;

    PointerMode Mode() const { return mode_; }
    bool IsControlInteractable() const;
    bool IsSlaveInEditorMode() const;
    bool ItsBeenLongTap() const;
    bool MoreThanOneFingerDown() const;

    void OnPointerDown();
    void OnPointerUp();
    void OnPointerClick();
    void OnPointerBeginDrag();
    void OnPointerDrag();
    void OnPointerEndDrag();
    void Tick();
    const ControlScrollActionHandler& ScrollHandler() const { return *scroll_; }

private:
    void OnPointerPress();
    void OnPointerLongTap();
    void OnSingleClickAction();
    bool IsViewMode() const;
    bool IsEditorRoute() const;
    // The compound control a part of one acts for; none for a control that is no part.
    std::shared_ptr<Core::Models::ControlModel> CompoundBase() const;
    // The control a tap in the editor is about: its compound base, its master, or itself.
    std::shared_ptr<Core::Models::ControlModel> MainModel() const;
    // Runs the frame step only while it has work: a finger down (Down, Pressed) or a drag over a
    // touchpad emulator; an idle control costs nothing per frame.
    void UpdateFrameStep();

    engine::Scheduler& scheduler_;
    Settings settings_;
    std::shared_ptr<Core::Models::ControlModel> model_;
    ControlFacade* facade_ = nullptr;
    Hooks hooks_;
    std::optional<ControlHoldClickActionHandler> hold_;
    std::optional<ControlLongClickActionHandler> longClick_;
    std::optional<ControlDragActionHandler> drag_;
    std::optional<ControlScrollActionHandler> scroll_;
    PointerMode mode_ = PointerMode::None;
    float secondsFromDownEvent_ = 0;
    // When the finger came down: the frame that brought it may have lasted long before it did.
    engine::Duration downAt_{};
    float longTapTimer_ = 0;
    // Set when the long tap fired: the click that ends this press is no tap.
    bool longTapFired_ = false;
    // Set by a drag: a click that a platform still sends after a drag is no tap.
    bool dragged_ = false;
    // Another finger was on the screen during the press (a pinch): its lift is no tap.
    bool multiTouch_ = false;
    engine::CompositeDisposable subscriptions_;
    engine::Subscription frameStep_;
};

} // namespace PVA::GUI::Services
