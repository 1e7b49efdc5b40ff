/*
 * Shows the open drawer by running two transitions, the panel's slide and the blocker's fade. The
 * constructor prepares them, entering plays them and listens for taps on the blocker, and leaving
 * stops listening and plays them backwards out.
 */
#include "shell/states/NavigationDrawerViewSettingsState.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "shell/NavigationDrawerView.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/animation/TransitionAnimationFactory.h"

namespace PVA::GUI {

NavigationDrawerViewSettingsState::NavigationDrawerViewSettingsState(NavigationDrawerView& view, std::function<void()> close)
    : TypedState(NavigationDrawerStateType::ViewSettings), view_(view), close_(std::move(close))
{
    const auto* factory = TransitionAnimationFactory::Instance();
    auto* blocker = view_.ScreenBlocker.Get();
    // Without a factory or a scene object the pointer stays null, and enter and exit skip that
    // transition; the other one still runs.
    if (factory && blocker) {
        blocker_ = factory->Create(TransitionAnimationType::ColorAlpha, blocker->Owner(), view_.BlockerImage.Get());
    }
    if (engine::SceneObject* menu = view_.MenuRect.Get(); factory && menu) {
        slide_ = factory->Create(TransitionAnimationType::Slide, *menu, SlideTransitionOrigin::Left);
    }
}

void NavigationDrawerViewSettingsState::OnStateEnter(const std::any&)
{
    if (auto* blocker = view_.ScreenBlocker.Get()) {
        blockerClick_ = blocker->OnClick.Subscribe([this] { close_(); });
    }
    for (auto* transition : {slide_, blocker_}) {
        if (transition) {
            transition->Enter(nullptr);
        }
    }
}

void NavigationDrawerViewSettingsState::OnStateExit()
{
    // Dropped before the exit transitions start, so a tap on the fading blocker does not call
    // close_ again.
    blockerClick_ = {};
    for (auto* transition : {slide_, blocker_}) {
        if (transition) {
            transition->Exit(nullptr);
        }
    }
}

} // namespace PVA::GUI
