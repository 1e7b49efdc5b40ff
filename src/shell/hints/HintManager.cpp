/*
 * Shows one hint at a time in a reused bubble and raises a dimming blocker with a hole around the
 * explained element. A CreateHintEvent makes the bubble if needed, fills it, then raises the
 * blocker; a tap or a network status change leads to HideHint, which undoes both. The blocker is
 * shared with dialogs, so isBlockerBeenActive_ records whether it may be lowered: false only while
 * this manager has it raised.
 */
#include "shell/hints/HintManager.h"

#include "engine/scene/Graphic.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "network/NetworkConnectionUtils.h"
#include "presentation/views/HintView.h"
#include "shell/GuiRect.h"
#include "shell/events/CreateHintEvent.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/animation/ITransitionAnimation.h"
#include "toolkit/gui/animation/TransitionAnimationFactory.h"

#include <algorithm>
#include <array>

namespace PVA::GUI {

HintManager::HintManager(Services services) : services_(std::move(services))
{
    hints_ = Core::Signals::CreateHintEvent::SubscribeToken([this](const auto& data) { OnCreateToastSignal(data); });
    networkStatusChangedEventSubscription_ = Network::NetworkConnectionUtils::SubscribeToNetTransportStatusChanged([this](auto) { HideHint(); });
}

HintManager::~HintManager() { Dispose(); }

// Ends the subscriptions, whose callbacks capture this. A hint still showing is not hidden and the
// blocker is not lowered.
void HintManager::Dispose()
{
    hints_.Dispose();
    networkStatusChangedEventSubscription_.Dispose();
    blockerClick_.Dispose();
}

void HintManager::EnsureBubble()
{
    // When makeBubble gives null the handle stays empty, so the next hint tries again, and asks
    // for the blocker again too.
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

void HintManager::CreateHint(HintView& view, const HintModel::HintText& text, engine::Rect target)
{
    // An empty inAppNotifications counts as allowed; only a function that returns false suppresses
    // the hint.
    if (services_.inAppNotifications && !services_.inAppNotifications()) {
        return;
    }
    view.ShowHint(text.Value, target);
    view.SubscribeToCloseClick([this] { HideHint(); });
    auto* blocker = blocker_.Get();
    if (!blocker) {
        return;
    }
    if (const auto* factory = TransitionAnimationFactory::Instance()) {
        const auto* button = blocker->GetComponent<Button>();
        // The fade works on the button's target graphic when it has one, otherwise on the
        // blocker's own Graphic.
        auto* graphic = button && button->TargetGraphic.Get() ? button->TargetGraphic.Get() : blocker->GetComponent<engine::Graphic>();
        screenBlockerTransition_ = factory->Create(TransitionAnimationType::ColorAlpha, *blocker, graphic);
    }
    // A blocker this manager already raised for a hint still showing is not the dialog's: the
    // next hide must still lower it.
    if (isBlockerBeenActive_) {
        isBlockerBeenActive_ = blocker->ActiveSelf();
    }
    // Pieces left from an earlier hint are hidden first, because a hint with an empty target gets
    // no new cutout and must dim the whole screen.
    Restore(*blocker);
    // A dialog's dimming stays whole under a hint shown over it.
    if (!isBlockerBeenActive_ && target.width > 0 && target.height > 0) {
        CutOut(*blocker, target);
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
    // True means that this manager has raised nothing, or that the blocker was up before the hint;
    // in both cases it is left alone.
    if (isBlockerBeenActive_) {
        return;
    }
    // Set before lowering starts, so a second HideHint, such as a status change right after a tap,
    // returns above and does not start the exit again.
    isBlockerBeenActive_ = true;
    auto* blocker = blocker_.Get();
    if (!blocker) {
        return;
    }
    // The handle is captured by value because the exit may finish later, when the blocker could
    // already be gone.
    auto lower = [handle = blocker_] {
        if (auto* alive = handle.Get()) {
            alive->SetActive(false);
            Restore(*alive);
        }
    };
    if (screenBlockerTransition_) {
        screenBlockerTransition_->Exit(lower);
    } else {
        lower();
    }
}

namespace {

constexpr std::array<const char*, 4> DimPieces{"HintDimBelow", "HintDimAbove", "HintDimLeft", "HintDimRight"};

} // namespace

void HintManager::CutOut(engine::SceneObject& blocker, engine::Rect target)
{
    auto* image = blocker.GetComponent<engine::Image>();
    if (!image) {
        return;
    }
    // The blocker draws nothing itself but keeps its touch area; the pieces fade with it.
    image->SetType(engine::Image::Type::Filled);
    image->SetFillAmount(0);
    const auto& rect = blocker.Transform();
    const auto area = rect.GetRect();
    const engine::Vector2 low = rect.InverseTransformPoint(target.Min());
    const engine::Vector2 high = rect.InverseTransformPoint(target.Max());
    // Each upper edge is clamped from its lower edge, so no piece gets a negative size: a target
    // wholly left of the area gives left = right = area.x, a hole of no width.
    const float left = std::clamp(low.x, area.x, area.x + area.width);
    const float right = std::clamp(high.x, left, area.x + area.width);
    const float bottom = std::clamp(low.y, area.y, area.y + area.height);
    const float top = std::clamp(high.y, bottom, area.y + area.height);
    // With an area from -50 to 50 on both axes and a target from (-10, -20) to (30, 10), the
    // pieces measure 100x30 below, 100x40 above, 40x30 left and 20x30 right. Together with the
    // 40x30 hole they fill the area without overlap, so no strip is dimmed twice.
    const std::array<engine::Rect, 4> pieces{
        engine::Rect{area.x, area.y, area.width, bottom - area.y},
        engine::Rect{area.x, top, area.width, area.y + area.height - top},
        engine::Rect{area.x, bottom, left - area.x, top - bottom},
        engine::Rect{right, bottom, area.x + area.width - right, top - bottom},
    };
    engine::Color dim = image->GetColor();
    dim.a = 0; // faded in with the blocker
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        auto* piece = blocker.Find(DimPieces[i]);
        if (!piece) {
            piece = &GuiRect::Create(blocker.GetScene(), DimPieces[i], blocker, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
            piece->AddComponent<engine::Image>().SetRaycastTarget(false);
        }
        // Turns local coordinates into an offset from the blocker's lower-left corner: in an area
        // starting at -50, a piece at -50 is placed at 0.
        piece->Transform().SetAnchoredPosition(pieces[i].Min() - area.Min());
        piece->Transform().SetSizeDelta(pieces[i].Size());
        piece->GetComponent<engine::Image>()->SetColor(dim);
        piece->SetActive(true);
    }
}

void HintManager::Restore(engine::SceneObject& blocker)
{
    // Only an image that CutOut switched to Filled is changed back, and pieces are hidden rather
    // than destroyed so that the next CutOut finds them by name.
    if (auto* image = blocker.GetComponent<engine::Image>(); image && image->GetType() == engine::Image::Type::Filled) {
        image->SetType(engine::Image::Type::Simple);
        image->SetFillAmount(1);
    }
    for (const char* name : DimPieces) {
        if (auto* piece = blocker.Find(name)) {
            piece->SetActive(false);
        }
    }
}

} // namespace PVA::GUI
