#pragma once

#include "engine/loop/Clock.h"
#include "engine/reactive/Disposable.h"
#include "shell/refresh/PullRefreshSpinner.h"

#include <functional>

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

namespace PVA::GUI {

// Pulling the presets list to the left past its right end asks the desktop for the preset catalog
// again; the spinner, level with the list, shrinks away half a second after the presets arrived.
// Main thread only.
class PresetRefreshService {
public:
    static constexpr engine::Duration HideDelay = std::chrono::milliseconds(500);
    // No answer comes without the right to modify widgets: the spinner does not spin for ever.
    static constexpr engine::Duration RefreshTimeout = std::chrono::seconds(10);

    struct Services {
        // Subscribes the service's OnPresetCatalogUpdated to the presets-received notice.
        std::function<engine::Subscription(PresetRefreshService&)> SubscribePresetsReceived;
        std::function<void()> RequestPresetCatalog;
        // The y of a rectangle's centre in the spinner's space.
        std::function<float(const engine::RectTransform&)> CentreY;
        // Subscribes the service's OnPresetPanelBeginDrag to the presets list's drags.
        std::function<engine::Subscription(PresetRefreshService&)> SubscribeBeginDrag;
    };

    PresetRefreshService(engine::Scene& scene, engine::Scheduler& scheduler, PullRefreshSpinner::Parts spinner, PullRefreshSpinner::Offsets offsets,
                         Services services);

    bool IsRefreshing() const { return isRefreshing_; }
    const PullRefreshSpinner& Spinner() const { return spinner_; }

    void OnPresetPanelBeginDrag(engine::ScrollRect& scroll);
    // Ends the listening; a running refresh ends half a second later.
    void OnPresetCatalogUpdated();

private:
    void RefreshPresetsJob();
    void EndRefresh();

    engine::Scheduler& scheduler_;
    Services services_;
    engine::ObjectHandle base_;
    PullRefreshSpinner spinner_;
    bool isRefreshing_ = false;
    engine::Subscription presetsReceived_;
    engine::Subscription hideTimer_;
    engine::Subscription timeout_;
    engine::Subscription beginDrag_;
};

} // namespace PVA::GUI
