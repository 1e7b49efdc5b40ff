/*
 * Runs a catalog refresh from pull to redraw. A completed pull starts the preloader, takes a new
 * refresh number and requests the catalog; the answer must carry the current number to replace the
 * timeout with the hide delay. Both timers end in EndRefresh, which retires the number and hides
 * the spinner.
 */
#include "shell/refresh/PluginCatalogRefreshService.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "shell/events/PluginCatalogBeginDragEvent.h"

namespace PVA::GUI {

PluginCatalogRefreshService::PluginCatalogRefreshService(engine::Scene& scene, engine::Scheduler& scheduler, PullRefreshSpinner::Parts spinner,
                                                         PullRefreshSpinner::Offsets offsets, Services services)
    : scheduler_(scheduler), services_(std::move(services)), spinner_(scene, scheduler, spinner, offsets, PullRefreshSpinner::Axis::Vertical)
{
    beginDrag_ = PluginCatalogBeginDragEvent::SubscribeToken([this](const PluginCatalogBeginDragEventData& data) {
        if (auto* object = data.Scroll.Get()) {
            if (auto* scroll = object->GetComponent<engine::ScrollRect>()) {
                OnPluginCatalogBeginDrag(*scroll);
            }
        }
    });
}

void PluginCatalogRefreshService::Run(const std::function<void()>& action) const
{
    if (action) {
        action();
    }
}

void PluginCatalogRefreshService::OnPluginCatalogBeginDrag(engine::ScrollRect& scroll)
{
    const float p = scroll.VerticalNormalizedPosition();
    // Positions between the two ends are ordinary scrolling, so no pull starts there.
    if (!PullRefreshSpinner::AtEnd(p) && !PullRefreshSpinner::AtStart(p)) {
        return;
    }
    spinner_.StartPull([this](PullRefreshSpinner::Outcome outcome) {
        if (outcome == PullRefreshSpinner::Outcome::Completed) {
            OnInputCompleted();
        } else if (!isRefreshing_) {
            // A pull let go during a refresh leaves that refresh's spinner and preloader alone.
            spinner_.MoveSpinnerToStartPos();
            Run(services_.StopNetworkPreloader);
        }
    });
}

void PluginCatalogRefreshService::OnInputCompleted()
{
    Run(services_.StartNetworkPreloader);
    isRefreshing_ = true;
    // The first refresh gets number 1 and ending it raises the counter to 2, so an answer that
    // still carries 1 no longer matches.
    const unsigned refresh = ++refresh_;
    spinner_.MoveSpinnerToDestinationPosAndStartToSpin();
    timeout_ = scheduler_.After(RefreshTimeout, [this] { EndRefresh(false); });
    if (services_.RefreshCatalog) {
        // The callback may be kept longer than this service lives; the weak pointer is tested
        // before the service is touched.
        services_.RefreshCatalog([this, refresh, alive = std::weak_ptr<bool>(alive_)] {
            if (!alive.expired()) {
                OnPluginCatalogRefreshed(refresh);
            }
        });
    }
}

void PluginCatalogRefreshService::OnPluginCatalogRefreshed(unsigned refresh)
{
    if (!isRefreshing_ || refresh != refresh_) {
        return;
    }
    timeout_ = {};
    hideTimer_ = scheduler_.After(HideDelay, [this] { EndRefresh(true); });
}

void PluginCatalogRefreshService::EndRefresh(bool answered)
{
    timeout_ = {};
    ++refresh_;
    spinner_.HideSpinnerAndReset([this] { isRefreshing_ = false; });
    // After a timeout the menu is left as it is, but the preloader still has to stop.
    if (answered) {
        Run(services_.ReloadCurrentState);
    }
    Run(services_.StopNetworkPreloader);
}

} // namespace PVA::GUI
