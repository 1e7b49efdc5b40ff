#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"
#include "foundation/app/ApplicationOrientation.h"

#include <memory>

namespace PVA::GUI {

class ITweenRemoteControl;
class PresetsMenuPanelView;

// Switches the presets panel between its strip along the editor (small) and the big panel that
// covers the overlay's content in portrait: the big panel's size is tweened open or shut and the
// list is loaded again into the content area of the panel shown. What else each switch shows or
// hides is up to the subscribers of OnOpenBigPanel and OnOpenSmallPanel; the switcher never
// activates the big panel itself. Main thread only.
class PresetsMenuPanelSwitcher final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void OnDestroy() override;

    // Run by the panel after its own wake-up on each enabling: the first time the switcher wakes
    // (the big panel put away, the list drawn small); then the turn of the screen is replayed.
    void OnPanelEnabled();
    void DrawInSmallPanel();
    void DrawInBigPanel();
    bool IsBigPanelOpen() const { return isBigPanelOpen_; }
    void SetIsBigPanelOpen(bool open) { isBigPanelOpen_ = open; }

    engine::ObjectHandle _bigPanel;
    engine::ObjectHandle _smallPanel;
    engine::ObjectHandle _openBigPanelButton;
    engine::Signal<> OnOpenBigPanel;
    engine::Signal<> OnOpenSmallPanel;

private:
    void WakeUp();
    void OnOrientationChanged(Core::States::ApplicationOrientation orientation);
    void StopTweens();
    // The tween of the big panel's size, its duration that of the slide transition.
    std::shared_ptr<ITweenRemoteControl> TweenBigPanel(float width, float height);

    engine::Handle<PresetsMenuPanelView> _presetsMenuPanelView;
    std::shared_ptr<ITweenRemoteControl> _hideTween;
    std::shared_ptr<ITweenRemoteControl> _openTween;
    bool isBigPanelOpen_ = false;
    bool woken_ = false;
    engine::Subscription orientation_;
};

} // namespace PVA::GUI
