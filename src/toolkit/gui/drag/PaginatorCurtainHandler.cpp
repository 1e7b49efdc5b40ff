/*
 * Follows a vertical pull and turns it into one swipe signal. Constructor supplies the services
 * and the rest position, then Activate registers the pan; once that begins, a polling task feeds
 * OnPannedCallback, which moves the component and fades the picture. Reaching the threshold and
 * the end of the gesture both lead to PanEnded, which stops the polling and starts the tweens
 * back.
 */
#include "toolkit/gui/drag/PaginatorCurtainHandler.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/gestures/GestureRecognizer.h"
#include "toolkit/ITweenRemoteControl.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/UiLabel.h"

namespace PVA::GUI {

// Copies settings and references only: a clone has no gesture host, so its Activate does nothing
// until its own Constructor has run.
PaginatorCurtainHandler::PaginatorCurtainHandler(const PaginatorCurtainHandler& other)
    : engine::Component(other), SwipeDirection(other.SwipeDirection), DistanceThreshold(other.DistanceThreshold),
      Handler(other.Handler), HandlerPic(other.HandlerPic), Label(other.Label), FadeRange(other.FadeRange)
{
}

void PaginatorCurtainHandler::RemapReferences(const engine::CloneMap& map)
{
    Handler = map.Map(Handler.Get());
    HandlerPic = map.MapComponent(HandlerPic.Get());
    Label = map.MapComponent(Label.Get());
}

void PaginatorCurtainHandler::Constructor(const IGuiScreenHelper& screenHelper, engine::GestureHost* gestureHost)
{
    _gestureHost = gestureHost;
    _inputTaskService = std::make_unique<InputTaskService>(GetScene(), screenHelper);
    _disposables.clear();
    // This is the target of the move back, so the component must be at rest when this runs.
    _defaultPosition = Transform().AnchoredPosition();
}

void PaginatorCurtainHandler::Activate(bool activate)
{
    if (!_gestureHost) {
        return;
    }
    Recycle();
    if (!activate) {
        return;
    }
    _pan.Start(*_gestureHost, Handler.Get(), kPanThreshold, [this](engine::GestureRecognizer& pan) { PanStateUpdated(pan); });
}

void PaginatorCurtainHandler::Recycle()
{
    _pan.Drop();
    _currentTask.reset();
    _disposables.clear();
    if (_bntFadeTweener) {
        // Completed: the handle shows fully again.
        _bntFadeTweener->Kill(false);
        if (auto* pic = HandlerPic.Get()) {
            auto c = pic->GetColor();
            c.a = FadeRange.Max;
            pic->SetColor(c);
        }
        _bntFadeTweener.reset();
    }
}

void PaginatorCurtainHandler::PanStateUpdated(engine::GestureRecognizer& pan)
{
    if (pan.State() == engine::GestureState::Began) {
        _panDistance = 0;
        _currentTask = _inputTaskService->StartTask([this](engine::Vector2 delta) { OnPannedCallback(delta); });
        OnBeginSwipe.Invoke(SwipeDirection);
    } else if (pan.State() == engine::GestureState::Ended) {
        PanEnded();
    }
}

void PaginatorCurtainHandler::OnPannedCallback(engine::Vector2 delta)
{
    // delta is previous minus current, so an upward pull gives a positive step; moving back down
    // lowers the distance again.
    const float a = -delta.y;
    _panDistance += a;
    if (auto* pic = HandlerPic.Get()) {
        auto c = pic->GetColor();
        // With a range of 0 to 1 and a threshold of 100, a pull of 25 gives alpha 1 - 0.25 = 0.75.
        c.a = FadeRange.Max - (FadeRange.Min + (_panDistance / DistanceThreshold) * (FadeRange.Max - FadeRange.Min));
        pic->SetColor(c);
    }
    const engine::Vector2 at = Transform().AnchoredPosition();
    Transform().SetAnchoredPosition({at.x, at.y + a});
    if (_panDistance >= DistanceThreshold) {
        OnSwipe.Invoke(SwipeDirection);
        // The finger may still be down here; ending the pull now keeps its further movement from
        // firing a second swipe.
        _pan.Reset();
        PanEnded();
    }
}

void PaginatorCurtainHandler::PanEnded()
{
    // The earlier fade is stopped first so that two tweens don't drive the same alpha.
    if (_bntFadeTweener) {
        _bntFadeTweener->Kill(false);
    }
    if (auto* pic = HandlerPic.Get()) {
        _bntFadeTweener = TweenHandlerStaticFactory::TweenAlpha(*pic, FadeRange.Max, kFadeBackSeconds, TweenerPlayStyle::Once);
    }
    _panDistance = 0;
    _currentTask.reset();
    if (_moveTweener) {
        _moveTweener->Kill(false);
    }
    _moveTweener = TweenHandlerStaticFactory::TweenMoveAnchored2D(Transform(), _defaultPosition, kMoveBackSeconds, TweenerPlayStyle::Once);
}

} // namespace PVA::GUI
