#include "shell/hints/HintManager.h"

#include "engine/scene/Graphic.h"
#include "engine/scene/SceneObject.h"
#include "network/NetworkConnectionUtils.h"
#include "presentation/views/HintView.h"
#include "shell/events/CreateHintEvent.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/animation/ITransitionAnimation.h"
#include "toolkit/gui/animation/TransitionAnimationFactory.h"

namespace PVA::GUI {

HintManager::HintManager(Services services) : services_(std::move(services))
{
    hints_ = Core::Signals::CreateHintEvent::SubscribeToken([this](const auto& data) { OnCreateToastSignal(data); });
    networkStatusChangedEventSubscription_ = Network::NetworkConnectionUtils::SubscribeToNetTransportStatusChanged([this](auto) { HideHint(); });
}

HintManager::~HintManager() { Dispose(); }

void HintManager::Dispose()
{
    hints_.Dispose();
    networkStatusChangedEventSubscription_.Dispose();
    blockerClick_.Dispose();
}

void HintManager::EnsureBubble()
{
    if (currentHint_ || !services_.makeBubble) {
        return;
    }
    currentHint_ = services_.makeBubble();
    auto* blocker = services_.screenBlocker ? services_.screenBlocker() : nullptr;
    blocker_ = blocker;
    if (auto* button = blocker ? blocker->GetComponent<Button>() : nullptr) {
        blockerClick_ = button->OnClick.Subscribe([this] { HideHint(); });
    }
}

void HintManager::OnCreateToastSignal(const Core::Signals::CreateHintEventSignalData& data)
{
    EnsureBubble();
    if (auto* bubble = currentHint_.Get()) {
        CreateHint(*bubble, data.Text, data.Target);
    }
}

void HintManager::CreateHint(HintView& view, const HintModel::HintText& text, engine::Rect /*target*/)
{
    if (services_.inAppNotifications && !services_.inAppNotifications()) {
        return;
    }
    view.ShowHint(text.Value);
    view.SubscribeToCloseClick([this] { HideHint(); });
    auto* blocker = blocker_.Get();
    if (!blocker) {
        return;
    }
    if (const auto* factory = TransitionAnimationFactory::Instance()) {
        const auto* button = blocker->GetComponent<Button>();
        auto* graphic = button && button->TargetGraphic.Get() ? button->TargetGraphic.Get() : blocker->GetComponent<engine::Graphic>();
        screenBlockerTransition_ = factory->Create(TransitionAnimationType::ColorAlpha, *blocker, graphic);
    }
    // A blocker this manager already raised for a hint still showing is not the dialog's: the
    // next hide must still lower it.
    if (isBlockerBeenActive_) {
        isBlockerBeenActive_ = blocker->ActiveSelf();
    }
    blocker->SetActive(true);
    if (screenBlockerTransition_) {
        screenBlockerTransition_->Enter({});
    }
}

void HintManager::HideHint()
{
    if (auto* bubble = currentHint_.Get(); bubble && bubble->Owner().ActiveSelf()) {
        bubble->Hide();
    }
    if (isBlockerBeenActive_) {
        return;
    }
    isBlockerBeenActive_ = true;
    auto* blocker = blocker_.Get();
    if (!blocker) {
        return;
    }
    auto lower = [handle = blocker_] {
        if (auto* alive = handle.Get()) {
            alive->SetActive(false);
        }
    };
    if (screenBlockerTransition_) {
        screenBlockerTransition_->Exit(lower);
    } else {
        lower();
    }
}

} // namespace PVA::GUI
