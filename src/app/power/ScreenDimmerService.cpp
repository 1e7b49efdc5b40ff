/*
 * Works out from the idle time how bright the screen should be and shows it through an overlay
 * that is removed at full brightness. Tick drives it: a touch restarts the idle time and removes
 * the overlay, and once the delay has passed the brightness is stepped towards the target. The
 * current brightness is kept in the overlay itself, so a missing overlay reads as 1.
 */
#include "app/power/ScreenDimmerService.h"

#include "engine/device/IDevice.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/logging/AppLogger.h"
#include "app/power/DimmerScreen.h"
#include "menus/SettingsMenu.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace PVA::Core::Services {

using Signals::AppStateChangedEvent;
using States::ApplicationStateType;

namespace {

// Equal within a millionth of the larger magnitude, or within a few of the smallest floats.
bool Approximately(float a, float b)
{
    // The second term keeps the tolerance above zero when both values are 0, where the strict
    // comparison would otherwise fail.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

} // namespace

ScreenDimmerService::ScreenDimmerService(engine::ViewTemplate screenTemplate, engine::SceneObject& dimmImageParent,
                                         GUI::SettingsMenu& settingsMenu, engine::Scene& scene)
    : screenTemplate_(std::move(screenTemplate)), fadeStartDelay_(settingsMenu.GetSavedFadeTimeDelay()),
      dimmImageParent_(&dimmImageParent), scene_(scene)
{
    if (AndroidBridge::HasDevice()) {
        AndroidBridge::Device().KeepScreenOn();
    }
    appState_ = AppStateChangedEvent::SubscribeToken([this](const auto& data) { OnAppStateChanged(data); });
    // The saved delay was already taken in the initializer list, so just later changes are wanted.
    fadeUpdateSubscription_ = settingsMenu.FadeTimeDelay().SubscribeSkipCurrent([this](const float& delay) { SetFadeDelay(delay); });
    SetSettings(1.0f, 50);
}

void ScreenDimmerService::Dispose()
{
    fadeUpdateSubscription_.Dispose();
    appState_.Dispose();
}

double ScreenDimmerService::Now() const
{
    return std::chrono::duration<double>(scene_.GetScheduler().Time()).count();
}

void ScreenDimmerService::SetSettings(float fadeDuration, int fadeStrength)
{
    fadeDuration_ = fadeDuration;
    fadeStrength_ = fadeStrength;
    // A strength of 50 gives (100 - 50) / 100 = 0.5. A strength of 0 gives 1, which without an
    // overlay already counts as faded, so Tick makes none.
    fadeBrightness_ = static_cast<float>(100 - fadeStrength_) / 100.0f;
}

void ScreenDimmerService::ResetDimmer()
{
    lastInputTime_ = Now();
    SetBrightness(1.0f);
}

float ScreenDimmerService::Brightness() const
{
    const DimmerScreen* overlay = instance_.Get();
    return overlay ? overlay->GetBrightness() : 1.0f;
}

void ScreenDimmerService::SetBrightness(float value)
{
    DimmerScreen* overlay = instance_.Get();
    if (Approximately(value, 1.0f)) {
        if (overlay) {
            scene_.DestroyImmediate(overlay->Owner());
        }
        instance_.Reset();
        return;
    }
    if (!overlay) {
        engine::SceneObject* parent = dimmImageParent_.Get();
        // Without the parent nothing is made and Brightness() stays 1, so Tick tries again on its
        // next call.
        if (!parent) {
            return;
        }
        engine::SceneObject& made = scene_.Instantiate(screenTemplate_, parent);
        overlay = made.GetComponent<DimmerScreen>();
        if (!overlay) {
            MerrowinLab::Utils::AppLogger::PrintError("The dimmer template \"" + screenTemplate_.name + "\" has no DimmerScreen.");
            scene_.DestroyImmediate(made);
            return;
        }
        instance_ = overlay;
    }
    overlay->SetBrightness(value);
}

bool ScreenDimmerService::IsAlreadyInFade() const { return Approximately(Brightness(), fadeBrightness_); }

void ScreenDimmerService::Tick()
{
    const double now = Now();
    if (!scene_.Touches().empty()) {
        lastInputTime_ = now;
        SetBrightness(1.0f);
    }
    const double idle = now - lastInputTime_;
    if (idle > fadeStartDelay_ && !IsAlreadyInFade()) {
        // With a delay of 10 and a duration of 2, an idle time of 11 gives t = 0.5. The step
        // starts from the brightness already reached, not from 1, so steps add up across frames; t
        // = 1 lands on the target. A duration of 0 gives t = 1 at once.
        const double t = std::clamp((idle - fadeStartDelay_) / fadeDuration_, 0.0, 1.0);
        const float current = Brightness();
        SetBrightness(current + (fadeBrightness_ - current) * static_cast<float>(t));
    }
}

void ScreenDimmerService::OnAppStateChanged(const AppStateChangedEvent::SignalData& data)
{
    // Restarts the idle time, so time spent in the background does not count towards the delay.
    if (data.PreveAppState == ApplicationStateType::Background || data.CurrentAppState == ApplicationStateType::Launching) {
        ResetDimmer();
    }
}

} // namespace PVA::Core::Services
