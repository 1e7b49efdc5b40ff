#pragma once

#include "engine/container/Hooks.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/ViewTemplate.h"
#include "foundation/events/catalogue/AppEvents.h"

namespace engine {
class Scene;
class SceneObject;
}

namespace PVA::GUI {
class SettingsMenu;
}

namespace PVA::Core::Services {

class DimmerScreen;

// Dims the screen after a delay without touches: an overlay fades in over `_fadeDuration` seconds
// to the target brightness; the next touch (or the return from the background) removes it.
class ScreenDimmerService final : public engine::ITickable, public engine::IDisposable {
public:
    // screenTemplate: the overlay, a DimmerScreen on its root; dimmImageParent: the GUI root view.
    // Keeps the screen on, and takes the delay from the settings menu, following its changes.
    ScreenDimmerService(engine::ViewTemplate screenTemplate, engine::SceneObject& dimmImageParent,
                        GUI::SettingsMenu& settingsMenu, engine::Scene& scene);

    void Tick() override;
    void Dispose() override;

    // fadeStrength in percent: how much darker the dimmed screen is.
    void SetSettings(float fadeDuration, int fadeStrength);
    void SetFadeDelay(float delay) { fadeStartDelay_ = delay; }
    void ResetDimmer();

    // 1 without the overlay.
    float Brightness() const;
    void SetBrightness(float value);
    bool IsAlreadyInFade() const;

    float FadeBrightness() const { return fadeBrightness_; }
    float FadeDuration() const { return fadeDuration_; }
    float FadeStartDelay() const { return fadeStartDelay_; }

private:
    void OnAppStateChanged(const Signals::AppStateChangedEvent::SignalData& data);
    double Now() const;

    float fadeDuration_ = 1.0f;
    int fadeStrength_ = 50;
    float fadeBrightness_ = 0.5f;
    double lastInputTime_ = 0;
    engine::Handle<DimmerScreen> instance_;
    engine::ViewTemplate screenTemplate_;
    float fadeStartDelay_;
    engine::Subscription fadeUpdateSubscription_;
    engine::ObjectHandle dimmImageParent_;
    engine::Scene& scene_;
    engine::Subscription appState_;
};

} // namespace PVA::Core::Services
