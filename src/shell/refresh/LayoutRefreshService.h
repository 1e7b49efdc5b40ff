#pragma once

#include "engine/loop/Clock.h"
#include "engine/reactive/Disposable.h"
#include "shell/refresh/PullRefreshSpinner.h"

#include <vector>

namespace engine {
class Scene;
class Scheduler;
} // namespace engine

namespace PVA::GUI {

class ControlFacade;
class IDialogMenuStateController;

// Pulling the layout down in view mode asks the desktop for the active layout again: the spinner
// follows the pull, spins while the desktop answers, and shrinks away half a second after the
// layout has arrived (with the refreshed hint when that layout was drawn). Also answers the
// refresh, share and unsubscribe commands. Main thread only.
class LayoutRefreshService {
public:
    static constexpr engine::Duration HideDelay = std::chrono::milliseconds(500);
    // A desktop that never answers does not leave the spinner spinning and pulls refused for ever.
    static constexpr engine::Duration RefreshTimeout = std::chrono::seconds(10);

    // Without a dialog machine the share and unsubscribe commands do nothing.
    LayoutRefreshService(engine::Scene& scene, engine::Scheduler& scheduler, PullRefreshSpinner::Parts spinner,
                         PullRefreshSpinner::Offsets offsets, IDialogMenuStateController* dialogs);

    bool IsRefreshing() const { return isRefreshing_; }
    const PullRefreshSpinner& Spinner() const { return spinner_; }
    // No pull on sliders and touchpads; inside a scroll view only at its top, or at its bottom
    // unless the dragged control's own content is larger than its viewport.
    static bool CanStartRefresherAnimationJob(const ControlFacade& facade);

    void OnControlBeginDrag(const ControlFacade& facade);
    void OnLayoutReceived();
    void RefreshLayoutJob();

private:
    // The spinner goes; the refreshed hint shows when a layout came and was drawn.
    void EndRefresh(bool refreshed);

    engine::Scheduler& scheduler_;
    IDialogMenuStateController* dialogs_;
    PullRefreshSpinner spinner_;
    bool isRefreshing_ = false;
    bool hiding_ = false;
    // Whether the desktop's last layout was drawn: one that was not is no refresh to announce.
    bool layoutDrawn_ = true;
    engine::Subscription hideTimer_;
    engine::Subscription timeout_;
    std::vector<engine::Subscription> subscriptions_;
};

} // namespace PVA::GUI
