/*
 * Moves a panel along one axis between its place and a spot just past the edge it came from.
 * Enter() and Exit() work out a target from the current anchored position and hand it to
 * SlideTo(), which keeps a single tween running. The state changes and the view is told as the
 * slide starts, while hiding and onComplete wait for its end.
 */
#include "toolkit/gui/animation/SlideTransitionAnimation.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/TweenHandlerStaticFactory.h"

namespace PVA::GUI {

void SlideTransitionAnimation::SetTransitionData(float duration, SlideTransitionOrigin origin)
{
    _duration = duration;
    _origin = origin;
    _transitionDataSet = true;
}

// Only the sliding axis goes to 0, the other is kept: from the left, (-300, 40) gives (0, 40).
engine::Vector2 SlideTransitionAnimation::EnterTarget() const
{
    const engine::Vector2 p = Transform().AnchoredPosition();
    const bool vertical = _origin == SlideTransitionOrigin::Top || _origin == SlideTransitionOrigin::Bottom;
    return vertical ? engine::Vector2{p.x, 0} : engine::Vector2{0, p.y};
}

// One panel size away on the sliding axis: a panel 300 wide at (0, 40) leaves to the right at
// (300, 40) and to the left at (-300, 40).
engine::Vector2 SlideTransitionAnimation::ExitTarget() const
{
    const engine::Vector2 p = Transform().AnchoredPosition();
    const engine::Vector2 size = Transform().GetRect().Size();
    switch (_origin) {
    case SlideTransitionOrigin::Left:
        return {-size.x, p.y};
    case SlideTransitionOrigin::Right:
        return {size.x, p.y};
    case SlideTransitionOrigin::Top:
        return {p.x, size.y};
    case SlideTransitionOrigin::Bottom:
        break;
    }
    return {p.x, -size.y};
}

void SlideTransitionAnimation::SlideTo(engine::Vector2 to, float duration, std::function<void()> onComplete, bool hide)
{
    // The running slide stops where it is, so the newer one starts from there and ends last.
    Stop();
    _tweeners.push_back(TweenHandlerStaticFactory::TweenMoveAnchored2D(Transform(), to, duration, TweenerPlayStyle::Once));
    // Stop() has emptied the list, so front() is the tween just added. The object is hidden before
    // onComplete runs, so the caller finds it already inactive.
    _tweeners.front()->OnComplete([this, life = Token(), hide, onComplete = std::move(onComplete)] {
        if (!life.Alive()) {
            return;
        }
        if (hide) {
            Owner().SetActive(false);
        }
        if (onComplete) {
            onComplete();
        }
    });
}

void SlideTransitionAnimation::Enter(std::function<void()> onComplete)
{
    Owner().SetActive(true);
    SlideTo(EnterTarget(), _duration, std::move(onComplete), false);
    Entered();
}

void SlideTransitionAnimation::Exit(std::function<void()> onComplete)
{
    SlideTo(ExitTarget(), _duration * 0.5f, std::move(onComplete), true);
    Exited();
}

} // namespace PVA::GUI
