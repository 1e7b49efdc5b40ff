#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/pool/ViewObjectPool.h"
#include "shell/ToastView.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scheduler;
class TweenManager;
} // namespace engine

namespace PVA::Core::Signals {
struct CreateToastEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::GUI {

class ToastrView;

// Turns CreateToastEvent into toast cards stacked in the toast area, times them out (or keeps
// them until closed) and hides the Disconnected toasts once connected. Main thread only.
class ToastrController final {
public:
    // A card that outlives this is cut at once, without waiting for its fade.
    static constexpr float MaxCardSeconds = 5.0f;
    // Cards on screen at once: a newer one takes the oldest timed card's place, and a message
    // already on screen counts on its card, so a flood of notices stays a few cards.
    static constexpr std::size_t MaxCards = 4;

    ToastrController(ToastrView& view, engine::Scheduler& scheduler, engine::TweenManager& tweens,
                     std::function<bool()> notificationsAllowed);
    ~ToastrController();
    ToastrController(const ToastrController&) = delete;
    ToastrController& operator=(const ToastrController&) = delete;

    void OnCreateToastSignal(const Core::Signals::CreateToastEventSignalData& data);
    // Computes and stores how long the toast stays (seconds; -1 until closed).
    static float InitializeToastTimeout(Toast& toast);
    const std::vector<ToastView*>& ActiveToasts() const { return activeToasts_; }
    // Kept for this controller's life: the rule that moves the stack's foot with the screen.
    void KeepBottomRule(engine::Subscription rule) { bottomRule_ = std::move(rule); }

private:
    void CreateToast(const Toast& toast);
    void OnShowToast(ToastView& view);
    bool IsSameToastActive(const std::string& message) const;
    void UpdateToastsPosition();
    void HideAndReturnToast(ToastView& view);
    void HideCardsOf(Installers::ToastContextType context);
    void UpdateToastJob();

    engine::Scheduler& scheduler_;
    engine::TweenManager& tweens_;
    std::function<bool()> notificationsAllowed_;
    std::vector<ToastView*> activeToasts_;
    std::vector<ToastView*> setUp_;
    std::unique_ptr<Merrowin::Utils::ViewObjectPool<ToastView>> pool_;
    engine::Subscription toasts_;
    engine::Subscription status_;
    engine::Subscription networkState_;
    engine::Subscription connectionType_;
    bool reconnecting_ = false;
    engine::Subscription update_;
    engine::Subscription bottomRule_;
};

} // namespace PVA::GUI
