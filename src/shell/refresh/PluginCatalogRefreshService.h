#pragma once

#include "engine/loop/Clock.h"
#include "engine/reactive/Disposable.h"
#include "shell/refresh/PullRefreshSpinner.h"

#include <functional>

namespace engine {
class ScrollRect;
} // namespace engine

namespace PVA::GUI {

// Pulling the plugin catalog's list down past its top (or at its bottom) asks the desktop for the
// catalog again, shows the network preloader meanwhile, and redraws the open catalog menu half a
// second after the catalog has arrived. Main thread only.
class PluginCatalogRefreshService {
public:
    static constexpr engine::Duration HideDelay = std::chrono::milliseconds(500);
    // A desktop that never answers does not leave the spinner and the preloader running for ever.
    static constexpr engine::Duration RefreshTimeout = std::chrono::seconds(10);

    struct Services {
        std::function<void()> StartNetworkPreloader;
        std::function<void()> StopNetworkPreloader;
        // Asks for a fresh catalog; `done` runs once it is there.
        std::function<void(std::function<void()> done)> RefreshCatalog;
        // The open dropdown re-entered in place.
        std::function<void()> ReloadCurrentState;
    };

    PluginCatalogRefreshService(engine::Scene& scene, engine::Scheduler& scheduler, PullRefreshSpinner::Parts spinner,
                                PullRefreshSpinner::Offsets offsets, Services services);

    bool IsRefreshing() const { return isRefreshing_; }
    const PullRefreshSpinner& Spinner() const { return spinner_; }

    void OnPluginCatalogBeginDrag(engine::ScrollRect& scroll);

private:
    void OnInputCompleted();
    void OnPluginCatalogRefreshed(unsigned refresh);
    void EndRefresh(bool answered);
    void Run(const std::function<void()>& action) const;

    engine::Scheduler& scheduler_;
    Services services_;
    PullRefreshSpinner spinner_;
    bool isRefreshing_ = false;
    // Which refresh an answer belongs to: a late answer of an ended one is ignored.
    unsigned refresh_ = 0;
    engine::Subscription hideTimer_;
    engine::Subscription timeout_;
    engine::Subscription beginDrag_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace PVA::GUI
