/*
 * Turns toast requests into cards rented from a pool and drives them all from one update callback.
 * A request passes the filters and the timeout rule in OnCreateToastSignal; CreateToast then
 * counts it on a card already showing the same notice, or makes room and rents a card.
 * activeToasts_ holds the cards on screen, oldest first, and its order is the stacking order. A
 * card leaves that list only through HideAndReturnToast, which runs when its fade ends, when the
 * card limit is hit or when its time is cut.
 */
#include "shell/ToastrController.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "network/NetworkConnectionUtils.h"
#include "network/events/NetworkConnectionChangedEvent.h"
#include "network/events/NetworkStateChangedEvent.h"
#include "network/states/NetworkState.h"
#include "network/states/NetworkStateController.h"
#include "shell/ToastrView.h"
#include "toolkit/ToastrUiSettings.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace PVA::GUI {
namespace {

// The length the reading-speed rule counts: UTF-16 code units of the UTF-8 text.
std::size_t Utf16Length(const std::string& text)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Continuation bytes (10xxxxxx) add nothing, so a character counts at its lead byte: C3 A9
        // gives 1. A lead byte from F0 up starts a four-byte character, which UTF-16 writes as a
        // surrogate pair, so F0 9F 98 80 gives 2.
        if ((c & 0xC0) == 0x80) {
            continue;
        }
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

} // namespace

ToastrController::ToastrController(ToastrView& view, engine::Scheduler& scheduler, engine::TweenManager& tweens,
                                   std::function<bool()> notificationsAllowed)
    : scheduler_(scheduler), tweens_(tweens), notificationsAllowed_(std::move(notificationsAllowed))
{
    activeToasts_.reserve(10);
    // Without a card template pool_ stays null, and CreateToast then drops each toast.
    if (auto* card = view.CardTemplate.Get()) {
        pool_ = std::make_unique<Merrowin::Utils::ViewObjectPool<ToastView>>(view.Content.Get(), *card, 0);
    }
    toasts_ = Core::Signals::CreateToastEvent::SubscribeToken(
        [this](const Core::Signals::CreateToastEventSignalData& data) { OnCreateToastSignal(data); });
    status_ = Network::NetworkConnectionUtils::SubscribeToNetTransportStatusChanged([this](Network::NetworkConnectionStatus status) {
        if (status != Network::NetworkConnectionStatus::Connected) {
            return;
        }
        HideCardsOf(Installers::ToastContextType::Disconnected);
    });
    // "Reconnecting..." stays until closed: left up once the reconnect has ended it would tell the
    // user what is not so. It ends when the session machine leaves its reconnect (the link is back),
    // or when it gives up, which opens the connection screen and so drops the connection type.
    networkState_ = Network::NetworkStateChangedEvent::SubscribeToken([this] {
        const auto* machine = Network::NetworkStateController::Instance();
        const auto* state = machine ? machine->CurrentState() : nullptr;
        const bool reconnecting = state && state->StateType() == Network::NetworkStateType::Reconnection;
        // exchange stores the new value and returns the old one, so the cards are hidden only on
        // the step from reconnecting to not reconnecting. A missing machine or state counts as not
        // reconnecting.
        if (std::exchange(reconnecting_, reconnecting) && !reconnecting) {
            HideCardsOf(Installers::ToastContextType::Reconnecting);
        }
    });
    connectionType_ = Network::NetworkConnectionChangedEvent::SubscribeToken([this](const Network::NetworkConnectionChangedEventData& data) {
        if (reconnecting_ && data.NewConnectionType == NetworkCore::NetworkConnectionType::Default) {
            HideCardsOf(Installers::ToastContextType::Reconnecting);
        }
    });
    update_ = scheduler_.OnUpdate([this] { UpdateToastJob(); });
}

void ToastrController::HideCardsOf(Installers::ToastContextType context)
{
    // A copy, because a card's hide callback erases it from activeToasts_, which would invalidate
    // the iterators of a loop over the member itself.
    const auto cards = activeToasts_;
    for (auto* card : cards) {
        if (card->Model().ContextType == context) {
            card->Hide();
        }
    }
}

ToastrController::~ToastrController()
{
    update_.Dispose();
    for (auto* card : activeToasts_) {
        card->ClearSubscriptions();
    }
}

// A non-zero CustomDuration is kept as it is, -1 included, so a second call changes nothing. Zero
// means undecided: the text length is divided by the reading speed for the toast's type. With 15
// signs per second and a coefficient of 1, 60 units give 4 seconds, before the limits apply.
float ToastrController::InitializeToastTimeout(Toast& toast)
{
    if (toast.CustomDuration != 0.0f) {
        return toast.CustomDuration;
    }
    const auto* settings = ToastrUiSettings::Instance();
    if (!settings) {
        return toast.CustomDuration;
    }
    const float speed = settings->GetAverageSignsUserReadPerSecond() * settings->GetToastImportanceCoefficient(toast.ToastType);
    float duration = static_cast<float>(Utf16Length(toast.Message)) / speed;
    // Both limits are tested in the negated form so that a NaN (an empty text at zero speed) fails
    // the comparison and becomes the minimum. A text at zero speed gives infinity and ends at the
    // maximum.
    if (!(duration > settings->GetToastMinimumTimeout())) {
        duration = settings->GetToastMinimumTimeout();
    }
    if (!(duration < settings->GetToastMaximumTimeout())) {
        duration = settings->GetToastMaximumTimeout();
    }
    toast.CustomDuration = duration;
    return duration;
}

void ToastrController::OnCreateToastSignal(const Core::Signals::CreateToastEventSignalData& data)
{
    if (data.ContextType == Installers::ToastContextType::GeneralException) {
        return;
    }
    if (data.ShowSingle && IsSameToastActive(data.Message)) {
        return;
    }
    const auto* settings = ToastrUiSettings::Instance();
    auto toast = settings ? settings->GetToastByContext(data.ContextType) : std::nullopt;
    if (!toast) {
        return;
    }
    if (!data.Message.empty()) {
        toast->Message = data.Message;
    }
    if (data.Action) {
        toast->Action = data.Action;
    }
    // Must come before CreateToast: the card limit and the update both read CustomDuration from
    // the card's model.
    InitializeToastTimeout(*toast);
    CreateToast(*toast);
}

void ToastrController::CreateToast(const Toast& toast)
{
    if ((notificationsAllowed_ && !notificationsAllowed_()) || !pool_) {
        return;
    }
    for (auto* shown : activeToasts_) {
        // A card already fading out does not match, since it would take the repeated notice away
        // with it.
        if (!shown->Hiding() && shown->Model().ContextType == toast.ContextType && shown->Model().Message == toast.Message) {
            shown->Repeat();
            UpdateToastsPosition();
            return;
        }
    }
    // With an endless card and then A, B and C on screen, a new toast removes A. If all are
    // endless, the front one goes. Each pass erases one card, which is what ends the loop.
    while (activeToasts_.size() >= MaxCards) {
        // An endless card (the lost link's) stays while a timed one can give way.
        const auto timed = std::find_if(activeToasts_.begin(), activeToasts_.end(),
                                        [](const ToastView* card) { return card->Model().CustomDuration != -1.0f; });
        auto* oldest = timed != activeToasts_.end() ? *timed : activeToasts_.front();
        oldest->Owner().SetActive(false);
        HideAndReturnToast(*oldest);
    }
    auto& card = pool_->Rent();
    // The pool can hand out the same card again; setUp_ remembers cards by address so that SetUp
    // runs once for each.
    if (std::find(setUp_.begin(), setUp_.end(), &card) == setUp_.end()) {
        card.SetUp(tweens_);
        setUp_.push_back(&card);
    }
    card.SetModel(toast);
    OnShowToast(card);
}

void ToastrController::OnShowToast(ToastView& card)
{
    card.SubscribeToCloseClick([&card] { card.Hide(); });
    card.SubscribeToActionClick([&card] {
        // Copied before the call, so the function being run does not depend on the card's model
        // staying unchanged.
        if (const auto action = card.Model().Action) {
            action();
        }
        card.Hide();
    });
    card.SetHideCallback([this, &card] { HideAndReturnToast(card); });
    card.Show();
    // Appended before the restack, or the new card would get no position.
    activeToasts_.push_back(&card);
    UpdateToastsPosition();
}

// Compares the text alone, whatever the context, and counts cards that are still fading out.
bool ToastrController::IsSameToastActive(const std::string& message) const
{
    return std::any_of(activeToasts_.begin(), activeToasts_.end(), [&](const ToastView* card) { return card->Model().Message == message; });
}

void ToastrController::UpdateToastsPosition()
{
    // Up from the area's bottom edge: the oldest card lowest, each newer one above it.
    float y = 0;
    // Heights of 48, 72 and 48 give positions 0, 48 and 120. A new card takes its place at once,
    // while the others slide.
    for (auto* card : activeToasts_) {
        card->TweenPosition(y, card->IsNew() ? 0.0 : ToastView::SlideSeconds);
        y += card->GetHeight();
    }
}

void ToastrController::HideAndReturnToast(ToastView& card)
{
    const auto it = std::find(activeToasts_.begin(), activeToasts_.end(), &card);
    if (it == activeToasts_.end()) {
        return; // already returned by the time cut
    }
    // Handlers go before the card returns to the pool, so its next toast does not start with the
    // old ones.
    card.ClearSubscriptions();
    activeToasts_.erase(it);
    pool_->Return(card);
    UpdateToastsPosition();
}

void ToastrController::UpdateToastJob()
{
    const float delta = std::chrono::duration<float>(scheduler_.DeltaTime()).count();
    const auto cards = activeToasts_;
    bool refitted = false;
    for (auto* card : cards) {
        // A turn or a new font changes how the text wraps: the card follows, the stack with it.
        refitted = card->FitHeight() || refitted;
    }
    if (refitted) {
        UpdateToastsPosition();
    }
    for (auto* card : cards) {
        card->UpdateAnimation(delta);
        const float duration = card->Model().CustomDuration;
        if (duration == -1.0f || card->TimeAlive() <= duration) {
            continue;
        }
        card->Hide();
        // Reached only after the card's own duration: a 3 second card starts fading after 3 and is
        // cut if still listed after 5, while an 8 second card is cut with no fade.
        if (card->TimeAlive() > MaxCardSeconds) {
            card->Owner().SetActive(false);
            HideAndReturnToast(*card);
        }
    }
}

} // namespace PVA::GUI
