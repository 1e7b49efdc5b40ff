#include "app/power/RenderingOptimization.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidKeyboardUtils.h"

#include <algorithm>
#include <chrono>

namespace PVA::Core::Services {

namespace {

engine::Duration Seconds(float seconds)
{
    return std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(seconds));
}

} // namespace

RenderingOptimization::RenderingOptimization(engine::Scene& scene, engine::SceneObject* guiView, engine::Canvas* uiCanvas,
                                             float inactivityDuration)
    : scene_(scene), guiView_(guiView), uiCanvas_(uiCanvas), inactivityDuration_(inactivityDuration)
{
    update_ = scene_.GetScheduler().OnUpdate([this] { Update(); });
}

void RenderingOptimization::StopOptimization()
{
    isEnabled_ = false;
    inactivityRoutine_.Dispose();
    simulatePressDownRoutine_.Dispose();
    // A press replayed before the stop is released now: nothing would release it later.
    if (isPressedDownAutomatically_) {
        ReplayAt(pointerPosition_, false, true);
        isPressedDownAutomatically_ = false;
    }
    SwitchDisplay(true);
}

void RenderingOptimization::StartOptimization()
{
    isEnabled_ = true;
    isNeedToUpdateFromSystem_ = true;
}

void RenderingOptimization::TempDisableOptimization() { isNeedToUpdateFromSystem_ = true; }

void RenderingOptimization::NotifyKeyDown([[maybe_unused]] int key)
{
    keyDown_ = true;
#ifndef NDEBUG
    if (key == 'P' || key == 'p') {
        StopOptimization();
    } else if (key == 'R' || key == 'r') {
        StartOptimization();
    }
#endif
}

bool RenderingOptimization::FindInput()
{
    const bool key = std::exchange(keyDown_, false);
    bool touched = false;
    for (const auto& touch : scene_.Touches()) {
        if (touch.fingerId != ReplayPointerId) {
            pointerPosition_ = touch.position;
            touched = true;
        }
    }
    return key || touched;
}

void RenderingOptimization::Update()
{
    if (!isEnabled_) {
        keyDown_ = false;
        return;
    }
    if (isNeedToUpdateFromSystem_) {
        isNeedToUpdateFromSystem_ = false;
        inactivityRoutine_.Dispose();
        SwitchDisplay(true);
    } else if (!FindInput()) {
        if (isPressedDownAutomatically_) {
            ReplayAt(pointerPosition_, false, true);
            isPressedDownAutomatically_ = false;
        }
        return;
    } else {
        inactivityRoutine_.Dispose();
        const bool wasOff = isNeedToSimulateClickOnPress_;
        SwitchDisplay(true);
        if (wasOff) {
            StartPressReplay();
        }
    }
    StartInactivityRoutine();
}

// Two frame ends, so the frame that started it is drawn, then the delay.
void RenderingOptimization::StartInactivityRoutine()
{
    engine::Scheduler& scheduler = scene_.GetScheduler();
    inactivityRoutine_ = scheduler.AtEndOfFrame([this, &scheduler] {
        inactivityRoutine_ = scheduler.AtEndOfFrame([this] { WaitThenCheck(); });
    });
}

void RenderingOptimization::WaitThenCheck()
{
    inactivityRoutine_ = scene_.GetScheduler().After(Seconds(inactivityDuration_), [this] {
        if (AndroidKeyboardUtils::IsKeyboardVisible()) {
            WaitThenCheck();
            return;
        }
        shutOff_.Notify();
        SwitchDisplay(false);
        isNeedToSimulateClickOnPress_ = true;
    });
}

// After two frame ends the woken GUI is live again and can take the press.
void RenderingOptimization::StartPressReplay()
{
    engine::Scheduler& scheduler = scene_.GetScheduler();
    simulatePressDownRoutine_ = scheduler.AtEndOfFrame([this, &scheduler] {
        simulatePressDownRoutine_ = scheduler.AtEndOfFrame([this] {
            ReplayAt(pointerPosition_, true, false);
            isPressedDownAutomatically_ = true;
        });
    });
}

void RenderingOptimization::SwitchDisplay(bool on)
{
    displayOn_ = on;
    if (on) {
        // Woken by anything: the next touch is an ordinary one, not a waking one to replay.
        isNeedToSimulateClickOnPress_ = false;
    }
    if (auto* canvas = uiCanvas_.Get()) {
        canvas->SetEnabled(on);
    }
    if (auto* gui = guiView_.Get()) {
        gui->SetActive(on);
    }
}

void RenderingOptimization::ReplayAt(engine::Vector2 position, bool pressed, bool released)
{
    scene_.InjectPointer(position, pressed, released, ReplayPointerId);
}

} // namespace PVA::Core::Services
