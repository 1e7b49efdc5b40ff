/*
 * Handles the pull on the presets list and the refresh it leads to. A completed pull subscribes to
 * the presets notice, requests the catalog and arms a timeout. The notice replaces the timeout
 * with the hide delay, and either timer calls EndRefresh.
 */
#include "shell/refresh/PresetRefreshService.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"

namespace PVA::GUI {

PresetRefreshService::PresetRefreshService(engine::Scene& scene, engine::Scheduler& scheduler, PullRefreshSpinner::Parts spinner,
                                           PullRefreshSpinner::Offsets offsets, Services services)
    : scheduler_(scheduler), services_(std::move(services)), base_(spinner.Base ? spinner.Base->GetHandle() : engine::ObjectHandle{}),
      spinner_(scene, scheduler, spinner, offsets, PullRefreshSpinner::Axis::Horizontal)
{
    // Done in the body, once all members exist, because the subscriber is handed this object.
    if (services_.SubscribeBeginDrag) {
        beginDrag_ = services_.SubscribeBeginDrag(*this);
    }
}

void PresetRefreshService::OnPresetPanelBeginDrag(engine::ScrollRect& scroll)
{
    if (!PullRefreshSpinner::AtEnd(scroll.HorizontalNormalizedPosition())) {
        return;
    }
    if (auto* base = base_.Get(); base && services_.CentreY) {
        // Changes y alone: x is the pull's axis, and the spinner keeps the y it finds here.
        const auto at = base->Transform().AnchoredPosition();
        base->Transform().SetAnchoredPosition({at.x, services_.CentreY(scroll.Owner().Transform())});
    }
    spinner_.StartPull([this](PullRefreshSpinner::Outcome outcome) {
        if (outcome == PullRefreshSpinner::Outcome::Completed) {
            RefreshPresetsJob();
        } else if (!isRefreshing_) {
            spinner_.MoveSpinnerToStartPos();
        }
    });
}

void PresetRefreshService::RefreshPresetsJob()
{
    isRefreshing_ = true;
    // Listening starts before the request, so an answer given during the request is not missed.
    if (services_.SubscribePresetsReceived) {
        presetsReceived_ = services_.SubscribePresetsReceived(*this);
    }
    if (services_.RequestPresetCatalog) {
        services_.RequestPresetCatalog();
    }
    spinner_.MoveSpinnerToDestinationPosAndStartToSpin();
    timeout_ = scheduler_.After(RefreshTimeout, [this] { EndRefresh(); });
}

void PresetRefreshService::OnPresetCatalogUpdated()
{
    presetsReceived_ = {};
    if (!isRefreshing_) {
        return;
    }
    timeout_ = {};
    hideTimer_ = scheduler_.After(HideDelay, [this] { EndRefresh(); });
}

void PresetRefreshService::EndRefresh()
{
    // After a timeout the subscription is still open; dropping it stops a late catalog from being
    // taken as an answer.
    presetsReceived_ = {};
    timeout_ = {};
    spinner_.HideSpinnerAndReset([this] { isRefreshing_ = false; });
}

} // namespace PVA::GUI
