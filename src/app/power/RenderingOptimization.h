#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/SubscriberList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector2.h"
#include "app/power/IRenderingOptimization.h"

namespace engine {
class Canvas;
class Scene;
class SceneObject;
}

namespace PVA::Core::Services {

// Switches drawing off after `inactivityDuration` seconds without input (and no soft keyboard
// open): the UI canvas is disabled, the GUI root deactivated and IsDisplayOn() turns false, which
// the app host reads to stop presenting frames. The touch that wakes it is replayed as a press on
// the UI two frames later and released on the first frame without input.
class RenderingOptimization final : public IRenderingOptimization {
public:
    static constexpr float DefaultInactivityDuration = 15.0f;
    // The replayed press has a pointer of its own, so the finger's own release cannot end it early.
    static constexpr int ReplayPointerId = -100;

    RenderingOptimization(engine::Scene& scene, engine::SceneObject* guiView, engine::Canvas* uiCanvas,
                          float inactivityDuration = DefaultInactivityDuration);

    void StopOptimization() override;
    void StartOptimization() override;
    void TempDisableOptimization() override;
    void SetInactivityDuration(float duration) override { inactivityDuration_ = duration; }
    // The GUI root object, for a host that makes it after this component (at composition).
    void SetGuiView(engine::SceneObject* guiView) { guiView_ = guiView; }

    // The host: draw frames only while this is true.
    bool IsDisplayOn() const { return displayOn_; }
    // Called just before drawing is switched off, while the scene still holds all it showed: a
    // host keeps that frame as what the screen goes on showing.
    engine::Subscription SubscribeToShutOff(std::function<void()> callback) { return shutOff_.Add(std::move(callback)); }
    bool IsEnabled() const { return isEnabled_; }
    // The host reports every key pressed; it counts as input in the next frame. In debug builds
    // P pauses power saving and R resumes it.
    void NotifyKeyDown(int key);

private:
    void Update();
    void StartInactivityRoutine();
    void WaitThenCheck();
    void StartPressReplay();
    void SwitchDisplay(bool on);
    void ReplayAt(engine::Vector2 position, bool pressed, bool released);
    bool FindInput();

    engine::Scene& scene_;
    engine::ObjectHandle guiView_;
    engine::Handle<engine::Canvas> uiCanvas_;
    float inactivityDuration_;
    engine::Subscription inactivityRoutine_;
    engine::Subscription simulatePressDownRoutine_;
    engine::Subscription update_;
    engine::Vector2 pointerPosition_;
    bool displayOn_ = true;
    engine::SubscriberList<> shutOff_;
    bool keyDown_ = false;
    bool isNeedToSimulateClickOnPress_ = false;
    bool isPressedDownAutomatically_ = false;
    // The timer starts with the first frame.
    bool isNeedToUpdateFromSystem_ = true;
    bool isEnabled_ = true;
};

} // namespace PVA::Core::Services
